// The picture of an improvement in a window: one of the layout's pictures, indexed by ImproveIcons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/UI/Windows/Widgets/ImproveIcons.h"

#include <vector>

namespace Orvelle::Engine
{
class Image;
}

namespace Orvelle::UI::Windows::Widgets
{

class ImproveIconWidget : public Engine::Component
{
public:
    void SetLayout(Engine::Image* image, std::vector<Engine::Sprite> icons);
    void SetIcon(ImproveIcons icon);

private:
    std::vector<Engine::Sprite> _icons;
    Engine::Ref<Engine::Image> _image;
};

} // namespace Orvelle::UI::Windows::Widgets
