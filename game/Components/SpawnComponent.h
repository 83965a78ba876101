// Makes an object from a template at a chosen place (the target's position and overall scale, no rotation),
// inside the scene's holder of spawned objects or under its own object. Layouts bind Spawn to events.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Components
{

class SpawnComponent : public Engine::Component
{
public:
    // Sideways spread of SpawnInstance(true), world units either way.
    static constexpr float SideOffset = 0.2f;

    struct Settings
    {
        Engine::Ref<Engine::GameObject>
            target; // the place: position and scale are copied (own object when unset)
        std::string templateName;
    };

    SpawnComponent();
    explicit SpawnComponent(Settings settings);

    void Spawn() { SpawnInstance(); }
    // The new object, or nullptr for an unknown template (logged once by the world).
    Engine::GameObject* SpawnInstance() { return SpawnInstance(false); }
    // With offset, the object lands up to SideOffset to either side of the target.
    Engine::GameObject* SpawnInstance(bool offset);
    // As SpawnInstance(), but the object becomes a child of this component's object.
    Engine::GameObject* SpawnOnParent();

private:
    Engine::GameObject* Place(Engine::GameObject* instance, Engine::Vec2 position);
    const Engine::Transform& Target() const;

    Engine::Ref<Engine::GameObject> _target;
    std::string _template;
};

} // namespace Orvelle::Components
