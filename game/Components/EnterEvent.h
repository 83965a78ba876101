// The event of a contact component: it carries the object that was touched.
#pragma once

#include "engine/core/Signal.h"

namespace Orvelle::Engine
{
class GameObject;
}

namespace Orvelle::Components
{

class EnterEvent : public Engine::Signal<Engine::GameObject*>
{
};

} // namespace Orvelle::Components
