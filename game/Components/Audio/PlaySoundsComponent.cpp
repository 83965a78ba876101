/*
 * Looks the id up first and the shared source second, so an unknown id never triggers a scene
 * search.
 */
#include "game/Components/Audio/PlaySoundsComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Components/Audio/AudioUtils.h"

#include <algorithm>

namespace Orvelle::Components::Audio
{

void PlaySoundsComponent::Play(const std::string& id)
{
    auto sound = std::find_if(_sounds.begin(), _sounds.end(), [&](const AudioData& d) { return d.Id == id; });
    if (sound == _sounds.end())
        return;
    // The source is kept between calls, and searched for again while there is none.
    if (!_source)
        _source = AudioUtils::FindSfxSource(GetGameObject()->GetWorld());
    if (_source)
        _source->PlayOneShot(sound->Clip);
}

} // namespace Orvelle::Components::Audio
