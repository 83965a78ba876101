#include "game/Components/Tutorial/TutorialAvailableComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"

namespace Orvelle::Components::Tutorial
{

void TutorialAvailableComponent::SetFarmModel(Model::Models::FarmModel* farm)
{
    _trash.Dispose();
    _farmModel = farm;
    if (!farm)
        return;
    _trash.Retain(farm->Tutorial.SubscribeAndInvoke([this](const int& value, const int&) { Apply(value); }));
}

// Without a farm handed in by the builder, the session's current farm is taken once it has loaded (only
// while the object is active: a hidden object does not update).
void TutorialAvailableComponent::Update()
{
    if (_farmModel)
        return;
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    if (session && session->IsLoad())
        SetFarmModel(session->Farm(session->ActiveFarm()));
}

void TutorialAvailableComponent::Apply(int value)
{
    const bool available = value >= _stepAvailable;
    if (available && !GetGameObject()->ActiveSelf())
        _onAvailableChange.Emit();
    GetGameObject()->SetActive(available);
}

void TutorialAvailableComponent::OnDestroy()
{
    _trash.Dispose();
}

} // namespace Orvelle::Components::Tutorial
