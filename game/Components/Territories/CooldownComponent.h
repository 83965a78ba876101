// The countdown of a cell that is being bought or built: it shows the time left over the cell, offers to
// finish it at once, and when the time is out turns the cell into the kind that was ordered.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

namespace Orvelle::Engine
{
class WorldText;
}

namespace Orvelle::Components::Territories
{

class Territory;

class CooldownComponent : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Ref<Engine::GameObject> cooldownObject; // the countdown display, hidden until needed
        Engine::Ref<Engine::GameObject> button;         // its skip control (carries a CooldownSkipControl)
        Engine::Ref<Engine::WorldText> timer;
        Engine::Ref<Territory> territory;
    };

    CooldownComponent() = default;
    explicit CooldownComponent(Settings settings)
        : _cooldownObject(settings.cooldownObject), _button(settings.button), _timer(settings.timer),
          _territoryComponent(settings.territory)
    {
    }

    // Bound to the skip control: asks whether to finish the countdown for diamonds.
    void SkipCooldown();
    // The completion step: the ordered kind replaces the cell (once), and the purchase counts for tasks.
    void UpdateTerritory();

protected:
    void Start() override;
    void OnDestroy() override { _trash.Dispose(); }

private:
    Territory* Owner() const;
    void OnCooldown(int value);

    Engine::Ref<Engine::GameObject> _cooldownObject;
    Engine::Ref<Engine::GameObject> _button;
    Engine::Ref<Engine::WorldText> _timer;
    Engine::Ref<Territory> _territoryComponent;
    Utils::Disposables::CompositeDisposable _trash;
};

} // namespace Orvelle::Components::Territories
