/*
 * Fills one breed's card in the shop and buys that breed on a click. SetLayout supplies the parts,
 * SetType picks the breed, and the card is drawn once a session is bound, whichever of SetType and
 * Bind comes last. Show works out again whether the breed is on offer.
 */
#include "game/UI/Windows/Shop/AnimalItemWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmPurchases.h"
#include "game/UI/Bars/PurchaseEffects.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows::Widgets
{

using Model::Models::FarmPurchases;
using Utils::Utility;

void AnimalItemWidget::SetLayout(const Layout& layout)
{
    _layout = layout;
    _animalName = layout.animalName;
    _animalResourcePrice = layout.animalResourcePrice;
    _animalImage = layout.animalImage;
    _buyButton = layout.buyButton;
    if (_buyButton)
    {
        _buyButton->OnClick().Connect([this] { BuyAnimal(); });
        // Stays hidden until Show finds the breed on offer.
        _buyButton->GetGameObject()->SetActive(false);
    }
}

void AnimalItemWidget::SetType(int type)
{
    _type = type;
    _price = FarmPurchases::AnimalPrice(type);
    // Show reads the farm without a check, so before binding the type and price are just stored.
    if (Bound())
        Show();
}

void AnimalItemWidget::Bind(Model::GameSession&)
{
    Show();
}

void AnimalItemWidget::Show()
{
    auto& farm = *Farm();
    FarmPurchases purchases(farm, Session()->User());
    _open = purchases.OfferedBreed() >= _type;
    if (_animalName)
        _animalName->SetText(Model::Definitions::Localization::LocalizationManager::I().Localize(
            _layout.breedPrefix + "Breed" + std::to_string(_type)));
    // A negative price is raised to zero before the unsigned cast, which would wrap it.
    if (const auto* settings = Model::Definitions::DefsFacade::I().Animal(farm.Type, _type);
        settings && _animalResourcePrice)
        _animalResourcePrice->SetText(
            Utility::ShortNum(static_cast<uint64_t>(std::max(settings->ResourcePrice, 0))));
    if (_buyButton)
    {
        _buyButton->SetRightText(Utility::ShortNum(_price));
        _buyButton->GetGameObject()->SetActive(_open);
    }
    const auto& sprites = _layout.animalSprites;
    // A closed breed more than one above the fair level shows picture 0: for breed 5, level 3
    // hides it and level 4 reveals picture 5. A number past the list leaves the image unchanged.
    const bool far = !_open && farm.Fair.Value() < _type - 1;
    const size_t picture = far ? 0 : static_cast<size_t>(_type);
    if (_animalImage && picture < sprites.size())
        _animalImage->SetSprite(sprites[picture]);
}

void AnimalItemWidget::BuyAnimal()
{
    Model::GameSession* session = Session();
    if (!session || !Farm())
        return;
    // resource check: money for this breed, hiding the shop while the convertor asks
    FarmPurchases purchases(*Farm(), session->User());
    // The purchase runs first, as an argument, and its result goes to the effects.
    Bars::PurchaseEffects::AnimalBought(Services(), *session, purchases.BuyAnimal(_type));
}

} // namespace Orvelle::UI::Windows::Widgets
