// Raises its event when another collider enters its trigger area, filtered by the other object's layer
// (default: every layer) and, unless the tag is empty, by its tag.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/Layers.h"
#include "game/Components/EnterEvent.h"

#include <string>

namespace Orvelle::Components
{

class EnterTriggerComponent : public Engine::Component, public Engine::IContactHandler
{
public:
    explicit EnterTriggerComponent(std::string tag = {}, Engine::LayerMask layer = Engine::Layers::All)
        : _tag(std::move(tag)), _layer(layer)
    {
    }

    EnterEvent& Action() { return _action; }
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    std::string _tag;
    Engine::LayerMask _layer;
    EnterEvent _action;
};

} // namespace Orvelle::Components
