/*
 * Finds the shared effects source on the first Play and reuses it.
 */
#include "game/Components/Audio/PlaySfxSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Components/Audio/AudioUtils.h"

namespace Orvelle::Components::Audio
{

void PlaySfxSound::Start()
{
    if (_playOnStart)
        Play();
}

void PlaySfxSound::Play()
{
    if (!_source)
        _source = AudioUtils::FindSfxSource(GetGameObject()->GetWorld());
    // Without a source or a clip the call does nothing, so layouts may leave the clip unset.
    if (_source && _clip)
        _source->PlayOneShot(_clip);
}

} // namespace Orvelle::Components::Audio
