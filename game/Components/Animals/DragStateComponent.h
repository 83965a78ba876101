// Tells the animal's animation that it is held ("drag" flag); bound to the drag start and end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Components::Animals
{

class AnimalAnimationComponent;

class DragStateComponent : public Engine::Component
{
public:
    static constexpr const char* DragKey = "drag";

    void UpdateDragState(bool state);

private:
    Engine::Ref<AnimalAnimationComponent> _animator;
};

} // namespace Orvelle::Components::Animals
