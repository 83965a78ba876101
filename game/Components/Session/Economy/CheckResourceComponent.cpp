/*
 * Decides whether a purchase can be paid and either runs it or sends the player to the convertor
 * window. CheckResource compares the price with the active farm's money or the user's diamonds and
 * calls the callback when it is covered. Otherwise it fills a ConvertorData with the shortfall,
 * leaves it in the session's Convertor and opens the window through the modal controller. The
 * session must be set first, since without it a check ends as Short and nothing runs.
 */
#include "game/Components/Session/Economy/CheckResourceComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/BasicWindow.h"
#include "game/UI/Windows/Field/ConvertorData.h"
#include "game/UI/Windows/ModalController.h"

#include <algorithm>
#include <limits>

namespace Orvelle::Components::Session::Economy
{

using UI::Windows::ConvertorData;
using UI::Windows::ConvertorType;
using UI::Windows::TerritoryAction;

namespace
{

int CutToInt(uint64_t value)
{
    // The comparison is done in 64 bits before the cast, so a price of 3,000,000,000 becomes
    // 2,147,483,647 instead of a negative int.
    return static_cast<int>(
        std::min<uint64_t>(value, static_cast<uint64_t>(std::numeric_limits<int>::max())));
}

} // namespace

void CheckResourceComponent::SetGameSession(Model::GameSession* session)
{
    _gameSession = session;
}

void CheckResourceComponent::SetModalController(UI::Windows::ModalController* controller)
{
    _modalController = controller;
}

CheckResourceComponent* CheckResourceComponent::Of(Model::GameSession* session)
{
    return session ? session->GetGameObject()->GetComponent<CheckResourceComponent>() : nullptr;
}

UI::Windows::ModalController* CheckResourceComponent::Controller()
{
    // The scene hands its controller in; a scene that did not (tools, previews) is asked once.
    if (!_modalController)
        _modalController = GetGameObject()->GetWorld().FindObjectOfType<UI::Windows::ModalController>();
    return _modalController.Get();
}

CheckOutcome CheckResourceComponent::CheckResource(ResourceType type, uint64_t count,
                                                   const std::function<void()>& callback,
                                                   UI::Windows::BasicWindow* window,
                                                   TerritoryAction actionType,
                                                   std::function<void()> adCallback)
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return CheckOutcome::Short;
    auto data = std::make_shared<ConvertorData>();
    data->Diamonds = CutToInt(count);
    data->ActionType = actionType;
    if (type == ResourceType::Money)
    {
        Model::Models::FarmModel* farm = session->Farm(session->ActiveFarm());
        // Without a farm model the money counts as 0, so only a price of 0 passes.
        const uint64_t money = farm ? farm->Money.Value() : 0;
        if (money >= count)
        {
            if (callback)
                callback();
            return CheckOutcome::Enough;
        }
        data->Type = ConvertorType::Money;
        // Money is below count here, so the unsigned subtraction cannot wrap: a price of 500 with
        // 120 in hand gives 380.
        data->Count = CutToInt(count - money);
    }
    else
    {
        const int diamonds = session->User().Diamonds.Value();
        if (session->User().CheckEnoughtDiamonds(CutToInt(count)))
        {
            if (callback)
                callback();
            return CheckOutcome::Enough;
        }
        data->Type = ConvertorType::Diamond;
        data->Count = CutToInt(count) - diamonds;
    }
    data->Callback = std::move(adCallback);
    // Worked out before data is moved into the session, because the pointer is empty afterwards.
    // It tests data->Callback, as adCallback has already been moved from.
    const bool offer = AdsUtils::ReadyAd && actionType != TerritoryAction::None && data->Callback;
    session->Convertor = std::move(data);
    if (window)
        window->HideWindow();
    // The request is stored before the window opens, so it is already in place when OpenModal
    // runs.
    if (auto* controller = Controller())
        controller->OpenModal(UI::Windows::Modals::ConvertorWindow);
    return offer ? CheckOutcome::ShortWithAdvertisement : CheckOutcome::Short;
}

} // namespace Orvelle::Components::Session::Economy
