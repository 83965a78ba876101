// What the bars and the shop do after a purchase operation answered: the animal put on the field, the task
// progress reported, the message of a full farm. Shared by the buy button and the shop's animal items.
#pragma once

#include "engine/core/Math.h"
#include "game/Model/Models/FarmPurchases.h"

namespace Orvelle::Engine
{
class GameObject;
}
namespace Orvelle::Model
{
class GameSession;
}

namespace Orvelle::UI::Bars
{

class HudServices;

class PurchaseEffects
{
public:
    // Bought: spawns the breed as bought and reports the task. A full farm: the message window with the
    // farm's key ("maxSheepCount"...). Anything else: nothing.
    static void AnimalBought(HudServices* services, Model::GameSession& session,
                             const Model::Models::FarmPurchases::Result& result);
    // Where an interface object's centre is on the screen (flights start there); the screen's centre when it
    // is on no canvas.
    static Engine::Vec2 ScreenPoint(Engine::GameObject* object);
};

} // namespace Orvelle::UI::Bars
