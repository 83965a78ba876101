/*
 * Turns the result of an animal purchase into what the player sees, and finds screen positions for
 * effects. AnimalBought sends a full farm to the message window and a success to the spawner and
 * the task check. Each service is tested on its own, so a missing one doesn't stop the others.
 */
#include "game/UI/Bars/PurchaseEffects.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/HudServices.h"
#include "game/UI/Windows/ModalController.h"

#include <string>

namespace Orvelle::UI::Bars
{

using Model::Definitions::Tasks::TaskType;
using Status = Model::Models::FarmPurchases::Status;

void PurchaseEffects::AnimalBought(HudServices* services, Model::GameSession& session,
                                   const Model::Models::FarmPurchases::Result& result)
{
    if (!services)
        return;
    if (result.status == Status::MaxAnimals)
    {
        if (auto* modals = services->Modals())
            modals->OpenModal(Windows::Modals::MessageWindow,
                              "max" + std::string(Model::FarmTypeName(session.ActiveFarm())) + "Count");
        return;
    }
    // Any other failed result ends here without a message.
    if (!result.Bought())
        return;
    if (auto* spawner = services->Spawner())
        spawner->Spawn(result.breed, true);
    if (auto* tasks = services->Tasks())
        tasks->TryDoneTask(TaskType::BuyAnimal, result.breed, 1, -1);
}

Engine::Vec2 PurchaseEffects::ScreenPoint(Engine::GameObject* object)
{
    auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
    Engine::Transform* t = object ? &object->GetTransform() : nullptr;
    // Climbs from the object itself through its parents and stops at the nearest one with a
    // Canvas, or at null past the root.
    while (t && !t->GetGameObject()->GetComponent<Engine::Canvas>())
        t = t->Parent();
    auto* canvas = t ? t->GetGameObject()->GetComponent<Engine::Canvas>() : nullptr;
    if (!rect || !canvas)
        return canvas ? canvas->CanvasToScreenPoint({0, 0}) : Engine::Vec2{};
    Engine::Vec2 corners[4];
    rect->CanvasCorners(corners);
    // Averaging two opposite corners gives the centre whatever the pivot: (10, 20) and (30, 60)
    // give (20, 40).
    return canvas->CanvasToScreenPoint((corners[0] + corners[2]) * 0.5f);
}

} // namespace Orvelle::UI::Bars
