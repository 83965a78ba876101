// Small lookups on scene objects: layer-mask membership and the first component offering an interface.
#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>

namespace Orvelle::Utils
{

class ObjectExtensions
{
public:
    // True when the object's layer is one of the mask's layers (bit n = layer n).
    static bool IsInLayer(const Engine::GameObject& object, uint32_t layerMask)
    {
        return (layerMask & (1u << object.Layer())) != 0;
    }

    // The first component of the object that offers T, or nullptr.
    template <class T> static T* GetInterface(const Engine::GameObject& object)
    {
        return object.GetComponent<T>();
    }
};

} // namespace Orvelle::Utils
