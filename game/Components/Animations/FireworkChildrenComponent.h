// Holds the parts of a firework and removes itself once every part is gone.
#pragma once

#include "engine/core/Component.h"

namespace Orvelle::Components::Animations
{

class FireworkChildrenComponent : public Engine::Component
{
protected:
    void Update() override;
};

} // namespace Orvelle::Components::Animations
