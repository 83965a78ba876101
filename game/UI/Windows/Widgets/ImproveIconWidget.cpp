/*
 * Puts the sprite at an icon's index on the image, and does nothing while no image is set.
 */
#include "game/UI/Windows/Widgets/ImproveIconWidget.h"

#include "engine/system/Log.h"
#include "engine/ui/Image.h"

#include <string>

namespace Orvelle::UI::Windows::Widgets
{

void ImproveIconWidget::SetLayout(Engine::Image* image, std::vector<Engine::Sprite> icons)
{
    _image = image;
    _icons = std::move(icons);
}

void ImproveIconWidget::SetIcon(ImproveIcons icon)
{
    auto index = static_cast<size_t>(icon);
    if (!_image)
        return;
    // An icon without a picture keeps the previous one on screen; the index in the log key gives
    // each missing icon its own report.
    if (index >= _icons.size())
    {
        Engine::Log::Once("improve-icon:" + std::to_string(index),
                          "no improvement picture for icon " + std::to_string(index));
        return;
    }
    _image->SetSprite(_icons[index]);
}

} // namespace Orvelle::UI::Windows::Widgets
