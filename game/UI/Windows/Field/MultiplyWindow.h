// Selling a repository's content: at its plain value, or at three times the value after a watched
// advertisement. Reads the selected repository when it starts; the back arrow returns to its territory
// window.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/UI/Windows/Field/FieldWindow.h"

#include <vector>

namespace Orvelle::Engine
{
class Button;
class Image;
class Text;
} // namespace Orvelle::Engine
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows
{

class MultiplyWindow : public FieldWindow
{
public:
    struct Layout
    {
        Engine::Button* backArrow = nullptr;
        Engine::Text* count = nullptr;
        Engine::Image* icon = nullptr;
        std::vector<Engine::Sprite> icons; // one per farm
        Buttons::MeshProButton* sellButton = nullptr;
        Buttons::MeshProButton* adButton = nullptr;
    };
    void SetParts(const Layout& layout) { _layout = layout; }
    void SetColumn(Column column) { _column = column; }

    // The plain sale; closes this window and the territory window below it.
    void SellButton();
    // The multiplied sale after an advertisement.
    void OnClickButton();

protected:
    void Initialize() override;

private:
    Layout _layout;
    Column _column;
    std::shared_ptr<Model::Data::TerritoryData> _data;
};

} // namespace Orvelle::UI::Windows
