/*
 * Default answer to an expel request: opens the expel window with the animal's record through the
 * scene's window controller. With no controller in the scene it logs and returns, leaving the
 * animal as it is.
 */
#include "game/Components/Animals/IAnimalScene.h"

#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/Components/FarmSceneContext.h"
#include "game/UI/Windows/ModalController.h"

namespace Orvelle::Components::Animals
{

void IAnimalScene::OpenExpelWindow(Engine::World& world, std::shared_ptr<Model::Data::AnimalData> data)
{
    auto* modals = FarmSceneContext::Of(world).Modals();
    if (!modals)
    {
        Engine::Log::Once("animals.noModalController",
                          "animals: no window controller in the scene, no expel window");
        return;
    }
    modals->OpenModal(UI::Windows::Modals::ExpelWindow, std::move(data));
}

} // namespace Orvelle::Components::Animals
