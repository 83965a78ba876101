/*
 * Fetches one bought diamond pack from the server and credits it to the user. TakeDonate starts a
 * routine that waits for the answer, then credits, reports the revenue, starts the animation,
 * saves and closes the window, in that order. The _taking flag spans only the wait and keeps a
 * second press from starting another request.
 */
#include "game/UI/Windows/Shop/DonateWindow.h"
#include "game/Components/Session/SessionStartComponent.h"

#include "engine/core/GameObject.h"
#include "engine/services/IAnalytics.h"
#include "engine/services/Services.h"
#include "engine/system/Log.h"
#include "game/Components/Animations/MoneyAnimation.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

namespace Orvelle::UI::Windows
{

void DonateWindow::TakeDonate()
{
    if (_taking)
        return;
    StartRoutine(TakeDonateRoutine());
}

Engine::Routine DonateWindow::TakeDonateRoutine()
{
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    auto* network = ::Orvelle::Components::Session::SessionStartComponent::NetworkOf(session);
    if (!network)
        co_return;
    // Raised before the wait begins and lowered on both ways out of it; left up after a failure,
    // it would block every later press.
    _taking = true;
    Components::Session::Network::Structures::GetDonateResponse response;
    try
    {
        response = co_await network->GetDonate();
    }
    catch (const std::exception& error)
    {
        // Nothing credited; the window stays for another press.
        Engine::Log::Line(std::string("the bought diamonds could not be fetched: ") + error.what());
        _taking = false;
        co_return;
    }
    _taking = false;
    // An answer with an error or without diamonds credits nothing, yet the window still closes,
    // unlike after a thrown failure.
    if (!response.error && response.donate > 0)
    {
        const Model::Definitions::Settings::ShopPackage* pack = nullptr;
        for (const auto& p : Model::Definitions::DefsFacade::I().PackagesSettings().Packages)
            if (p.Id == response.package)
            {
                pack = &p;
                break;
            }
        if (!pack)
        {
            // The server took it off its list: credit what it said, so the paid diamonds are never lost.
            Engine::Log::Line("a donation of unknown pack " + std::to_string(response.package) +
                              " is credited as it is");
        }
        auto& user = session->User();
        // The pack's full size decides the starterpack mark: 700 diamonds with a bonus of 50 reach
        // the threshold of 750. For an unknown pack the credited number stands in for it.
        const int packDiamonds = pack ? pack->Diamonds + pack->Bonus : response.donate;
        Engine::AnalyticsProperties properties;
        properties["chapter"] = static_cast<int64_t>(session->Farm(session->ActiveFarm())->Part.Value());
        // Reads user.Starterpack before it is overwritten below; after that assignment a first
        // large pack would no longer be reported as "starterpack".
        properties["stock"] =
            std::string(packDiamonds >= StarterpackDiamonds && !user.Starterpack ? "starterpack" : "");
        // The amount credited is the server's, even when the pack is known, so the local settings
        // cannot change what the player receives.
        user.IncrementDiamonds(response.donate, Model::Models::HardIncomePlace::donate);
        user.Starterpack = packDiamonds >= StarterpackDiamonds;
        Engine::RevenueRecord revenue;
        revenue.productId = "Product #" + std::to_string(response.package);
        revenue.quantity = 1;
        revenue.price = pack ? pack->Dollars : 0.0;
        revenue.receipt = "receipt";
        revenue.signature = "receiptSignature";
        revenue.revenueType = "purchase";
        revenue.properties = properties;
        Engine::Services::Analytics().LogRevenue(revenue);
        if (_moneyAnimation)
            _moneyAnimation->StartAnimation(Components::Animations::FlyingType::Diamond);
        // Saving comes last so that the new diamonds and the starterpack mark are both part of it.
        network->SaveData();
    }
    CloseWindow();
}

} // namespace Orvelle::UI::Windows
