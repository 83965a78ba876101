// Opacity for a whole branch of the interface (multiplied down through nested groups), and whether that
// branch catches the pointer and reacts to it.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/IColored.h"

namespace Orvelle::Engine
{

class CanvasGroup : public Component, public IColored
{
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a < 0 ? 0 : a > 1 ? 1 : a; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // A group only has an opacity: colour tweens change the alpha and keep nothing else.
    Color GetColor() const override { return {1, 1, 1, _alpha}; }
    void SetColor(Color c) override { SetAlpha(c.a); }

    // The product of the enabled groups from the object up; whether any of them stops raycasts / interaction.
    static float AlphaAt(const GameObject* object);
    static bool RaycastsAllowedAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
};

} // namespace Orvelle::Engine
