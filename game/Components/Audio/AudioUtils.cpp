/*
 * Keeps volumes as whole steps in the stored settings and turns them into a source's 0 to 1
 * volume. Storing a step does not touch a source: the effects volume is applied when FindSfxSource
 * is next called.
 */
#include "game/Components/Audio/AudioUtils.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"

#include <algorithm>

namespace Orvelle::Components::Audio
{

const char* AudioUtils::SettingsKey(AudioType type)
{
    return type == AudioType::Music ? "Music" : "Sfx";
}

int AudioUtils::StoredVolume(AudioType type)
{
    // A hand-edited settings file may hold anything: keep the step inside the plate's range.
    return std::clamp(Engine::StoredSettings::I().GetInt(SettingsKey(type), MaxVolume), 0, MaxVolume);
}

void AudioUtils::StoreVolume(AudioType type, int step)
{
    Engine::StoredSettings::I().SetInt(SettingsKey(type), std::clamp(step, 0, MaxVolume));
}

Engine::AudioSource* AudioUtils::FindSfxSource(Engine::World& world)
{
    Engine::GameObject* holder = world.FindWithTag(SfxSourceTag);
    Engine::AudioSource* source = holder ? holder->GetComponent<Engine::AudioSource>() : nullptr;
    // Covers both a scene without the tagged object and a tagged object without an AudioSource.
    if (!source)
    {
        Engine::Log::Once("audio:no-sfx-source",
                          "no audio source tagged SfxAudioSource: effects stay silent");
        return nullptr;
    }
    if (!Engine::StoredSettings::I().HasKey(SettingsKey(AudioType::Sfx)))
        StoreVolume(AudioType::Sfx, MaxVolume);
    // The cast comes before the division: step 7 gives 0.7, where whole numbers would give 0 for
    // each step below 10.
    source->SetVolume(static_cast<float>(StoredVolume(AudioType::Sfx)) / MaxVolume);
    return source;
}

} // namespace Orvelle::Components::Audio
