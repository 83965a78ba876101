// The base of every kind of territory object: the cell it stands for (grid position, kind, data and the
// chapter settings of its level), the tap that opens the kind's window, its fence pieces and the task
// board's guide arrow. The grid creates one per cell and hands it the field before Subscribe.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "game/Components/Territories/IArrowHandler.h"
#include "game/Components/Territories/IUpdateBorders.h"
#include "game/Components/Territories/TerritoryArrowSettings.h"
#include "game/Components/Territories/TerritoryField.h"
#include "game/Model/Data/TerritoriesType.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/Data/TerritoryPosition.h"
#include "game/Model/Definitions/Settings/TerritorySettings.h"
#include "game/Utils/Cooldown.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

#include <memory>
#include <optional>
#include <string>

namespace Orvelle::Components::Territories
{

class Territory : public Engine::Component,
                  public Engine::IPointerClickHandler,
                  public IUpdateBorders,
                  public IArrowHandler
{
public:
    using ArrowSettings = TerritoryArrowSettings;

    explicit Territory(Model::Data::TerritoriesType type, ArrowSettings arrow = ArrowSettings());
    ~Territory() override;

    // The tap on the cell; the base does nothing.
    virtual void OnTap() {}
    virtual void Subscribe(std::shared_ptr<Model::Data::TerritoryData> data);
    void SetSettings(const Model::Definitions::Settings::TerritorySettings& settings)
    {
        TerritorySettings = settings;
    }
    void UpdateBorders(bool top, bool left, bool right, bool bottom) override;

    void ShowArrow() override;
    void HideArrow() override;
    const std::string& ArrowId() const override { return _arrowId; }
    bool ArrowShown() const;

    void OnPointerClick(Engine::PointerEventData& e) override;

    // The grid's field, handed over before Subscribe.
    void SetField(const TerritoryField& field) { _field = field; }
    const TerritoryField& Field() const { return _field; }

    Model::Data::TerritoryPosition Position;
    Model::Data::TerritoriesType Type;
    std::shared_ptr<Model::Data::TerritoryData> Data;
    // The chapter settings of the cell's level; none while the level is 0.
    std::optional<Model::Definitions::Settings::TerritorySettings> TerritorySettings;
    Utils::Disposables::CompositeDisposable Trash;

    UI::Windows::ModalController* ModalControllerComponent() const;
    Model::Models::FarmModel* FarmModel() const { return _field.farmModel; }

protected:
    void Update() override;
    void OnDestroy() override;
    // Taps count only while the camera is not scrolling and the farm's first tutorial is over.
    bool TapAllowed() const;

private:
    TerritoryField _field;
    Engine::Ref<Engine::GameObject> _arrowCanvas;
    Utils::Cooldown _arrowCooldown;
    std::string _arrowId;
};

} // namespace Orvelle::Components::Territories
