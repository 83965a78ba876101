/*
 * Keeps a cached offer, breed and price, in step with the farm and buys from it on a press. A
 * change of the fair recomputes the offer through UpdateOffer, while money and tutorial changes
 * only run UpdateLook, which compares the balance with the cached price. A press goes through
 * BuyAnimal to FarmPurchases, and the result is handed to PurchaseEffects.
 */
#include "game/UI/Bars/BuyButtonWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmPurchases.h"
#include "game/UI/Bars/HudServices.h"
#include "game/UI/Bars/PurchaseEffects.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Bars
{

using Model::Models::FarmPurchases;

void BuyButtonWidget::SetLayout(const Layout& layout)
{
    _priceText = layout.priceText;
    _picture = layout.picture;
    _icons = layout.icons;
    if (layout.button)
        layout.button->OnClick().Connect([this] { BuyAnimal(); });
}

void BuyButtonWidget::Bind(Model::GameSession&)
{
    auto& farm = *Farm();
    // Subscribed first and invoked at once, so the price is set before a money or tutorial change
    // calls UpdateLook.
    _trash.Retain(farm.Fair.SubscribeAndInvoke([this](const int&, const int&) { UpdateOffer(); }));
    _trash.Retain(farm.Money.Subscribe([this](const uint64_t&, const uint64_t&) { UpdateLook(); }));
    _trash.Retain(farm.Tutorial.Subscribe([this](const int&, const int&) { UpdateLook(); }));
}

void BuyButtonWidget::UpdateOffer()
{
    FarmPurchases purchases(*Farm(), Session()->User());
    _currentType = purchases.OfferedBreed();
    _price = FarmPurchases::AnimalPrice(_currentType);
    if (_priceText)
        _priceText->SetText(Utils::Utility::ShortNum(_price));
    // Breeds count from 1 and icons from 0. A breed beyond the list takes the last picture: breed
    // 7 with 5 icons gives index 6, cut to 4.
    const auto index = static_cast<size_t>(_currentType - 1);
    if (_picture && !_icons.empty())
        _picture->SetSprite(_icons[std::min(index, _icons.size() - 1)]);
    // The new price can change whether the farm can pay, even though its money stayed the same.
    UpdateLook();
}

void BuyButtonWidget::UpdateLook()
{
    Model::Models::FarmModel* farm = Farm();
    _affordable = farm && farm->CheckEnoughMoney(_price) && farm->TutorialCompleted();
    if (_picture)
        _picture->SetColor(_affordable ? Engine::Color::White() : Gray);
}

void BuyButtonWidget::BuyAnimal()
{
    Model::Models::FarmModel* farm = Farm();
    if (!farm || !farm->TutorialCompleted())
        return;
    // resource check: money for the offered breed (the convertor shows what is missing)
    FarmPurchases purchases(*farm, Session()->User());
    // Called even when the button is gray for lack of money, so that PurchaseEffects receives the
    // failed result too.
    const auto result = purchases.BuyAnimal(_currentType);
    PurchaseEffects::AnimalBought(Services(), *Session(), result);
    UpdateLook();
}

} // namespace Orvelle::UI::Bars
