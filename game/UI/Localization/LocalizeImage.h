// Shows the picture meant for the current language in an image element; with none for it, the picture
// stays as it was.
#pragma once

#include "game/UI/Localization/AbstractLocalizeComponent.h"
#include "game/UI/Localization/IconId.h"

#include <vector>

namespace Orvelle::Engine
{
class Image;
}

namespace Orvelle::UI::Localization
{

class LocalizeImage : public AbstractLocalizeComponent
{
public:
    LocalizeImage(std::vector<IconId> icons, Engine::Image* icon) : _icons(std::move(icons)), _icon(icon) {}

    void Localize() override;

private:
    std::vector<IconId> _icons;
    Engine::Image* _icon = nullptr;
};

} // namespace Orvelle::UI::Localization
