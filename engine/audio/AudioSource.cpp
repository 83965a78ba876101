/*
 * Turns the calls on one source into calls on the installed audio device, which is looked up
 * afresh each time. The source's own channel is reserved at its first Play, survives Stop and
 * disabling, and is handed back in OnDestroy. One-shots never touch that channel: they pass -1 and
 * let the device pick.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>

namespace Orvelle::Engine
{

namespace
{
std::shared_ptr<IAudioDevice>& Slot()
{
    // Built on first use, so Current() has a recorder to return before a backend installs
    // anything.
    static std::shared_ptr<IAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    return device;
}
} // namespace

IAudioDevice& IAudioDevice::Current()
{
    return *Slot();
}
void IAudioDevice::SetCurrent(std::shared_ptr<IAudioDevice> device)
{
    Slot() = device ? std::move(device) : std::make_shared<RecordingAudioDevice>();
}

AudioSource::~AudioSource() = default;

void AudioSource::Awake()
{
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_channel >= 0)
        IAudioDevice::Current().SetVolume(_channel, _volume);
}

void AudioSource::Play()
{
    if (!_clip)
        return;
    auto& device = IAudioDevice::Current();
    if (_channel < 0)
        _channel = device.ReserveChannel();
    device.Play(_clip, _channel, _loop, _volume);
}

void AudioSource::Stop()
{
    if (_channel >= 0)
        IAudioDevice::Current().Stop(_channel);
}

bool AudioSource::IsPlaying() const
{
    return _channel >= 0 && IAudioDevice::Current().IsPlaying(_channel);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    // A volume of 0.5 with a scale of 3 gives 1.5, which is clamped to 1.
    IAudioDevice::Current().Play(clip, -1, false, std::clamp(_volume * volumeScale, 0.0f, 1.0f));
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnDestroy()
{
    if (_channel >= 0)
        IAudioDevice::Current().ReleaseChannel(_channel);
    _channel = -1;
}

} // namespace Orvelle::Engine
