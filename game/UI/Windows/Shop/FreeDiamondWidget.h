// The free diamond of the diamond tab: the first one is a gift, every later one needs a rewarded
// advertisement and then a ten-minute wait. Hidden once the gift is taken while no advertisement is ready.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Bars/HudWidget.h"

#include <string>

namespace Orvelle::Engine
{
class GameObject;
class Text;
} // namespace Orvelle::Engine
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows::Widgets
{

class FreeDiamondWidget : public Bars::HudWidget
{
public:
    struct Layout
    {
        Engine::GameObject* content = nullptr;
        Buttons::MeshProButton* takeButton = nullptr;
        Engine::GameObject* timer = nullptr;
        Engine::Text* timerText = nullptr;
    };
    void SetLayout(const Layout& layout);

    void OnClickButton();

protected:
    void Bind(Model::GameSession& session) override;

private:
    void Show(int seconds);
    void TakeDiamond(const std::string& place);

    Layout _layout;
};

} // namespace Orvelle::UI::Windows::Widgets
