// Draws the desktop's house advertisement: a full-window picture with a countdown and a close control. The
// service tells it what to show; the close and click controls call HouseAdvertising::Close and ::Click.
#pragma once

#include <string>

namespace Orvelle::Engine
{

struct AdView
{
    std::string placement;
    bool rewarded = false;
    int seconds = 0; // length of the countdown
};

class IAdPresenter
{
public:
    virtual ~IAdPresenter() = default;
    virtual void Show(const AdView& view) = 0;
    // Whole seconds left; 0 means the advertisement has been watched to the end.
    virtual void Countdown(int secondsLeft) = 0;
    virtual void Hide() = 0;
};

} // namespace Orvelle::Engine
