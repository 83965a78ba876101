// The done mark that flies from a finished task to the task board: it grows on the way, swells on arrival,
// then shrinks, fades and is destroyed. Without a done-mark look in its list it shows nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Components/Animations/FlyingResource.h"

#include <string>
#include <vector>

namespace Orvelle::Components::Animations
{

class DoneMarkAnimation : public Engine::Component
{
public:
    struct Settings
    {
        std::string markTemplate;
        std::vector<FlyingResource> resources;
        Engine::Ref<Engine::GameObject> doneMarkTarget; // where the mark lands
    };

    DoneMarkAnimation();
    explicit DoneMarkAnimation(Settings settings);

    // Starts one mark at a world position; returns it (nullptr when nothing is shown).
    Engine::GameObject* DoAnimation(Engine::Vec2 position);

private:
    std::string _markTemplate;
    std::vector<FlyingResource> _resources;
    Engine::Ref<Engine::GameObject> _doneMarkTarget;
};

} // namespace Orvelle::Components::Animations
