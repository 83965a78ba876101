// What a purchase is short of: the missing amount with its coin or diamond, the way to the shop's exchange
// or diamonds, and for land actions a watched advertisement that does the purchase for free. Reads the
// session's Convertor slot when it starts.
#pragma once

#include "engine/core/GameObject.h"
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

class ConvertorWindow : public FieldWindow
{
public:
    // The shop's tabs this window opens.
    static constexpr int ShopDiamondTab = 0;
    static constexpr int ShopMoneyTab = 1;

    struct Layout
    {
        Engine::Text* countText = nullptr;
        Engine::Image* icon = nullptr;
        std::vector<Engine::Sprite> icons; // indexed by IconType
        Engine::Text* info = nullptr;
        Engine::GameObject* adInfo = nullptr; // hidden in the template
        Engine::Text* adText = nullptr;
        Buttons::MeshProButton* adButton = nullptr; // hidden in the template
        Buttons::MeshProButton* button = nullptr;
        Engine::Button* backArrow = nullptr;
    };
    void SetParts(const Layout& layout) { _layout = layout; }
    void SetColumn(Column column) { _column = column; }

    // Bound to the advertisement button.
    void ShowRewarded();
    // Bound to the shop button.
    void OpenShop();

protected:
    void Initialize() override;

private:
    Layout _layout;
    Column _column;
};

} // namespace Orvelle::UI::Windows
