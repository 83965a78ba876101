// The few texts of the house advertisement and the purchase dialog, in Russian and English. They are drawn
// below the game, so they cannot use the game's locale tables: this small table is theirs.
#pragma once

#include <string>

namespace Orvelle::App
{

enum class AdText
{
    AdTag,             // the small "advertisement" mark
    Headline,          // the game's name on the plate
    Tagline,           // what the game is about
    Play,              // the call to action under the picture
    WatchForReward,    // a rewarded advertisement still counting down
    RewardEarned,      // a rewarded advertisement watched to the end
    ThanksForWatching, // any other advertisement watched to the end
    ConfirmTitle,      // the purchase dialog's title
    Buy,
    Cancel,
    Count
};

class AdTexts
{
public:
    // "ru" gives Russian; every other language English.
    explicit AdTexts(const std::string& language);
    // From the system's language.
    static AdTexts ForSystem();

    const char* Get(AdText text) const;
    bool Russian() const { return _russian; }

private:
    bool _russian;
};

} // namespace Orvelle::App
