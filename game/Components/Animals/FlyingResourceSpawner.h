// When a collector empties a full animal, a picture of its produce flies from the animal to the first
// repository with room; with every repository full nothing flies.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace Orvelle::Components::Animals
{

class FlyingResourceSpawner : public Engine::Component
{
public:
    struct Settings
    {
        std::vector<Engine::Sprite> sprites; // sheep farm: one per breed from 1; other farms: [0]
        std::string flyingTemplate;          // a template with a SpriteRenderer
        float duration = 0.3f;
    };

    FlyingResourceSpawner() = default;
    explicit FlyingResourceSpawner(Settings settings) : _settings(std::move(settings)) {}

    // The flight; returns the flying object or nullptr when nothing flies.
    Engine::GameObject* Spawn();

private:
    Settings _settings;
};

} // namespace Orvelle::Components::Animals
