// What the daily award and the chapter award give, as plain values the windows pay out: the day of the
// seven-day cycle decides money, animals, collector time or diamonds; the new chapter decides the chicken
// farm, a herd of diamond animals or three diamonds.
#pragma once

#include "game/Model/FarmType.h"
#include "game/UI/Windows/Progress/ProgressAward.h"

namespace Orvelle::UI::Windows::Progress
{

class ProgressAwards
{
public:
    static constexpr int MaxBreed = 12;
    static constexpr int ChickenPart = 10; // the sheep farm's chapter that opens the chicken farm
    static constexpr int HerdPart = 20;

    // daily 1..7; sheepFair: the sheep farm's fair level; exchange: coins per diamond of its chapter.
    static ProgressAward Daily(int daily, int sheepFair, int exchange);
    // farm and its new chapter, right after the chapter closed.
    static ProgressAward Chapter(Model::FarmType farm, int part);
};

} // namespace Orvelle::UI::Windows::Progress
