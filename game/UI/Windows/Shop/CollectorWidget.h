// The collector of the boost tab: starts an idle collector for free (the minutes of its level), and gives a
// running one five more minutes for a rewarded advertisement or, when none was ready, for diamonds. It also
// leads to the collector improvement window.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/UI/Bars/HudWidget.h"

#include <vector>

namespace Orvelle::Engine
{
class GameObject;
class Image;
} // namespace Orvelle::Engine
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows::Widgets
{

class CollectorWidget : public Bars::HudWidget
{
public:
    static constexpr int AdMinutes = 5;

    struct Layout
    {
        Buttons::MeshProButton* freeButton = nullptr;
        Buttons::MeshProButton* adButton = nullptr;
        Buttons::MeshProButton* diamondButton = nullptr;
        Engine::GameObject* timerBg = nullptr;
        Engine::Image* icon = nullptr;
        std::vector<Engine::Sprite> iconSprites; // by farm
    };
    void SetLayout(const Layout& layout);

    void TakeFreeCollector();
    void TakeAdCollector();
    void TakeDiamondCollector();
    void OnImproveButton();

protected:
    void Bind(Model::GameSession& session) override;

private:
    void Show(int seconds);

    Layout _layout;
    bool _ad = false;
};

} // namespace Orvelle::UI::Windows::Widgets
