// The chapter bar: the farm's chapter number and how many of its tasks are done, with a fill that slides to
// the new share over a moment. It pulses when a task award is taken.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Bars/HudWidget.h"

namespace Orvelle::Engine
{
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Bars
{

class FarmPartWidget : public HudWidget
{
public:
    static constexpr float FillSeconds = 0.3f;
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseSeconds = 0.3f;

    struct Layout
    {
        Engine::Text* currentPart = nullptr;
        Engine::Text* partProgress = nullptr;
        Engine::Image* bar = nullptr;
    };
    void SetLayout(const Layout& layout);

    void PulseAnimation();
    float TargetFill() const { return _target; }

protected:
    void Bind(Model::GameSession& session) override;
    void Update() override;

private:
    void TasksChanged();

    Engine::Ref<Engine::Text> _currentPart;
    Engine::Ref<Engine::Text> _partProgress;
    Engine::Ref<Engine::Image> _bar;
    float _from = 0;
    float _target = 0;
    float _elapsed = FillSeconds;
};

} // namespace Orvelle::UI::Bars
