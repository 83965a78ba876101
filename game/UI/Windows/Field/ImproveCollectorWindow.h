// The collectors' house: the collectors' speed and shift at this level with what the next level adds, and
// the next level for the farm's money, once per chapter.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/UI/Windows/Field/FieldWindow.h"

namespace Orvelle::Engine
{
class Text;
}
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}
namespace Orvelle::UI::Windows::Widgets
{
class ImproveIconWidget;
}

namespace Orvelle::UI::Windows
{

class ImproveCollectorWindow : public FieldWindow
{
public:
    struct Layout
    {
        Buttons::MeshProButton* improveButton = nullptr; // hidden in the template
        Buttons::MeshProButton* lockedButton = nullptr;  // hidden in the template
        Engine::GameObject* maxLevelNote = nullptr;
        Engine::GameObject* infoContainer = nullptr;
        Engine::Text* timeText = nullptr;
        Engine::Text* timeCurrent = nullptr;
        Engine::Text* timeCount = nullptr;
        Engine::Text* speedText = nullptr;
        Engine::Text* speedCurrent = nullptr;
        Engine::Text* speedCount = nullptr;
        Engine::Text* levelText = nullptr;
        Widgets::ImproveIconWidget* icon = nullptr;
    };
    void SetParts(const Layout& layout) { _layout = layout; }

    void ImproveCollector();
    uint64_t MoneyPrice() const { return _moneyPrice; }
    // A float in general form: up to 7 significant digits, no trailing zeros.
    static std::string General(float value);

protected:
    void Initialize() override;

private:
    Layout _layout;
    int _level = 0;
    uint64_t _moneyPrice = 0;
};

} // namespace Orvelle::UI::Windows
