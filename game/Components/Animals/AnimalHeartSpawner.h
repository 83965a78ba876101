// Marks over random animals of the farm scene: now and then the active feed boost's multiplier, and, while
// the farm's grass and water balance is short, a grass or water mark.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Utils/Cooldown.h"

#include <string>
#include <vector>

namespace Orvelle::Components::Session
{
class FarmBalance;
}
namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::Components::Animals
{

class AnimalSpawner;

class AnimalHeartSpawner : public Engine::Component
{
public:
    struct Settings
    {
        float heartCooldown = 7.0f;
        float balanceCooldown = 5.0f;
        Engine::Ref<AnimalSpawner> spawner;
        std::string grassMark;
        std::string waterMark;
        std::vector<std::string> multiplies; // x2, x3, x4
    };

    AnimalHeartSpawner() = default;
    explicit AnimalHeartSpawner(Settings settings) : _settings(std::move(settings)) {}

    // One of each, now (the cooldowns call these).
    bool ShowBoostMark();
    bool ShowShortageMark();

protected:
    void Start() override;
    void Update() override;

private:
    bool ShowOverRandomAnimal(const std::string& mark);
    void TakeFarm();

    Settings _settings;
    Utils::Cooldown _heartCooldown;
    Utils::Cooldown _balanceCooldown;
    Session::FarmBalance* _farmBalance = nullptr;
    Model::Models::FarmModel* _farmModel = nullptr;
    // The herd a mark is shown over, kept so picking an animal allocates nothing.
    std::vector<Engine::GameObject*> _herd;
};

} // namespace Orvelle::Components::Animals
