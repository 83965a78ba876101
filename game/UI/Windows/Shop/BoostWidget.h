// One feed boost of the boost tab: a multiplier of the value of the farm's produce, for diamonds (or free)
// or for a rewarded advertisement, from a chapter on. It shows its price while a lower boost is in force and
// "activated" with the multiplier in force otherwise; the outline marks the one in force. Buying a boost
// while the collector is idle starts the collector too.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/UI/Bars/HudWidget.h"

#include <vector>

namespace Orvelle::Engine
{
class GameObject;
class Image;
class Text;
} // namespace Orvelle::Engine
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows::Widgets
{

class BoostWidget : public Bars::HudWidget
{
public:
    struct Layout
    {
        int multiply = 2;
        int price = 0;
        int openLevel = 0;
        Buttons::MeshProButton* button = nullptr;
        Buttons::MeshProButton* lockButton = nullptr;
        Buttons::MeshProButton* adButton = nullptr; // optional
        Engine::Text* nameText = nullptr;
        Engine::Text* activeText = nullptr;
        Engine::Image* icon = nullptr;
        std::vector<Engine::Sprite> iconsArray; // by farm
        Engine::GameObject* outline = nullptr;
        Engine::GameObject* activeBg = nullptr;
    };
    void SetLayout(const Layout& layout);

    void OnButtonClick();
    void OnAdButtonClick();
    bool Locked() const { return _locked; }

protected:
    void Bind(Model::GameSession& session) override;

private:
    void Show(int multiplier);
    // The boost is in force now: tasks, and the collector when it was idle.
    void Boosted(bool startCollector);

    Layout _layout;
    bool _locked = false;
};

} // namespace Orvelle::UI::Windows::Widgets
