// The farm's ambient animal sounds: every `_delay` seconds, while the farm has at least one animal, one of
// the farm's sounds chosen at random becomes the effects source's current sound and plays, replacing what
// the source was playing. The first one comes `_delay` seconds after the farm scene starts.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Orvelle::Engine
{
class AudioSource;
}

namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::Components::Audio
{

class PlayFarmSfxComponent : public Engine::Component
{
public:
    static constexpr float DefaultDelay = 15.0f;

    PlayFarmSfxComponent(std::vector<Engine::AudioClip> clips = {}, float delay = DefaultDelay)
        : _clips(std::move(clips)), _delay(delay)
    {
    }

    // The farm to listen to; without one the current farm of the session is taken at start.
    void SetFarmModel(Model::Models::FarmModel* farm) { _farmModel = farm; }
    float Delay() const { return _delay; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine PlayLoop();
    void PlayOne();

    std::vector<Engine::AudioClip> _clips;
    float _delay = DefaultDelay;
    Engine::Ref<Engine::AudioSource> _source;
    Engine::RoutineHandle _routine;
    Model::Models::FarmModel* _farmModel = nullptr;
};

} // namespace Orvelle::Components::Audio
