/*
 * A routine started with the component alternates a wait with PlayOne, which checks the farm
 * afresh each time, so a first animal is heard from the next turn on.
 */
#include "game/Components/Audio/PlayFarmSfxComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "game/Components/Audio/AudioUtils.h"
#include "game/Model/GameSession.h"

namespace Orvelle::Components::Audio
{

void PlayFarmSfxComponent::Start()
{
    // A farm given through SetFarmModel before the start takes precedence over the session's.
    if (!_farmModel)
        if (Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld()))
            _farmModel = session->Farm(session->ActiveFarm());
    _routine = StartRoutine(PlayLoop());
}

void PlayFarmSfxComponent::OnDestroy()
{
    // PlayLoop has no end of its own, so it is stopped here.
    StopRoutine(_routine);
}

Engine::Routine PlayFarmSfxComponent::PlayLoop()
{
    while (true)
    {
        co_await Engine::Wait(_delay);
        PlayOne();
    }
}

void PlayFarmSfxComponent::PlayOne()
{
    if (!_farmModel || _farmModel->AnimalCount() == 0 || _clips.empty())
        return;
    // Looked up on first need and kept; a failed search is repeated at the next turn.
    if (!_source)
        _source = AudioUtils::FindSfxSource(GetGameObject()->GetWorld());
    if (!_source)
        return;
    // Three clips give the bounds 0 and 3; the index relies on the upper one being excluded.
    _source->SetClip(_clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_clips.size())))]);
    _source->Play();
}

} // namespace Orvelle::Components::Audio
