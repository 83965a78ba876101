// A chicken lays an egg on the pasture or pond it stands on when its gauge is full; a diamond chicken lays
// diamond eggs and leaves after its third. Produce of a chicken elsewhere, or on a cell already holding the
// most eggs, is lost.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace Orvelle::Components::Animals
{

class ControlVolumeComponent;

class ResourceSpawner : public Engine::Component
{
public:
    static constexpr const char* ContainerName = "###RESOURCES###";

    struct Settings
    {
        int volumeForSpawn = 1000;
        int maxResource = 5;
        std::string eggTemplate;
        std::vector<Engine::Sprite> eggSprites; // by breed; the laid egg's picture
    };

    ResourceSpawner() = default;
    explicit ResourceSpawner(Settings settings) : _settings(std::move(settings)) {}

    void TrySpawnEgg(int volume);

protected:
    void Start() override;

private:
    Settings _settings;
    Engine::Ref<ControlVolumeComponent> _controlComponent;
};

} // namespace Orvelle::Components::Animals
