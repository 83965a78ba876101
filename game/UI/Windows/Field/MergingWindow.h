// The pen's fair: its level, what a higher one allows, and the next level for the farm's money while the
// chapter's cap allows it.
#pragma once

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

namespace Orvelle::UI::Windows
{

class MergingWindow : public FieldWindow
{
public:
    struct Layout
    {
        Buttons::MeshProButton* improveButton = nullptr; // hidden in the template
        Buttons::MeshProButton* lockedButton = nullptr;  // hidden in the template
        Engine::Text* noteText = nullptr;
        Engine::Text* levelText = nullptr;
    };
    void SetParts(const Layout& layout) { _layout = layout; }

    void ImproveFarmFair();
    uint64_t MoneyPrice() const { return _moneyPrice; }

protected:
    void Initialize() override;

private:
    Layout _layout;
    int _fair = 0;
    uint64_t _moneyPrice = 0;
};

} // namespace Orvelle::UI::Windows
