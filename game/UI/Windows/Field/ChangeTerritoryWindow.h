// Changing a pasture, pond or repository into another of the three at once, at the chapter's full price; a
// repository pays out what it holds first.
#pragma once

#include "engine/core/Ref.h"
#include "game/Model/Data/TerritoriesType.h"
#include "game/UI/Windows/Field/FieldWindow.h"

namespace Orvelle::Engine
{
class Button;
}
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows
{

class ChangeTerritoryWindow : public FieldWindow
{
public:
    struct Layout
    {
        Buttons::MeshProButton* pastureButton = nullptr;
        Buttons::MeshProButton* waterButton = nullptr;
        Buttons::MeshProButton* repositoryButton = nullptr;
        Engine::Button* backArrow = nullptr;
    };
    void SetButtons(const Layout& layout);
    void SetColumn(Column column) { _column = column; }

    void SetGrass() { Set(Model::Data::TerritoriesType::Grass); }
    void SetWater() { Set(Model::Data::TerritoriesType::Water); }
    void SetRepository() { Set(Model::Data::TerritoriesType::Repository); }

protected:
    void Initialize() override;

private:
    void Set(Model::Data::TerritoriesType use);

    Layout _layout;
    Column _column;
    std::shared_ptr<Model::Data::TerritoryData> _data;
    uint64_t _moneyPrice = 0;
    int _diamondsPrice = 0;
};

} // namespace Orvelle::UI::Windows
