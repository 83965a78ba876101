// The lock badge of a forest: it names the chapter that unlocks the cell and goes away for good once the
// farm reaches that chapter. A forest without its badge can be bought.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

namespace Orvelle::Engine
{
class WorldText;
}

namespace Orvelle::Components::Territories
{

class ClosedTerritory;

class LockTerritoryComponent : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Ref<Engine::WorldText> text;
        Engine::Ref<ClosedTerritory> territory;
    };

    LockTerritoryComponent() = default;
    explicit LockTerritoryComponent(Settings settings)
        : _text(settings.text), _territoryComponent(settings.territory)
    {
    }

    // The chapter that unlocks the cell; 0 when the cell has no unlock entry.
    int Unlock() const { return _unlock; }

protected:
    void Start() override;
    void OnDestroy() override { _trash.Dispose(); }

private:
    Engine::Ref<Engine::WorldText> _text;
    Engine::Ref<ClosedTerritory> _territoryComponent;
    Utils::Disposables::CompositeDisposable _trash;
    int _unlock = 0;
};

} // namespace Orvelle::Components::Territories
