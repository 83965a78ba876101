/*
 * Passes a click on to SkipCooldown, or drops it when no cooldown component is set.
 */
#include "game/Components/Territories/CooldownSkipControl.h"

namespace Orvelle::Components::Territories
{

void CooldownSkipControl::OnPointerClick(Engine::PointerEventData&)
{
    if (auto* cooldown = _cooldown.Get())
        cooldown->SkipCooldown();
}

} // namespace Orvelle::Components::Territories
