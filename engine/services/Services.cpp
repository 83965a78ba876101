/*
 * Holds one current implementation per service behind plain pointers, each starting at a built-in
 * object that does nothing. The getters dereference these pointers without a check, which works
 * because the setters turn nullptr back into the built-in object. An installed implementation is
 * not owned here, so its owner passes nullptr to the setter before destroying it. A reference
 * fetched earlier keeps naming the old implementation after a change.
 */
#include "engine/services/Services.h"

namespace Orvelle::Engine
{

namespace
{
// One object stands in for three services. The overloads of Initialize belong to different
// interfaces: two strings for IAudienceAnalytics, no argument for ISocialSdk. The one-string form
// of IAnalytics keeps its empty default body.
class DroppingAnalytics final : public IAnalytics, public IAudienceAnalytics, public ISocialSdk
{
public:
    void LogEvent(const std::string&, const AnalyticsProperties&) override {}
    void LogRevenue(const RevenueRecord&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetAppVersion(const std::string&) override {}
    void Initialize(const std::string&, const std::string&) override {}
    bool IsInitialized() const override { return _initialized; }
    // Remembered so that code which initialises the social SDK and then asks IsInitialized() gets
    // the answer it expects.
    void Initialize() override { _initialized = true; }
    void ActivateApp() override {}

private:
    bool _initialized = false;
};

class DroppingAdvertising final : public IAdvertising
{
public:
    void Initialize(const std::string&, bool, IAdsListener*) override {}
    // Stays false even after Initialize(), and no listener is called, so a caller cannot wait for
    // a report here.
    bool IsInitialized() const override { return false; }
    void Load(const std::string&, IAdsListener*) override {}
    void Show(const std::string&, IAdsListener*) override {}
    void RemoveListener(IAdsListener*) override {}
};

class DroppingNotifications final : public INotifications
{
public:
    void CancelAll() override {}
    // Each call gives the same id 0, and Pending() stays empty.
    int Schedule(const LocalNotification&) override { return 0; }
    std::vector<PendingNotification> Pending() const override { return {}; }
};

class DroppingStore final : public IStore
{
public:
    const std::vector<StoreProduct>& Products() const override { return _none; }
    const StoreProduct* Product(const std::string&) const override { return nullptr; }
    // Raises neither the completed nor the failed event, so a caller gets no answer to its
    // purchase.
    void Purchase(const std::string&) override {}
    Signal<const PurchasedProduct&>& PurchaseCompleted() override { return _completed; }
    Signal<const std::string&, PurchaseFailure>& PurchaseFailed() override { return _failed; }

private:
    std::vector<StoreProduct> _none;
    // Real signals although nothing here raises them: the accessors return references, so callers
    // can connect as they would to a working store.
    Signal<const PurchasedProduct&> _completed;
    Signal<const std::string&, PurchaseFailure> _failed;
};

DroppingAnalytics droppingAnalytics;
DroppingAdvertising droppingAdvertising;
DroppingNotifications droppingNotifications;
DroppingStore droppingStore;

// These three pointers name different base parts of the same object, yet each can be replaced
// without touching the other two.
IAnalytics* analytics = &droppingAnalytics;
IAudienceAnalytics* audience = &droppingAnalytics;
ISocialSdk* social = &droppingAnalytics;
IAdvertising* advertising = &droppingAdvertising;
INotifications* notifications = &droppingNotifications;
IStore* store = &droppingStore;
} // namespace

IAnalytics& Services::Analytics()
{
    return *analytics;
}
IAudienceAnalytics& Services::AudienceAnalytics()
{
    return *audience;
}
ISocialSdk& Services::SocialSdk()
{
    return *social;
}
IAdvertising& Services::Advertising()
{
    return *advertising;
}
INotifications& Services::Notifications()
{
    return *notifications;
}
IStore& Services::Store()
{
    return *store;
}

void Services::SetAnalytics(IAnalytics* a)
{
    // The fallback keeps the pointer from ever being null, which Analytics() relies on; the other
    // setters do the same for their getters.
    analytics = a ? a : &droppingAnalytics;
}
void Services::SetAudienceAnalytics(IAudienceAnalytics* a)
{
    audience = a ? a : &droppingAnalytics;
}
void Services::SetSocialSdk(ISocialSdk* s)
{
    social = s ? s : &droppingAnalytics;
}
void Services::SetAdvertising(IAdvertising* a)
{
    advertising = a ? a : &droppingAdvertising;
}
void Services::SetNotifications(INotifications* n)
{
    notifications = n ? n : &droppingNotifications;
}
void Services::SetStore(IStore* s)
{
    store = s ? s : &droppingStore;
}

} // namespace Orvelle::Engine
