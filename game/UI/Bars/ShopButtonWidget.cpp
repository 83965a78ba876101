/*
 * Passes a click on the given button to the shop window, looking up the services at click time; if
 * one is missing, nothing opens.
 */
#include "game/UI/Bars/ShopButtonWidget.h"

#include "engine/ui/Button.h"
#include "game/UI/Bars/HudServices.h"
#include "game/UI/Windows/ModalController.h"

namespace Orvelle::UI::Bars
{

void ShopButtonWidget::SetButton(Engine::Button* button)
{
    if (button)
        button->OnClick().Connect([this] { OpenShop(); });
}

void ShopButtonWidget::OpenShop()
{
    if (Services() && Services()->Modals())
        Services()->Modals()->OpenShopWindow();
}

} // namespace Orvelle::UI::Bars
