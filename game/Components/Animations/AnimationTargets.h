// What the animation components act on inside an object: the picture to swap (an interface image or a
// sprite), the coloured thing to fade, and the coin of the farm on screen.
#pragma once

#include "engine/render/Sprite.h"
#include "game/Components/Animations/FlyingType.h"

namespace Orvelle::Engine
{
class GameObject;
class IColored;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Animations
{

class AnimationTargets
{
public:
    // Shows the picture on the object's interface image, else on its sprite renderer; nothing without either.
    static void SetPicture(Engine::GameObject& object, const Engine::Sprite& picture);
    // The object's interface graphic (image or text), else its sprite renderer, else its canvas group;
    // nullptr when it has none of them.
    static Engine::IColored* Colored(Engine::GameObject& object);
    // The coin of the farm the session shows; the sheep farm's coin before a session exists.
    static FlyingType ActiveFarmCoin(Engine::World& world);
};

} // namespace Orvelle::Components::Animations
