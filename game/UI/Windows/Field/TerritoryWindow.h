// A pasture, pond or repository: its level and picture, what it does (or the repository's panel), its next
// level for money or diamonds while the farm's chapter allows it, and the way to change its use.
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

class TerritoryWindow : public FieldWindow
{
public:
    struct Layout
    {
        Engine::Text* levelText = nullptr;
        Buttons::MeshProButton* improveButton = nullptr; // hidden in the template
        Buttons::MeshProButton* lockedButton = nullptr;  // hidden in the template
        Buttons::MeshProButton* changeButton = nullptr;
        Engine::GameObject* repositoryWidget = nullptr; // hidden in the template
        Engine::Text* textNote = nullptr;
        Engine::GameObject* textInfoGo = nullptr; // hidden in the template
        Widgets::ImproveIconWidget* icon = nullptr;
    };
    void SetParts(const Layout& layout);

    void ImproveTerritory();
    void ChangeTerritory();

    // What the repository panel works with.
    using FieldWindow::Farm;
    using FieldWindow::Session;
    uint64_t MoneyPrice() const { return _moneyPrice; }
    int DiamondsPrice() const { return _diamondsPrice; }

protected:
    void Initialize() override;

private:
    Layout _layout;
    std::shared_ptr<Model::Data::TerritoryData> _data;
    int _level = 0;
    uint64_t _moneyPrice = 0;
    int _diamondsPrice = 0;
};

} // namespace Orvelle::UI::Windows
