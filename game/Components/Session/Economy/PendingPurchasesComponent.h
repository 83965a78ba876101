// Diamond packs the store has charged for, on their way to the game server. A completed purchase is kept in
// the stored settings (written to disk at once) before its receipt is sent to the server; it is forgotten
// only when the server has answered, so a game closed in between sends it again on its next start, and the
// server counts one receipt once. The diamonds themselves come later, from the donate window. One per farm
// scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class IStore;
struct PurchasedProduct;
enum class PurchaseFailure;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Session
{

class PendingPurchasesComponent : public Engine::Component
{
public:
    static constexpr const char* StoredKey = "pendingPurchases";

    struct Pending
    {
        int package = 0;
        std::string receipt;
        bool operator==(const Pending&) const = default;
    };

    struct Settings
    {
        // Runs when the store reports a completed purchase (the scene closes every window).
        std::function<void()> onPaid;
        // Runs with a text key when the store refused a purchase for a reason the player should read.
        std::function<void(const std::string& key)> onMessage;
    };

    explicit PendingPurchasesComponent(Settings settings = {}) : _settings(std::move(settings)) {}

    // The store to listen to; the platform's store when none is set before the component wakes.
    void SetStore(Engine::IStore* store) { _store = store; }

    // What waits for the server's answer, in the order it was paid.
    static std::vector<Pending> Stored();
    // The store's completed purchase: kept, then reported to the server.
    void OnPurchased(const Engine::PurchasedProduct& product);
    // Requests still on their way.
    int Sending() const { return _sending; }

protected:
    void Awake() override;
    void Start() override;

private:
    static void Store(const std::vector<Pending>& pending);
    static void Forget(const std::string& receipt);
    void OnFailed(const std::string& productId, Engine::PurchaseFailure failure);
    Engine::Routine Send(Pending pending);

    Settings _settings;
    Engine::IStore* _store = nullptr;
    Engine::ScopedConnection _completed;
    Engine::ScopedConnection _failed;
    bool _resent = false;
    int _sending = 0;
};

} // namespace Orvelle::Components::Session
