/*
 * Records each accepted Play in a history and, for real channels, as the channel's current clip,
 * which stays until it is replaced, stopped or released.
 */
#include "engine/audio/RecordingAudioDevice.h"

namespace Orvelle::Engine
{

bool RecordingAudioDevice::Play(const AudioClip& clip, int channel, bool loop, float volume)
{
    if (!clip)
        return false;
    Entry e{clip.name, channel, loop, volume};
    _played.push_back(e);
    // One-shots have no channel, so they appear in the history but not in IsPlaying or PlayingOn.
    if (channel >= 0)
    {
        _playing[channel] = e;
        _volumes[channel] = volume;
    }
    return true;
}

void RecordingAudioDevice::SetVolume(int channel, float volume)
{
    // Kept for a silent channel too, until the next Play there sets its own.
    _volumes[channel] = volume;
    if (auto it = _playing.find(channel); it != _playing.end())
        it->second.volume = volume;
}

std::string RecordingAudioDevice::PlayingOn(int channel) const
{
    auto it = _playing.find(channel);
    return it == _playing.end() ? std::string() : it->second.clip;
}

float RecordingAudioDevice::VolumeOf(int channel) const
{
    auto it = _volumes.find(channel);
    return it == _volumes.end() ? 1.0f : it->second;
}

} // namespace Orvelle::Engine
