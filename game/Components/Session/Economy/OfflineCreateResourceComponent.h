// Lays the eggs of full chickens on the chicken farm's pastures and ponds while another farm is shown (on the
// chicken field the chickens lay them themselves). A diamond chicken leaves after its third diamond egg.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Model/Data/AnimalData.h"

#include <memory>
#include <vector>

namespace Orvelle::Model
{
class GameSession;
namespace Models
{
class FarmModel;
}
} // namespace Orvelle::Model

namespace Orvelle::Components::Session
{

class OfflineCreateResourceComponent : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* gameSession);

    // One-second tick.
    void TryCreate();
    // Lays the eggs of the full chickens of that farm.
    static void CreateEggs(Model::Models::FarmModel& chickenFarm)
    {
        std::vector<std::shared_ptr<Model::Data::AnimalData>> walk;
        CreateEggs(chickenFarm, walk);
    }
    // The same, walking the hens in the caller's storage, which keeps its room from one call to the next.
    static void CreateEggs(Model::Models::FarmModel& chickenFarm,
                           std::vector<std::shared_ptr<Model::Data::AnimalData>>& walk);

protected:
    void Awake() override;

private:
    Engine::Ref<Model::GameSession> _gameSession;
    // The hens being walked, kept between seconds so a tick allocates nothing.
    std::vector<std::shared_ptr<Model::Data::AnimalData>> _walk;
};

} // namespace Orvelle::Components::Session
