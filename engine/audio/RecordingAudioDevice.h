// The audio device of headless runs: plays nothing, keeps a list of what would have played, with channel,
// loop and volume, so tests can check sounds without a sound card.
#pragma once

#include "engine/audio/IAudioDevice.h"

#include <map>
#include <string>
#include <vector>

namespace Orvelle::Engine
{

class RecordingAudioDevice : public IAudioDevice
{
public:
    struct Entry
    {
        std::string clip;
        int channel = -1; // -1: a one-shot on a free channel
        bool loop = false;
        float volume = 1.0f;
    };

    int ReserveChannel() override { return _nextChannel++; }
    void ReleaseChannel(int channel) override { _playing.erase(channel); }
    bool Play(const AudioClip& clip, int channel, bool loop, float volume) override;
    void Stop(int channel) override { _playing.erase(channel); }
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override { return _playing.count(channel) != 0; }
    void Pause(bool paused) override { _paused = paused; }

    const std::vector<Entry>& Played() const { return _played; }
    // The clip a channel plays now ("" = none) and its volume.
    std::string PlayingOn(int channel) const;
    float VolumeOf(int channel) const;
    bool Paused() const { return _paused; }
    void Clear() { _played.clear(); }

private:
    std::vector<Entry> _played;
    std::map<int, Entry> _playing;
    std::map<int, float> _volumes;
    int _nextChannel = 0;
    bool _paused = false;
};

} // namespace Orvelle::Engine
