/*
 * Drives the chapter number, the done/total text and the fill bar from the farm's model. A new
 * chapter and a signal from the task check both end in TasksChanged, which rewrites the text at
 * once but only prepares the slide of the fill. Update then moves the fill a little each frame
 * until FillSeconds have passed.
 */
#include "game/UI/Bars/FarmPartWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/HudServices.h"

#include <algorithm>
#include <string>

namespace Orvelle::UI::Bars
{

void FarmPartWidget::SetLayout(const Layout& layout)
{
    _currentPart = layout.currentPart;
    _partProgress = layout.partProgress;
    _bar = layout.bar;
    if (_bar)
        _bar->SetFillAmount(0);
}

void FarmPartWidget::Bind(Model::GameSession&)
{
    _trash.Retain(Farm()->Part.SubscribeAndInvoke(
        [this](const int& part, const int&)
        {
            if (_currentPart)
                _currentPart->SetText(std::to_string(part));
            TasksChanged();
        }));
    if (Services() && Services()->Tasks())
        _trash.Retain(Services()->Tasks()->Subscribe([this] { TasksChanged(); }));
}

void FarmPartWidget::TasksChanged()
{
    Model::Models::FarmModel* farm = Farm();
    if (!farm)
        return;
    const int done = farm->DonePartTaskCount();
    const int total = static_cast<int>(farm->PartTasks.size());
    if (_partProgress)
        _partProgress->SetText(std::to_string(done) + "/" + std::to_string(total));
    // A slide starts from the fill on screen, so a change in mid-slide carries on without a jump:
    // at 0.3 when the third of four tasks is done, it runs from 0.3 to 0.75.
    _from = _bar ? _bar->FillAmount() : _target;
    _target = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f;
    _elapsed = 0;
}

void FarmPartWidget::Update()
{
    // _elapsed starts out equal to FillSeconds, so nothing slides until TasksChanged sets it to 0.
    if (_elapsed >= FillSeconds)
        return;
    _elapsed += GetGameObject()->GetWorld().DeltaTime();
    const float t = std::min(_elapsed / FillSeconds, 1.0f);
    if (_bar)
        _bar->SetFillAmount(_from + (_target - _from) * t);
}

void FarmPartWidget::PulseAnimation()
{
    Engine::GameObject* self = GetGameObject();
    // The callback runs PulseSeconds later, when the object may be gone; the Ref lets it check
    // first.
    Engine::Ref<Engine::GameObject> ref(self);
    Engine::Tweens::Scale(self, PulseScale, PulseSeconds)
        .OnComplete(
            [ref]
            {
                if (ref)
                    Engine::Tweens::Scale(ref.Get(), 1.0f, PulseSeconds);
            });
}

} // namespace Orvelle::UI::Bars
