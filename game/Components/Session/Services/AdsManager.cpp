/*
 * Links the game to the advertising service and turns the service's reports into game state.
 * Waking starts initialisation with this object as listener; once that is reported complete, both
 * placements are loaded. A show ends in OnShowComplete, which runs the waiting reward callback and
 * lets AdsUtils adjust the interstitial cooldown. Load reports for the rewarded placement drive
 * AdsUtils::ReadyAd. The identifiers must be set before the object wakes.
 */
#include "game/Components/Session/Services/AdsManager.h"

#include "engine/services/Services.h"
#include "engine/system/Log.h"
#include "game/Components/Session/Services/AdsUtils.h"

namespace Orvelle::Components::Session
{

namespace
{
AdsManager* instance = nullptr;

const char* ErrorName(Engine::AdError error)
{
    switch (error)
    {
    case Engine::AdError::NotInitialized:
        return "NotInitialized";
    case Engine::AdError::InitializationFailed:
        return "InitializationFailed";
    case Engine::AdError::InvalidArgument:
        return "InvalidArgument";
    case Engine::AdError::NoFill:
        return "NoFill";
    case Engine::AdError::LoadFailed:
        return "LoadFailed";
    case Engine::AdError::NotReady:
        return "NotReady";
    case Engine::AdError::AlreadyShowing:
        return "AlreadyShowing";
    case Engine::AdError::NoPresenter:
        return "NoPresenter";
    }
    // Reached only by a value outside the listed cases. With no default label, compilers can warn
    // when a new enumerator has no name here.
    return "Unknown";
}
} // namespace

// Null before a manager wakes and after it is destroyed, so callers check the result.
AdsManager* AdsManager::Instance()
{
    return instance;
}

void AdsManager::SetPlacements(std::string rewardedId, std::string interstitialId)
{
    _rewardedId = std::move(rewardedId);
    _interstitialId = std::move(interstitialId);
}

void AdsManager::Awake()
{
    Engine::Services::Advertising().Initialize(_gameId, _testMode, this);
    // The manager that wakes last becomes the instance.
    instance = this;
}

void AdsManager::OnDestroy()
{
    Engine::Services::Advertising().RemoveListener(this);
    // If a newer manager has already taken over, destroying the older one must not clear the
    // pointer to it.
    if (instance == this)
        instance = nullptr;
}

void AdsManager::ShowRewardedAd(std::function<void()> callback)
{
    // Stored before Show, so it is in place however soon the outcome is reported. There is one
    // slot: a new call replaces a callback still waiting.
    _callback = std::move(callback);
    Engine::Services::Advertising().Show(_rewardedId, this);
}

void AdsManager::ShowInterstitialAd()
{
    Engine::Services::Advertising().Show(_interstitialId, this);
}

void AdsManager::OnInitializationComplete()
{
    Engine::Log::Line("advertising initialised");
    Engine::Services::Advertising().Load(_rewardedId, this);
    Engine::Services::Advertising().Load(_interstitialId, this);
}

void AdsManager::OnInitializationFailed(Engine::AdError error, const std::string& message)
{
    Engine::Log::Line(std::string("advertising failed to initialise: ") + ErrorName(error) + " - " + message);
}

void AdsManager::OnAdLoaded(const std::string& placement)
{
    // Interstitial loads leave the flag alone, since it speaks for rewarded advertisements only.
    if (placement == _rewardedId)
        AdsUtils::ReadyAd = true;
}

void AdsManager::OnAdFailedToLoad(const std::string& placement, Engine::AdError, const std::string&)
{
    if (placement == _rewardedId)
        AdsUtils::ReadyAd = false;
}

void AdsManager::OnShowComplete(const std::string& placement, Engine::AdCompletion state)
{
    const bool rewarded = placement == _rewardedId;
    // The reward needs both conditions: the rewarded placement, and an advertisement watched to
    // its end.
    if (state == Engine::AdCompletion::Completed && rewarded)
    {
        Engine::Services::Advertising().Load(_rewardedId);
        // The callback may start another advertisement: take it out first.
        auto callback = std::move(_callback);
        // A moved-from std::function may still hold something, so it is emptied explicitly;
        // otherwise a later completion could run an old reward again.
        _callback = nullptr;
        if (callback)
            callback();
    }
    else
    {
        Engine::Services::Advertising().Load(_interstitialId, this);
    }
    // Comes after the reward callback, which therefore still sees the cooldown as it was before
    // this advertisement.
    AdsUtils::UpdateInterstitial(rewarded);
}

} // namespace Orvelle::Components::Session
