/*
 * Asks whether to send the selected animal away and does so on confirmation. It removes the animal
 * through its field object when there is one, otherwise straight from the farm, then clears the
 * selection and closes.
 */
#include "game/UI/Windows/Field/ExpelWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/Field/FieldWindowContext.h"

namespace Orvelle::UI::Windows
{

void ExpelWindow::Initialize()
{
    // The title is the same for every farm; the question names the animal.
    SetHeader(Localize("expelTitle"));
    if (auto* text = _question.Get())
        text->SetText(Localize("expel" + std::string(Model::FarmTypeName(FarmType()))));
}

void ExpelWindow::OnExcludeAnimal()
{
    auto* session = Session();
    if (!BeginAction() || !session || !session->SelectedAnimal)
        return;
    const auto animal = session->SelectedAnimal;
    Engine::World& world = GetGameObject()->GetWorld();
    Engine::GameObject* object = nullptr;
    auto* spawner = Context().animals.Get();
    if (spawner)
        object = spawner->GetAnimal(*animal);
    // The object leaves the spawner's list before it is destroyed, so the list keeps no pointer to
    // it.
    if (object)
    {
        spawner->RemoveFromList(object);
        world.Destroy(object);
    }
    else if (auto* farm = Farm())
        farm->RemoveAnimal(animal);
    // The local copy above keeps the animal alive until here, after which nothing should still
    // treat it as selected.
    session->SelectedAnimal = nullptr;
    MarkActed();
    Finish();
}

} // namespace Orvelle::UI::Windows
