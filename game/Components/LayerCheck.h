// A touching flag for a layer mask: whether something of those layers touches this object, as last seen.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Layers.h"

namespace Orvelle::Components
{

class LayerCheck : public Engine::Component
{
public:
    explicit LayerCheck(Engine::LayerMask layer = Engine::Layers::None) : _layer(layer) {}

    bool IsTouchingLayer() const { return _isTouchingLayer; }

protected:
    Engine::LayerMask _layer;
    bool _isTouchingLayer = false;
};

} // namespace Orvelle::Components
