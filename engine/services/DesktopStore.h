// The store on a desktop: the catalogue from the configuration, a confirmation dialog (or auto-confirm, for
// tests and tools), and receipts signed with the store key shared with the game server. The key comes from
// settings only and is never logged. One purchase at a time; results are delivered in PreFrame.
#pragma once

#include "engine/core/ISystem.h"
#include "engine/services/IPurchaseDialog.h"
#include "engine/services/IStore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Orvelle::Engine
{

class PlatformConfig;

struct StoreSettings
{
    std::vector<StoreProduct> products;
    std::string key;
    bool autoConfirm = false;
    // From the "store" section: products [{id, title, price}], key, autoConfirm.
    static StoreSettings From(const PlatformConfig& config);
};

class DesktopStore final : public IStore, public ISystem
{
public:
    explicit DesktopStore(StoreSettings settings, IPurchaseDialog* dialog = nullptr);
    ~DesktopStore() override;

    const std::vector<StoreProduct>& Products() const override { return _settings.products; }
    const StoreProduct* Product(const std::string& id) const override;
    void Purchase(const std::string& productId) override;
    Signal<const PurchasedProduct&>& PurchaseCompleted() override { return _completed; }
    Signal<const std::string&, PurchaseFailure>& PurchaseFailed() override { return _failed; }

    void SetDialog(IPurchaseDialog* dialog) { _dialog = dialog; }
    // Delivers finished purchases (the main loop calls it through PreFrame).
    void Update();
    void PreFrame(World& world) override { Update(); }

private:
    void Answer(const std::string& productId, bool confirmed);
    StoreSettings _settings;
    IPurchaseDialog* _dialog;
    Signal<const PurchasedProduct&> _completed;
    Signal<const std::string&, PurchaseFailure> _failed;
    std::vector<std::function<void()>> _ready;
    bool _busy = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Orvelle::Engine
