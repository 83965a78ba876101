/*
 * Tells the player how much money or diamonds a purchase lacked and offers ways on. Initialize
 * reads the session's shortage record and sets up the icon, amount and buttons from it. OpenShop
 * leads to the matching shop tab, while ShowRewarded plays an advertisement and then runs the
 * callback stored in the record.
 */
#include "game/UI/Windows/Field/ConvertorWindow.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/GameSession.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/Field/ConvertorData.h"
#include "game/UI/Windows/Field/IconType.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows
{

using Components::Session::AdsUtils;

namespace
{

// An icon type beyond the end of the sprite list leaves the current sprite in place, so a short
// list is not read past its end.
void ShowIcon(const ConvertorWindow::Layout& layout, IconType type)
{
    const auto index = static_cast<size_t>(type);
    if (layout.icon && index < layout.icons.size())
        layout.icon->SetSprite(layout.icons[index]);
}

} // namespace

void ConvertorWindow::Initialize()
{
    auto* session = Session();
    const std::shared_ptr<ConvertorData> data = session ? session->Convertor : nullptr;
    if (_layout.button)
        _layout.button->SetCenterText(Localize("goExchanger"));
    if (_layout.backArrow)
        _layout.backArrow->GetGameObject()->SetActive(Controller() && Controller()->HasPreviousWindow());
    // Without a record the header, icon and amount stay as the template has them, but the buttons
    // are still stacked.
    if (!data)
    {
        StackShown({_layout.adButton, _layout.button}, _column);
        return;
    }
    if (data->Type == ConvertorType::Diamond)
    {
        SetHeader(Localize("convertorTitle"));
        ShowIcon(_layout, IconType::Diamond);
        if (_layout.info)
            _layout.info->GetGameObject()->SetActive(false);
        // Replaces the exchanger label set above, since missing diamonds are bought in the shop
        // and not exchanged.
        if (_layout.button)
            _layout.button->SetCenterText(Localize("goShop"));
    }
    else
    {
        SetHeader(Localize("convertorTitle"));
        // The farm type is turned into an icon type by number, so the farms must have the same
        // values in both enums.
        ShowIcon(_layout, static_cast<IconType>(static_cast<int>(FarmType())));
    }
    // The count is signed and the formatter takes an unsigned number: -5 becomes 0 here, where a
    // plain cast would give a huge amount.
    if (_layout.countText)
        _layout.countText->SetText(Utils::Utility::ShortNum(static_cast<uint64_t>(std::max(data->Count, 0))));
    // The advertisement parts start hidden, so skipping this branch is enough to leave them out.
    if (AdsUtils::ReadyAd && data->ActionType != TerritoryAction::None)
    {
        if (_layout.info)
            _layout.info->GetGameObject()->SetActive(false);
        if (_layout.adInfo)
            _layout.adInfo->SetActive(true);
        if (_layout.adButton)
            _layout.adButton->GetGameObject()->SetActive(true);
        // The action name forms part of the localization keys here and of the advertisement type
        // in ShowRewarded, so changing a name changes all of them.
        const std::string action(TerritoryActionName(data->ActionType));
        const std::string currency = data->Type == ConvertorType::Diamond ? "Diamond" : "Money";
        if (_layout.adText)
            _layout.adText->SetText(Localize(action + "TerritoryConvertor" + currency));
        if (_layout.adButton)
            _layout.adButton->SetCenterText(Localize(action + "TerritoryConvertorBtn"));
    }
    StackShown({_layout.adButton, _layout.button}, _column);
}

void ConvertorWindow::OpenShop()
{
    auto* session = Session();
    auto* controller = Controller();
    if (!session || !controller || !session->Convertor)
        return;
    const int tab = session->Convertor->Type == ConvertorType::Diamond ? ShopDiamondTab : ShopMoneyTab;
    controller->OpenModal(Modals::ShopWindow, static_cast<ShopTabs>(tab));
}

void ConvertorWindow::ShowRewarded()
{
    auto* session = Session();
    if (!BeginAction() || !session || !session->Convertor)
        return;
    // Holding the record itself keeps its callback alive even if the session's slot is replaced
    // during the advertisement.
    const std::shared_ptr<ConvertorData> data = session->Convertor;
    Engine::Ref<Engine::GameObject> self(GetGameObject());
    const std::string type = std::string(TerritoryActionName(data->ActionType)) + "_territory";
    AdsUtils::ShowRewarded("ad_rewarded_territory", type,
                           [data, self, this]
                           {
                               // The reward is given whether or not the window survived. Only
                               // marking and closing need the window, hence the test of self,
                               // which follows the window's object.
                               if (data->Callback)
                                   data->Callback();
                               if (self)
                               {
                                   MarkActed();
                                   Finish();
                               }
                           });
}

} // namespace Orvelle::UI::Windows
