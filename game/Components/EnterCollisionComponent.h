// Raises its event when its object's body starts touching a body whose object carries the tag.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/IContactHandler.h"
#include "game/Components/EnterEvent.h"

#include <string>

namespace Orvelle::Components
{

class EnterCollisionComponent : public Engine::Component, public Engine::IContactHandler
{
public:
    explicit EnterCollisionComponent(std::string tag) : _tag(std::move(tag)) {}

    EnterEvent& Action() { return _action; }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    std::string _tag;
    EnterEvent _action;
};

} // namespace Orvelle::Components
