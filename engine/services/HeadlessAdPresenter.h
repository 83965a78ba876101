// A house-advertisement presenter without a window (tests, tools): remembers what it was told.
#pragma once

#include "engine/services/IAdPresenter.h"

#include <vector>

namespace Orvelle::Engine
{

class HeadlessAdPresenter final : public IAdPresenter
{
public:
    void Show(const AdView& view) override
    {
        visible = true;
        shown = view;
        ++shows;
        countdowns.clear();
    }
    void Countdown(int secondsLeft) override { countdowns.push_back(secondsLeft); }
    void Hide() override { visible = false; }

    bool visible = false;
    AdView shown;
    int shows = 0;
    std::vector<int> countdowns;
};

} // namespace Orvelle::Engine
