/*
 * Keeps the picture of a levelled territory in step with its record. Subscribe listens to Level
 * and Volume; both paths end in UpdateStage, which turns the volume into a stage, and then
 * UpdateSprite, which picks the picture by level band and stage. The stage must be refreshed
 * before the sprite, as the sprite reads it.
 */
#include "game/Components/Territories/ImprovedTerritory.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/UI/Windows/ModalController.h"

#include <algorithm>
#include <string>

namespace Orvelle::Components::Territories
{

ImprovedTerritory::ImprovedTerritory(Model::Data::TerritoriesType type, Settings settings)
    : Territory(type, settings.arrow), _settings(std::move(settings.stages)), _renderer(settings.renderer),
      _grassRenderer(settings.grassRenderer), _borders(settings.borders)
{
}

void ImprovedTerritory::Subscribe(std::shared_ptr<Model::Data::TerritoryData> data)
{
    // Passed as a copy, not moved, because data is still needed for the two subscriptions below.
    Territory::Subscribe(data);
    Trash.Retain(data->Level.SubscribeAndInvoke([this](int value, int old) { OnLevel(value, old); }));
    Trash.Retain(data->Volume.SubscribeAndInvoke(
        [this](int value, int)
        {
            _volume = value;
            UpdateStage();
            UpdateSprite();
        }));
}

void ImprovedTerritory::OnLevel(int value, int old)
{
    Level = value;
    if (value != old)
    {
        // The stage pictures come from the row of the new level; when there is no row, the current
        // ones stay.
        if (const auto* row = Model::Definitions::DefsFacade::I().PartRow(Field().farmType, Level))
            SetSettings(row->Territory);
        _onImprovement.Emit();
    }
    UpdateStage();
    UpdateSprite();
}

void ImprovedTerritory::UpdateStage()
{
    // Each 250 units make one stage: 0 to 249 gives 0, 250 gives 1, 600 gives 2, and 750 or more
    // gives 3.
    _stage = std::clamp(_volume / 250, 0, 3);
}

void ImprovedTerritory::UpdateSprite()
{
    if (_settings.empty())
        return;
    // Levels 1 to 4 use band 0 and level 5 starts band 1; levels past the last band keep using the
    // last one.
    const int band = std::clamp(Level / LevelsPerBand, 0, static_cast<int>(_settings.size()) - 1);
    const TerritoryStageSettings& stage = _settings[static_cast<size_t>(band)];
    // Clamped again because UpdateStage is virtual and SetStage accepts any number.
    const Engine::Sprite& picture = stage.Sprites[static_cast<size_t>(std::clamp(_stage, 0, 3))];
    auto* renderer = _renderer.Get();
    if (renderer && !(renderer->GetSprite() == picture))
    {
        renderer->SetSprite(picture);
        // The old label is hidden before the new one is stored, otherwise its reference would be
        // lost while it is still showing.
        if (auto* text = _levelText.Get())
            text->SetActive(false);
        _levelText = stage.Text;
        if (auto* text = _levelText.Get())
            text->SetActive(true);
    }
    if (auto* grass = _grassRenderer.Get())
        grass->SetSprite(stage.Grass);
    if (auto* text = _levelText.Get())
        if (auto* label = text->GetComponentInChildren<Engine::WorldText>(true))
            label->SetText(std::to_string(Level));
}

void ImprovedTerritory::OnTap()
{
    if (!TapAllowed() || !Data)
        return;
    if (auto* modal = ModalControllerComponent())
        modal->OpenModal(UI::Windows::Modals::TerritoryWindow, Data);
}

} // namespace Orvelle::Components::Territories
