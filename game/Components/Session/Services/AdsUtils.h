// The game's rules for advertisements: a rewarded one only while one is ready, its reward only after it was
// watched to the end (with its analytics record first); an interstitial at most once per cooldown and only
// from the sheep farm's fourth chapter on. Program-wide state, not saved: the cooldown starts at 120 s.
#pragma once

#include <functional>
#include <string>

namespace Orvelle::Components::Session
{

class AdsUtils
{
public:
    static constexpr int StartInterstitialTime = 120;
    static constexpr int RewardedInterstitialDelay = 60;
    static constexpr int InterstitialPart = 4;

    // A rewarded advertisement can be offered; widgets hide their advertisement buttons while false.
    static bool ReadyAd;
    // Seconds until an interstitial may be shown (at 0 or below).
    static int InterstitialTime;

    // Shows a rewarded advertisement of analytics type `type`; once watched to the end, logs the "rewarded"
    // revenue record and runs onClose. Nothing at all while no advertisement is ready.
    static void ShowRewarded(const std::string& place, const std::string& type,
                             std::function<void()> onClose);
    // Shows an interstitial when the cooldown is out and the sheep farm is in chapter 4 or later.
    static void TryShowInterstitial(const std::string& place);
    static bool IsRewardedAvailable(const std::string& place);
    // One-second tick.
    static void DecrementInterstitialTime();
    // After any advertisement was shown: a rewarded one pushes the interstitial back a minute, an
    // interstitial restarts the cooldown.
    static void UpdateInterstitial(bool rewarded);
    // Back to the state at start (tests, tools).
    static void Reset();
};

} // namespace Orvelle::Components::Session
