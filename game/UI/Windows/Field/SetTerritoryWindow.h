// Giving bought land its use: a pasture or a pond for the farm's money, a repository for diamonds. The
// cell's planned use picks the one button shown; during the sheep farm's first tutorial the set-up is free
// and the window cannot be closed.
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

class SetTerritoryWindow : public FieldWindow
{
public:
    struct Layout
    {
        Buttons::MeshProButton* pastureButton = nullptr;
        Buttons::MeshProButton* waterButton = nullptr;
        Buttons::MeshProButton* repositoryButton = nullptr;
        Engine::Button* closeButton = nullptr;
    };
    void SetButtons(const Layout& layout);
    void SetColumn(Column column) { _column = column; }

    void SetGrass() { Set(Model::Data::TerritoriesType::Grass); }
    void SetWater() { Set(Model::Data::TerritoriesType::Water); }
    void SetRepository() { Set(Model::Data::TerritoriesType::Repository); }
    uint64_t MoneyPrice() const { return _moneyPrice; }
    int DiamondsPrice() const { return _diamondsPrice; }

protected:
    void Initialize() override;

private:
    void Set(Model::Data::TerritoriesType use);

    Engine::Ref<Buttons::MeshProButton> _pastureButton;
    Engine::Ref<Buttons::MeshProButton> _waterButton;
    Engine::Ref<Buttons::MeshProButton> _repositoryButton;
    Engine::Ref<Engine::Button> _closeButton;
    Column _column;
    std::shared_ptr<Model::Data::TerritoryData> _data;
    uint64_t _moneyPrice = 0;
    int _diamondsPrice = 0;
};

} // namespace Orvelle::UI::Windows
