// One second of the free-diamond offer and of each farm's free-money offer, on the session root's object.
#pragma once

#include "engine/core/Component.h"

namespace Orvelle::Model
{
class GameSession;
} // namespace Orvelle::Model

namespace Orvelle::Components::Session
{

class DecrementTimersComponent : public Engine::Component
{
public:
    explicit DecrementTimersComponent(Model::GameSession* gameSession = nullptr) : _gameSession(gameSession)
    {
    }
    void SetGameSession(Model::GameSession* gameSession) { _gameSession = gameSession; }

    void DecrementTimers();

private:
    Model::GameSession* _gameSession;
};

} // namespace Orvelle::Components::Session
