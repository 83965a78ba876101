// A short-lived picture over the field (a mark over an animal, a burst): it rises, grows and fades, then
// removes itself.
#pragma once

#include "engine/core/Component.h"

namespace Orvelle::Components::Animals
{

class RisingMarkComponent : public Engine::Component
{
public:
    struct Settings
    {
        float rise = 0.5f;     // world units upwards
        float grow = 1.0f;     // scale at the end, times the start scale
        float duration = 1.4f; // seconds until it is gone
    };

    RisingMarkComponent() = default;
    explicit RisingMarkComponent(Settings settings) : _settings(settings) {}

protected:
    void Start() override;

private:
    Settings _settings;
};

} // namespace Orvelle::Components::Animals
