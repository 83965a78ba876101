// The volume plate of the settings window: a row of step marks (the first v of them lit) between a minus
// and a plus button, for the music or the effects. Each press stores the new step under "Music" or "Sfx"
// and applies step / 10 to the source at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Components/Audio/AudioType.h"

#include <vector>

namespace Orvelle::Engine
{
class AudioSource;
class Image;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Windows::Widgets
{

class AudioPlateWidget : public Engine::Component
{
public:
    // The tag of a music source in scenes that run without a session (the interface preview).
    static constexpr const char* MusicSourceTag = "MusicAudioSource";

    explicit AudioPlateWidget(Components::Audio::AudioType type = Components::Audio::AudioType::Sfx)
        : _type(type)
    {
    }
    void SetLayout(std::vector<Engine::Image*> volumeElements, Engine::Color active, Engine::Color inactive);

    void OnPlusClick();
    void OnMinusClick();
    Components::Audio::AudioType Type() const { return _type; }
    Engine::AudioSource* Source() const { return _source.Get(); }

protected:
    void Start() override;

private:
    void ShowState();

    Components::Audio::AudioType _type;
    std::vector<Engine::Ref<Engine::Image>> _volumeElements;
    Engine::Color _active;
    Engine::Color _inactive;
    Engine::Ref<Engine::AudioSource> _source;
};

} // namespace Orvelle::UI::Windows::Widgets
