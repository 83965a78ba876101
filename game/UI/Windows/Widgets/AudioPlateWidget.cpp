/*
 * Shows a stored volume step as lit marks and applies it to an audio source. Start finds the
 * source by the plate's type, and each press changes the stored step and redraws from it. The
 * widget keeps no step of its own, so the marks and the source follow what AudioUtils holds.
 */
#include "game/UI/Windows/Widgets/AudioPlateWidget.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/Components/Audio/AudioUtils.h"
#include "game/Model/GameSession.h"

namespace Orvelle::UI::Windows::Widgets
{

using Components::Audio::AudioType;
using Components::Audio::AudioUtils;

void AudioPlateWidget::SetLayout(std::vector<Engine::Image*> volumeElements, Engine::Color active,
                                 Engine::Color inactive)
{
    _volumeElements.assign(volumeElements.begin(), volumeElements.end());
    _active = active;
    _inactive = inactive;
}

void AudioPlateWidget::Start()
{
    Engine::World& world = GetGameObject()->GetWorld();
    if (_type == AudioType::Music)
    {
        // The music plays on the session root's object, across every scene load.
        if (Model::GameSession* session = Model::GameSession::Find(world))
            _source = session->GetGameObject()->GetComponent<Engine::AudioSource>();
        else if (Engine::GameObject* music = world.FindWithTag(MusicSourceTag))
            _source = music->GetComponent<Engine::AudioSource>();
    }
    else
        _source = AudioUtils::FindSfxSource(world);
    // Comes after the search for the source, so that the stored volume reaches it at start and not
    // only after a press.
    ShowState();
}

void AudioPlateWidget::ShowState()
{
    const int v = AudioUtils::StoredVolume(_type);
    // With v = 3, marks 0, 1 and 2 are lit and the rest take the inactive color.
    for (size_t i = 0; i < _volumeElements.size(); ++i)
        if (Engine::Image* element = _volumeElements[i].Get())
            element->SetColor(static_cast<int>(i) < v ? _active : _inactive);
    // The cast keeps the fraction: step 3 of 10 gives 0.3, where integer division would give 0.
    if (_source)
        _source->SetVolume(static_cast<float>(v) / AudioUtils::MaxVolume);
}

void AudioPlateWidget::OnPlusClick()
{
    const int v = AudioUtils::StoredVolume(_type);
    if (v >= AudioUtils::MaxVolume)
        return;
    AudioUtils::StoreVolume(_type, v + 1);
    ShowState();
}

void AudioPlateWidget::OnMinusClick()
{
    const int v = AudioUtils::StoredVolume(_type);
    // Together with the upper test in OnPlusClick, this keeps presses from storing a step outside
    // 0 to MaxVolume.
    if (v <= 0)
        return;
    AudioUtils::StoreVolume(_type, v - 1);
    ShowState();
}

} // namespace Orvelle::UI::Windows::Widgets
