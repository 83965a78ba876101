/*
 * Looks up what a day or a chapter gives as plain kind, count and breed values; nothing is paid
 * here, so asking twice is harmless.
 */
#include "game/UI/Windows/Progress/ProgressAwards.h"

#include <algorithm>

namespace Orvelle::UI::Windows::Progress
{

using Kind = ProgressAward::Kind;

ProgressAward ProgressAwards::Daily(int daily, int sheepFair, int exchange)
{
    // Clamped before the cast, since a negative rate would wrap to a huge unsigned payout.
    const uint64_t rate = static_cast<uint64_t>(std::max(exchange, 0));
    switch (daily)
    {
    case 1:
        return {Kind::Money, 20 * rate, 0};
    case 2:
        return {Kind::Animals, 3, 0};
    case 3:
        return {Kind::CollectorTime, 3600, 0};
    case 4:
        return {Kind::Diamonds, 10, 0};
    case 5:
        // One breed above the fair level, capped: level 4 gives breed 5, level 12 stays at 12.
        return {Kind::Animals, 5, std::min(sheepFair + 1, MaxBreed)};
    case 6:
        return {Kind::Money, 10 * rate, 0};
    case 7:
        return {Kind::Animals, 10, 0};
    default:
        return {};
    }
}

ProgressAward ProgressAwards::Chapter(Model::FarmType farm, int part)
{
    // Has to come before the plain chapter-ten case, which would also match the sheep farm and
    // give animals instead.
    if (part == ChickenPart && farm == Model::FarmType::Sheep)
        return {Kind::ChickenFarm, 0, 0};
    if (part == ChickenPart)
        return {Kind::Animals, 5, 0};
    if (part == HerdPart)
        return {Kind::Animals, 10, 0};
    return {Kind::Diamonds, 3, 0};
}

} // namespace Orvelle::UI::Windows::Progress
