// Finding the shared effects source and reading the stored volumes. Volumes are whole steps from 0 to 10,
// stored under "Sfx" and "Music" (10 when nothing is stored) and applied to a source as step / 10.
#pragma once

#include "game/Components/Audio/AudioType.h"

namespace Orvelle::Engine
{
class AudioSource;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Audio
{

class AudioUtils
{
public:
    static constexpr const char* SfxSourceTag = "SfxAudioSource";
    static constexpr int MaxVolume = 10;

    // The stored-settings key of a kind of sound: "Sfx" or "Music".
    static const char* SettingsKey(AudioType type);
    // The stored step of a kind of sound, clamped to 0..10; 10 when nothing is stored.
    static int StoredVolume(AudioType type);
    static void StoreVolume(AudioType type, int step);

    // The audio source of the object tagged "SfxAudioSource", with the stored effects volume applied; "Sfx"
    // is stored as 10 when it was missing. nullptr (logged once) when the scene has no such source.
    static Engine::AudioSource* FindSfxSource(Engine::World& world);
};

} // namespace Orvelle::Components::Audio
