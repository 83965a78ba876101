// A star of the thirty-day diamond track: its day as text; a star of a day gone by shows its spent picture,
// the star of the current day plays its award (it grows and fades, a diamond appears, the diamonds fly to the
// counter), a star still ahead keeps its glow turning.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Orvelle::Engine
{
class GameObject;
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Windows::Progress
{

class DailyStarWidget : public Engine::Component
{
public:
    enum class Look
    {
        Ahead,
        Paying,
        Spent,
    };

    struct Layout
    {
        int day = 1;
        int award = 1; // diamonds
        Engine::Image* glow = nullptr;
        Engine::Image* star = nullptr;
        Engine::Text* count = nullptr;
        Engine::Image* inactive = nullptr; // the spent picture
        Engine::Image* diamond = nullptr;
        float glowTurnSeconds = 12.0f;
        float growScale = 1.6f;
        float growSeconds = 1.0f;
        float diamondDelay = 0.5f;
    };

    explicit DailyStarWidget(Layout layout) : _layout(layout) {}

    // pay runs once the star of the current day has played its award, with the star's award.
    void Show(int currentDay, std::function<void(DailyStarWidget&)> pay);
    Look Shown() const { return _look; }
    int Day() const { return _layout.day; }
    int Award() const { return _layout.award; }

private:
    void Spent();

    Layout _layout;
    Look _look = Look::Ahead;
};

} // namespace Orvelle::UI::Windows::Progress
