/*
 * Reads the catalogue and runs one purchase at a time, from the request through the dialog or
 * auto-confirm to a signed receipt. Purchase and Answer never emit a signal themselves: they queue
 * the outcome in _ready, and Update emits it, so a caller of Purchase has returned before
 * listeners hear the result.
 */
#include "engine/services/DesktopStore.h"

#include "engine/services/PlatformConfig.h"
#include "engine/services/StoreReceipt.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"

namespace Orvelle::Engine
{

StoreSettings StoreSettings::From(const PlatformConfig& config)
{
    StoreSettings s;
    const auto& section = config.Section("store");
    if (auto it = section.find("products"); it != section.end() && it->is_array())
        for (const auto& p : *it)
        {
            if (!p.is_object() || !p.contains("id") || !p["id"].is_string() ||
                p["id"].get<std::string>().empty())
            {
                Log::Once("store/product", "A store product without an id was skipped");
                continue;
            }
            s.products.push_back({p["id"].get<std::string>(), p.value("title", std::string()),
                                  p.value("price", std::string())});
        }
    s.key = config.GetString("/store/key");
    s.autoConfirm = config.GetBool("/store/autoConfirm", false);
    return s;
}

DesktopStore::DesktopStore(StoreSettings settings, IPurchaseDialog* dialog)
    : _settings(std::move(settings)), _dialog(dialog)
{
}

DesktopStore::~DesktopStore()
{
    *_alive = false;
}

// The first match wins if an id is listed twice. The pointer leads into the store's own settings,
// so it must not outlive the store.
const StoreProduct* DesktopStore::Product(const std::string& id) const
{
    for (const auto& p : _settings.products)
        if (p.id == id)
            return &p;
    return nullptr;
}

void DesktopStore::Purchase(const std::string& productId)
{
    auto fail = [this, productId](PurchaseFailure why)
    { _ready.push_back([this, productId, why] { _failed.Emit(productId, why); }); };
    const StoreProduct* product = Product(productId);
    if (!product)
        return fail(PurchaseFailure::ProductUnavailable);
    // Checked after the product lookup, so an unknown id reports ProductUnavailable even during
    // another purchase.
    if (_busy)
        return fail(PurchaseFailure::PurchaseInProgress);
    if (_settings.key.empty())
    {
        Log::Once("store/key",
                  "The store key is not configured (store.key or ORVELLE_STORE_KEY); purchases fail");
        return fail(PurchaseFailure::StoreUnavailable);
    }
    // Must be set before Answer, which ignores any answer while no purchase is open.
    _busy = true;
    if (_settings.autoConfirm)
        return Answer(productId, true);
    if (!_dialog)
    {
        Log::Once("store/dialog", "No purchase dialog is installed; purchases are cancelled");
        return Answer(productId, false);
    }
    // The dialog may answer after the store is gone. The callback holds only a weak reference to
    // the flag and checks it before touching this.
    std::weak_ptr<bool> alive = _alive;
    _dialog->Ask(*product,
                 [this, alive, productId](bool confirmed)
                 {
                     if (auto a = alive.lock(); a && *a)
                         Answer(productId, confirmed);
                 });
}

void DesktopStore::Answer(const std::string& productId, bool confirmed)
{
    if (!_busy)
        return; // a dialog answering twice
    // Cleared before the outcome is delivered, so a new purchase may start while this result still
    // waits in _ready.
    _busy = false;
    if (!confirmed)
    {
        _ready.push_back([this, productId] { _failed.Emit(productId, PurchaseFailure::UserCancelled); });
        return;
    }
    // The receipt is made when the purchase is confirmed, so its time is that of the answer, not
    // of the delivery.
    PurchasedProduct result{productId,
                            StoreReceipt::Make({productId, "", System::UnixTime()}, _settings.key)};
    _ready.push_back([this, result] { _completed.Emit(result); });
}

void DesktopStore::Update()
{
    while (!_ready.empty())
    {
        // Listeners may call Purchase and add to _ready while being notified. Working on a
        // moved-out batch keeps the iteration valid, and the outer loop delivers the additions in
        // the same Update.
        auto ready = std::move(_ready);
        _ready.clear();
        for (auto& deliver : ready)
            deliver();
    }
}

} // namespace Orvelle::Engine
