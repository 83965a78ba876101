// The fence pieces of one cell, one object per side; a side without a piece is left unset.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Orvelle::Components::Territories
{

struct Borders
{
    Engine::Ref<Engine::GameObject> Top;
    Engine::Ref<Engine::GameObject> Left;
    Engine::Ref<Engine::GameObject> Right;
    Engine::Ref<Engine::GameObject> Bottom;

    // Shows or hides each piece.
    void Show(bool top, bool left, bool right, bool bottom) const
    {
        if (auto* o = Top.Get())
            o->SetActive(top);
        if (auto* o = Left.Get())
            o->SetActive(left);
        if (auto* o = Right.Get())
            o->SetActive(right);
        if (auto* o = Bottom.Get())
            o->SetActive(bottom);
    }
};

} // namespace Orvelle::Components::Territories
