// Destroys a chosen object when asked (bound to events of the layouts, such as the end of a merge).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvelle::Components
{

class DestroyObjectComponent : public Engine::Component
{
public:
    explicit DestroyObjectComponent(Engine::Ref<Engine::GameObject> objectToDestroy = {})
        : _objectToDestroy(objectToDestroy)
    {
    }

    // Nothing when the object is already gone.
    void DestroyObject();

private:
    Engine::Ref<Engine::GameObject> _objectToDestroy;
};

} // namespace Orvelle::Components
