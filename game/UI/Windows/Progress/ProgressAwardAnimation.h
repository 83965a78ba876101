// The chapter award shown big over the farm: after a short wait its picture pulses three times (its count
// text, when it has one, drifts right and grows meanwhile), then the callback pays the award and the view
// hides.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Orvelle::Engine
{
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Windows::Progress
{

class ProgressAwardAnimation : public Engine::Component
{
public:
    struct Layout
    {
        Engine::Image* image = nullptr;
        Engine::Text* count = nullptr; // may be absent
        float targetScale = 1.25f;
        float delay = 0.5f;
        float stepSeconds = 0.3f;
        int steps = 6;
        float countShift = 50;
        float countScale = 1.2f;
        float countSeconds = 1.5f;
    };

    explicit ProgressAwardAnimation(Layout layout) : _layout(layout) {}

    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void SetCount(int count);
    // Shows the view and starts the pulses.
    void Play();
    // Hides the view without paying.
    void Stop();

private:
    void End();

    Layout _layout;
    std::function<void()> _callback;
    bool _running = false;
};

} // namespace Orvelle::UI::Windows::Progress
