// The one holder of the advertising service: initialises it, loads the rewarded and interstitial
// placements, shows them and forwards their outcomes to the advertising rules (AdsUtils). The identifiers
// are settings of the object it sits on.
#pragma once

#include "engine/core/Component.h"
#include "engine/services/IAdsListener.h"

#include <functional>
#include <string>

namespace Orvelle::Components::Session
{

class AdsManager : public Engine::Component, public Engine::IAdsListener
{
public:
    // The live instance, or nullptr.
    static AdsManager* Instance();

    // Settings, before the object wakes.
    void SetGameId(std::string gameId) { _gameId = std::move(gameId); }
    void SetTestMode(bool testMode) { _testMode = testMode; }
    void SetPlacements(std::string rewardedId, std::string interstitialId);
    const std::string& RewardedId() const { return _rewardedId; }
    const std::string& InterstitialId() const { return _interstitialId; }

    // Remembers what to run once this advertisement has been watched to the end, and shows it.
    void ShowRewardedAd(std::function<void()> callback);
    void ShowInterstitialAd();

    void OnInitializationComplete() override;
    void OnInitializationFailed(Engine::AdError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, Engine::AdError error,
                          const std::string& message) override;
    void OnShowComplete(const std::string& placement, Engine::AdCompletion state) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _gameId;
    bool _testMode = false;
    std::string _interstitialId = "Interstitial_Android";
    std::string _rewardedId = "Rewarded_Android";
    std::function<void()> _callback;
};

} // namespace Orvelle::Components::Session
