// The skip control of a countdown display: a tap on it asks its CooldownComponent to offer finishing now.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "game/Components/Territories/CooldownComponent.h"

namespace Orvelle::Components::Territories
{

class CooldownSkipControl : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    explicit CooldownSkipControl(Engine::Ref<CooldownComponent> cooldown = {}) : _cooldown(cooldown) {}
    void SetCooldown(CooldownComponent* cooldown) { _cooldown = cooldown; }
    void OnPointerClick(Engine::PointerEventData& e) override;

private:
    Engine::Ref<CooldownComponent> _cooldown;
};

} // namespace Orvelle::Components::Territories
