// A territory with a level the player raises and a fill state its picture shows (grass or water left, or
// how full the storage is): pasture, pond and repository. Animal movement counts the animals on it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/Components/Territories/Borders.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritoryStageSettings.h"

#include <vector>

namespace Orvelle::Engine
{
class SpriteRenderer;
class WorldText;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Territories
{

class ImprovedTerritory : public Territory
{
public:
    static constexpr int LevelsPerBand = 5;

    struct Settings
    {
        std::vector<TerritoryStageSettings> stages; // one per band of five levels
        Engine::Ref<Engine::SpriteRenderer> renderer;
        Engine::Ref<Engine::SpriteRenderer> grassRenderer; // optional ground picture
        Borders borders;
        ArrowSettings arrow;
    };

    ImprovedTerritory(Model::Data::TerritoriesType type, Settings settings);

    void OnTap() override;
    void Subscribe(std::shared_ptr<Model::Data::TerritoryData> data) override;
    void UpdateBorders(bool top, bool left, bool right, bool bottom) override
    {
        _borders.Show(top, left, right, bottom);
    }
    virtual void UpdateStage();

    Engine::Signal<>& OnImprovement() { return _onImprovement; }

    int Level = 1;
    int AnimalCount = 0;
    int Stage() const { return _stage; }
    int Volume() const { return _volume; }
    const std::vector<TerritoryStageSettings>& StageSettings() const { return _settings; }
    Engine::SpriteRenderer* Renderer() const { return _renderer.Get(); }
    Engine::GameObject* LevelText() const { return _levelText.Get(); }

protected:
    void SetStage(int stage) { _stage = stage; }

private:
    void OnLevel(int value, int old);
    void UpdateSprite();

    std::vector<TerritoryStageSettings> _settings;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::SpriteRenderer> _grassRenderer;
    Engine::Ref<Engine::GameObject> _levelText;
    Borders _borders;
    Engine::Signal<> _onImprovement;
    int _volume = 0;
    int _stage = 0;
};

} // namespace Orvelle::Components::Territories
