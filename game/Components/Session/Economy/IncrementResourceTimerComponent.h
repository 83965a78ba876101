// Ages every piece of produce lying on the territories of the three farms by the length of each fixed step.
// The egg catcher takes only pieces older than ten seconds; ages are not saved and restart at 0 on load.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Model/Data/TerritoryData.h"

#include <memory>
#include <vector>

namespace Orvelle::Model
{
class GameSession;
}

namespace Orvelle::Components::Session
{

class IncrementResourceTimerComponent : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* gameSession);

    // Adds seconds to the age of every piece on these territories, collected or not.
    static void UpdateTimer(const std::vector<std::shared_ptr<Model::Data::TerritoryData>>& territories,
                            float seconds);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Model::GameSession> _gameSession;
};

} // namespace Orvelle::Components::Session
