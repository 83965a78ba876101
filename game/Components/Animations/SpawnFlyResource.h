// Spawns its template once, at its own position, into the scene's holder of spawned objects when it is
// created.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Orvelle::Components::Animations
{

class SpawnFlyResource : public Engine::Component
{
public:
    explicit SpawnFlyResource(std::string templateName) : _template(std::move(templateName)) {}

protected:
    void Awake() override;

private:
    std::string _template;
};

} // namespace Orvelle::Components::Animations
