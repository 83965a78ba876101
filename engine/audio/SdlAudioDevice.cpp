/*
 * Plays clips through SDL_mixer once Open has succeeded; until then Play returns false and the
 * other playback calls do nothing. Play fetches the chunk from the cache that Load fills, settles
 * on a channel, sets its volume and starts it. The set of reserved channels keeps sources and
 * one-shots apart: a one-shot skips each reserved channel even while it is silent.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/render/Assets.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

namespace
{
int MixVolume(float v)
{
    // Rounds to the mixer's integer scale, whose maximum is 128: 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioDevice::~SdlAudioDevice()
{
    // Chunks are loaded only by Play on an open device, so there is nothing to free otherwise.
    if (!_open)
        return;
    Mix_HaltChannel(-1);
    for (auto& [n, c] : _chunks)
        if (c)
            Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
}

bool SdlAudioDevice::Open()
{
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::Line(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        Log::Line(std::string("no sound: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(_channels);
    _open = true;
    return true;
}

int SdlAudioDevice::ReserveChannel()
{
    // Reserved channels are taken from the top, so that one-shots (any free channel) start from the bottom.
    for (int c = _channels - 1; c >= 0; --c)
        if (!_reserved.count(c))
        {
            _reserved.insert(c);
            return c;
        }
    // All channels are reserved. An AudioSource that gets -1 asks again at its next Play.
    return -1;
}

void SdlAudioDevice::ReleaseChannel(int channel)
{
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    _reserved.erase(channel);
}

Mix_Chunk* SdlAudioDevice::Load(const std::string& name)
{
    auto it = _chunks.find(name);
    if (it != _chunks.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    auto path = Assets::Find("audio", name, {".ogg", ".wav"});
    if (path.empty())
        Log::Once("audio:" + name, "sound not found: " + name);
    else if (!(chunk = Mix_LoadWAV(path.c_str())))
        Log::Once("audio:" + name, "sound cannot be read: " + path.string() + ": " + Mix_GetError());
    // A failed load is stored too, as null, so later plays of that name do not search the disk
    // again.
    _chunks.emplace(name, chunk);
    return chunk;
}

bool SdlAudioDevice::Play(const AudioClip& clip, int channel, bool loop, float volume)
{
    if (!_open || !clip)
        return false;
    Mix_Chunk* chunk = Load(clip.name);
    if (!chunk)
        return false;
    if (channel < 0)
    {
        // Any free channel that no source owns.
        for (int c = 0; c < _channels; ++c)
            if (!_reserved.count(c) && !Mix_Playing(c))
            {
                channel = c;
                break;
            }
        if (channel < 0)
            return false; // every channel busy: this effect is dropped
    }
    // A mixer channel keeps its volume from one clip to the next, so it is set for each play,
    // before the sound starts.
    Mix_Volume(channel, MixVolume(volume));
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
}

void SdlAudioDevice::Stop(int channel)
{
    if (_open && channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlAudioDevice::SetVolume(int channel, float volume)
{
    if (_open && channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(int channel) const
{
    return _open && channel >= 0 && Mix_Playing(channel);
}

void SdlAudioDevice::Pause(bool paused)
{
    if (!_open)
        return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace Orvelle::Engine
