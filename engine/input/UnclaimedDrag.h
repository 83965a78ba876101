// Where a drag goes that nothing under the pointer takes: one object per World (the farm camera's follow
// point, so that a drag over the field's background or over a cell scrolls). The event system gives it the
// drag of a press on the world that found no drag handler; a press on the interface never falls through.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Orvelle::Engine
{

struct UnclaimedDrag
{
    // Needs drag handlers (begin, drag, end) on one of its components; a dead object takes nothing.
    Ref<GameObject> target;

    static UnclaimedDrag& Of(World& world) { return world.State<UnclaimedDrag>(); }
};

} // namespace Orvelle::Engine
