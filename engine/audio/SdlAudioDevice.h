// The audio device on SDL2_mixer: 44.1 kHz stereo, 32 mixing channels, clips from data/audio (WAV or OGG)
// loaded once and kept. Open() fails cleanly (no sound card, CI): the caller keeps the recorder then.
#pragma once

#include "engine/audio/IAudioDevice.h"

#include <map>
#include <set>
#include <string>

struct Mix_Chunk;

namespace Orvelle::Engine
{

class SdlAudioDevice : public IAudioDevice
{
public:
    ~SdlAudioDevice() override;
    bool Open();

    int ReserveChannel() override;
    void ReleaseChannel(int channel) override;
    bool Play(const AudioClip& clip, int channel, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;
    void Pause(bool paused) override;

private:
    Mix_Chunk* Load(const std::string& name);
    bool _open = false;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::set<int> _reserved;
    int _channels = 32;
};

} // namespace Orvelle::Engine
