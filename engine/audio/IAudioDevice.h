// Where sounds go: the SDL mixer on a desktop, a recorder without one (headless runs and tests, which can
// read what would have played). Channels: each audio source owns one for its current clip; one-shot effects
// take any free channel. Volumes run from 0 to 1.
#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Orvelle::Engine
{

class IAudioDevice
{
public:
    virtual ~IAudioDevice() = default;
    // A channel of its own for an audio source.
    virtual int ReserveChannel() = 0;
    virtual void ReleaseChannel(int channel) = 0;
    // Plays on the channel (replacing what it plays); channel -1 = any free channel. False when the clip
    // cannot be played (missing file: logged once).
    virtual bool Play(const AudioClip& clip, int channel, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    // Everything stops while the application is paused.
    virtual void Pause(bool paused) = 0;

    // The device sources use; a recorder until a backend installs another.
    static IAudioDevice& Current();
    static void SetCurrent(std::shared_ptr<IAudioDevice> device);
};

} // namespace Orvelle::Engine
