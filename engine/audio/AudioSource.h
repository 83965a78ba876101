// A sound source on an object: a current clip with loop and volume, played and stopped (music, or an effect
// that replaces the one before), and one-shots that play over whatever it is playing.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Orvelle::Engine
{

class AudioSource : public Component
{
public:
    ~AudioSource() override;

    const AudioClip& Clip() const { return _clip; }
    void SetClip(AudioClip clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // 0..1; applies at once to what the source is playing.
    void SetVolume(float volume);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool on) { _playOnAwake = on; }

    // Plays the current clip from the start, replacing what the source played.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Plays a clip once over whatever is playing, at this source's volume times `volumeScale`.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // The channel this source plays its current clip on (-1 before the first Play).
    int Channel() const { return _channel; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioClip _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _playOnAwake = false;
    int _channel = -1;
};

} // namespace Orvelle::Engine
