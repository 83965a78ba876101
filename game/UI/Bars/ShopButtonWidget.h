// The bar's shop button: opens the shop on the tab seen last. Its badge counts the day's free diamond.
#pragma once

#include "game/UI/Bars/ArrowWidget.h"

namespace Orvelle::Engine
{
class Button;
}

namespace Orvelle::UI::Bars
{

class ShopButtonWidget : public ArrowWidget
{
public:
    void SetButton(Engine::Button* button);
    void OpenShop();

protected:
    void Bind(Model::GameSession&) override {}
};

} // namespace Orvelle::UI::Bars
