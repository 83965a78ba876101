// One tab of a tabbed window: its button, its active and inactive pictures and its page. The active tab
// cannot be pressed and shows its page; a tab may take its icon from the farm on screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/Model/FarmType.h"
#include "game/UI/Windows/Widgets/TabIcon.h"

#include <vector>

namespace Orvelle::Engine
{
class Button;
class GameObject;
class Image;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Windows::Widgets
{

class TabWidget : public Engine::Component
{
public:
    struct Layout
    {
        Engine::Image* imageButton = nullptr;
        Engine::Sprite activeSprite;
        Engine::Sprite inactiveSprite;
        Engine::Button* buttonComponent = nullptr;
        Engine::GameObject* content = nullptr;
        bool setIconByFarm = false;
        std::vector<TabIcon> icons; // one per FarmType
        Engine::Image* icon = nullptr;
    };
    void SetLayout(const Layout& layout);

    void ShowElements();
    void HideElements();
    bool Active() const { return _active; }
    // The icon of that farm, when the tab takes its icon by farm.
    void ApplyFarmIcon(Model::FarmType farm);

protected:
    void Start() override;

private:
    bool _active = false;
    Engine::Ref<Engine::Image> _imageButton;
    Engine::Sprite _activeSprite;
    Engine::Sprite _inactiveSprite;
    Engine::Ref<Engine::Button> _buttonComponent;
    Engine::Ref<Engine::GameObject> _content;
    bool _setIconByFarm = false;
    std::vector<TabIcon> _icons;
    Engine::Ref<Engine::Image> _icon;
};

} // namespace Orvelle::UI::Windows::Widgets
