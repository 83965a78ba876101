/*
 * Carries a paid purchase from the store's signal to the game server without losing it on the way.
 * OnPurchased writes it to the stored settings first and then starts Send, which removes it once
 * an answer arrives. Purchases reported before the session has loaded are only stored; the
 * callback registered in Start sends them along with those left from earlier runs. The stored list
 * is the shared state: it is read afresh for each change and written back whole.
 */
#include "game/Components/Session/Economy/PendingPurchasesComponent.h"
#include "game/Components/Session/SessionStartComponent.h"

#include "engine/core/GameObject.h"
#include "engine/services/IStore.h"
#include "engine/services/Services.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Model/GameSession.h"
#include "protocol/CallbackPayRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Orvelle::Components::Session
{

namespace
{

// The pack number of a store product id ("3"); 0 for anything else.
int PackageOf(const std::string& productId)
{
    int package = 0;
    const char* end = productId.data() + productId.size();
    // The whole text must be a positive number: "3" gives 3, while "3a" stops before the end, "-2"
    // is not above 0 and an empty id fails to parse, so all three give 0.
    auto [at, error] = std::from_chars(productId.data(), end, package);
    return error == std::errc() && at == end && package > 0 ? package : 0;
}

} // namespace

std::vector<PendingPurchasesComponent::Pending> PendingPurchasesComponent::Stored()
{
    std::vector<Pending> pending;
    const std::string text = Engine::StoredSettings::I().GetString(StoredKey, "");
    if (text.empty())
        return pending;
    // With exceptions switched off, broken text yields a discarded value, which is not an array
    // and so ends in the same branch as valid JSON of another shape.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array())
    {
        Engine::Log::Once("purchases.stored", "the stored purchases are not a list: they are ignored");
        return pending;
    }
    for (const auto& entry : json)
    {
        // A malformed entry is skipped alone and the rest are kept. OnPurchased and Forget write
        // back what this method returned, so their next write drops it from the settings too.
        if (!entry.is_object() || !entry.contains("package") || !entry.contains("receipt") ||
            !entry["package"].is_number_integer() || !entry["receipt"].is_string())
            continue;
        pending.push_back({entry["package"].get<int>(), entry["receipt"].get<std::string>()});
    }
    return pending;
}

void PendingPurchasesComponent::Store(const std::vector<Pending>& pending)
{
    auto& settings = Engine::StoredSettings::I();
    // An empty list removes the key altogether, and Stored reads a missing key as no purchases.
    if (pending.empty())
        settings.DeleteKey(StoredKey);
    else
    {
        nlohmann::json list = nlohmann::json::array();
        for (const Pending& p : pending)
            list.push_back({{"package", p.package}, {"receipt", p.receipt}});
        settings.SetString(StoredKey, list.dump());
    }
    // Paid money must survive a crash: on disk before anything else happens.
    if (!settings.Save())
        Engine::Log::Once("purchases.save",
                          "the stored settings could not be written: a purchase may be sent twice");
}

void PendingPurchasesComponent::Forget(const std::string& receipt)
{
    // Read again rather than taken from an earlier copy: other purchases may have been stored
    // while the request was on its way, and writing an old list would erase them.
    auto pending = Stored();
    std::erase_if(pending, [&](const Pending& p) { return p.receipt == receipt; });
    Store(pending);
}

void PendingPurchasesComponent::Awake()
{
    if (!_store)
        _store = &Engine::Services::Store();
    // Connected in Awake, ahead of Start and the session's loading, so a purchase the store
    // reports early is already caught and stored.
    _completed =
        _store->PurchaseCompleted().Connect([this](const Engine::PurchasedProduct& p) { OnPurchased(p); });
    _failed = _store->PurchaseFailed().Connect([this](const std::string& id, Engine::PurchaseFailure failure)
                                               { OnFailed(id, failure); });
}

void PendingPurchasesComponent::Start()
{
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    if (!session)
        return;
    session->WhenLoaded(*this,
                        [this]
                        {
                            // The stored list is sent once per component, even if the session
                            // reports loading again.
                            if (_resent)
                                return;
                            // From here on OnPurchased sends its purchases itself. Without a
                            // session this stays false and purchases are only stored.
                            _resent = true;
                            // Paid on an earlier run and never answered: report them again.
                            for (Pending& pending : Stored())
                                StartRoutine(Send(std::move(pending)));
                        });
}

void PendingPurchasesComponent::OnPurchased(const Engine::PurchasedProduct& product)
{
    const int package = PackageOf(product.productId);
    if (package == 0 || product.receipt.empty())
    {
        Engine::Log::Line("a purchase of an unknown product \"" + product.productId + "\" is ignored");
        return;
    }
    Pending pending{package, product.receipt};
    auto stored = Stored();
    // The store may report the same purchase twice. An equal pack and receipt is stored once,
    // though it is still sent again below.
    if (std::find(stored.begin(), stored.end(), pending) == stored.end())
    {
        stored.push_back(pending);
        Store(stored);
    }
    // Called after the purchase is on disk, so whatever the handler does cannot cost the player
    // the pack.
    if (_settings.onPaid)
        _settings.onPaid();
    // Before the session has loaded, the first frame after it sends everything stored.
    if (_resent)
        StartRoutine(Send(std::move(pending)));
}

void PendingPurchasesComponent::OnFailed(const std::string&, Engine::PurchaseFailure failure)
{
    if (!_settings.onMessage)
        return;
    switch (failure)
    {
    case Engine::PurchaseFailure::StoreUnavailable:
        _settings.onMessage("storeUnavailable");
        break;
    case Engine::PurchaseFailure::ProductUnavailable:
        _settings.onMessage("productUnavailable");
        break;
    case Engine::PurchaseFailure::PurchaseInProgress:
        _settings.onMessage("purchaseInProgress");
        break;
    case Engine::PurchaseFailure::UserCancelled:
        break; // the player said no: nothing to tell
    }
}

// Takes the purchase by value because the routine outlives the call that started it: the copy
// stays valid across the wait for the server.
Engine::Routine PendingPurchasesComponent::Send(Pending pending)
{
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    Network::NetworkComponent* network =
        ::Orvelle::Components::Session::SessionStartComponent::NetworkOf(session);
    if (!network)
    {
        Engine::Log::Once("purchases.offline",
                          "no game server: a bought pack waits to be reported on a later start");
        co_return;
    }
    const auto& user = session->User();
    Network::Structures::CallbackPayRequest request;
    request.id = user.Id;
    request.hash = user.Hash;
    request.counter = user.Counter;
    request.receipt = pending.receipt;
    request.packId = pending.package;
    ++_sending;
    // The outcome leaves the try block in two flags: no answer keeps the purchase, an answer with
    // an error is a refusal, and an answer without one is a success.
    bool answered = false;
    bool refused = false;
    try
    {
        auto response = co_await network->SendPostRequest<Network::Structures::BasicResponse>(
            "callbackPayKelso", Network::Structures::JsonCodec::Encode(request));
        answered = true;
        refused = response.error;
    }
    catch (const std::exception& error)
    {
        // Kept: the next start sends it again.
        Engine::Log::Line(std::string("a bought pack could not be reported yet: ") + error.what());
    }
    // Reached after an answer and after a caught failure alike, so Sending returns to 0 when no
    // request is left.
    --_sending;
    if (!answered)
        co_return;
    // Any answer ends the wait, a refusal included; otherwise a refused receipt would be sent
    // again on every start.
    Forget(pending.receipt);
    if (refused)
    {
        Engine::Log::Line("the server refused the receipt of pack " + std::to_string(pending.package));
        co_return;
    }
    // Only an accepted receipt leads to a save.
    network->SaveData();
}

} // namespace Orvelle::Components::Session
