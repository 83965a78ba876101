/*
 * Fills a territory window's repository panel and carries out its sale. Start takes the selected
 * territory from the window's session, fixes the capacity and captions, then subscribes OnVolume,
 * which redraws count, bar and price whenever the volume changes. SellResource either sells at
 * once or hands over to the multiply window. Both depend on _data, which stays null when Start
 * finds no session, farm or selection.
 */
#include "game/UI/Windows/Widgets/RepositoryInfoWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/GameSession.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/Field/TerritoryWindow.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows::Widgets
{

using Model::Models::FieldPurchases;

void RepositoryInfoWidget::Start()
{
    auto* window = _layout.window;
    auto* session = window ? window->Session() : nullptr;
    auto* farm = window ? window->Farm() : nullptr;
    if (!session || !farm || !session->SelectedTerritory)
        return;
    _data = session->SelectedTerritory;
    _capacity = FieldPurchases::For(*farm, session->User()).Capacity(*_data);
    const auto type = session->ActiveFarm();
    const char* count = type == Model::FarmType::Chicken ? "countEggs"
                        : type == Model::FarmType::Cow   ? "countMilk"
                                                         : "countWool";
    const char* sell = type == Model::FarmType::Chicken ? "sellEggs"
                       : type == Model::FarmType::Cow   ? "sellMilk"
                                                        : "sellWool";
    if (_layout.resourceText)
        _layout.resourceText->SetText(FieldWindow::Localize(count));
    if (_layout.sellButton)
    {
        _layout.sellButton->SetLeftText(FieldWindow::Localize(sell));
        _layout.sellButton->SetIconSprite(FieldWindow::MoneyIcon(type));
    }
    // Comes last because OnVolume is invoked during this call and already needs _data and
    // _capacity. The handle goes to _trash, as the lambda holds a bare this.
    _trash.Retain(_data->Volume.SubscribeAndInvoke([this](int value, int) { OnVolume(value); }));
}

void RepositoryInfoWidget::OnVolume(int volume)
{
    if (_layout.resourceCountText)
        _layout.resourceCountText->SetText(std::to_string(volume) + "/" + std::to_string(_capacity));
    // A volume of 30 with capacity 120 fills 0.25 of the bar; a capacity of 0 shows it empty
    // instead of dividing by zero.
    if (_layout.progressBar)
        _layout.progressBar->SetFillAmount(
            _capacity > 0 ? static_cast<float>(volume) / static_cast<float>(_capacity) : 0.0f);
    // Clamped before the cast, since a negative amount would turn into a huge unsigned one.
    if (_layout.sellButton && _data)
        _layout.sellButton->SetRightText(
            Utils::Utility::ShortNum(static_cast<uint64_t>(std::max(_data->Money.Value(), 0))));
}

void RepositoryInfoWidget::SellResource()
{
    auto* window = _layout.window;
    if (_sold || !_data || !window || _data->Money.Value() <= 0)
        return;
    auto* session = window->Session();
    auto* farm = window->Farm();
    if (!session || !farm)
        return;
    auto purchases = FieldPurchases::For(*farm, session->User());
    if (purchases.OffersMultipliedSale(*_data, Components::Session::AdsUtils::ReadyAd,
                                       session->SheepFarm().Part.Value()))
    {
        // Nothing is sold on this path; the flag only makes further presses do nothing.
        _sold = true;
        ModalController* controller = window->Controller();
        window->HideWindow();
        if (controller)
            controller->OpenModal(Modals::MultiplyWindow);
        return;
    }
    auto result = purchases.SellRepository(*_data);
    // A refused sale leaves _sold false, so the button can be pressed again.
    if (!result.Done())
        return;
    _sold = true;
    // Must be set before Apply, which receives the result.
    result.interstitial = "ad_interstitial_sell_resources";
    FieldWindow::Apply(GetGameObject()->GetWorld(), result, _data);
    window->Finish();
}

} // namespace Orvelle::UI::Windows::Widgets
