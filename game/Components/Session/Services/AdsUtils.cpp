/*
 * Decides when advertisements may be shown, and passes permitted requests to AdsManager. The
 * answers come back through shared static state: AdsManager sets ReadyAd as loads succeed or fail,
 * and calls UpdateInterstitial after a show. DecrementInterstitialTime has to be called once a
 * second for the cooldown to run out.
 */
#include "game/Components/Session/Services/AdsUtils.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/Components/Session/Services/AdsManager.h"
#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

bool AdsUtils::ReadyAd = true;
int AdsUtils::InterstitialTime = AdsUtils::StartInterstitialTime;

void AdsUtils::Reset()
{
    ReadyAd = true;
    InterstitialTime = StartInterstitialTime;
}

void AdsUtils::ShowRewarded(const std::string& /*place*/, const std::string& type,
                            std::function<void()> onClose)
{
    if (!ReadyAd)
        return;
    AdsManager* manager = AdsManager::Instance();
    if (!manager)
        return;
    manager->ShowRewardedAd(
        [type, onClose = std::move(onClose)]
        {
            Engine::RevenueRecord record;
            record.productId = type;
            record.quantity = 0;
            record.price = 0.0;
            record.revenueType = "rewarded";
            record.properties = {{"screen", type}};
            Engine::Services::Analytics().LogRevenue(record);
            if (onClose)
                onClose();
        });
}

void AdsUtils::TryShowInterstitial(const std::string& /*place*/)
{
    // HasCurrent is tested before Current is used further down, so a call made without a world
    // ends here.
    if (InterstitialTime > 0 || !Engine::World::HasCurrent())
        return;
    const Model::GameSession* session = Model::GameSession::Find(Engine::World::Current());
    // With InterstitialPart at 4, chapter 3 returns and chapter 4 goes on. The sheep farm counts
    // even while another farm is active.
    if (!session || session->SheepFarm().Part.Value() < InterstitialPart)
        return;
    // The cooldown is not restarted here but in UpdateInterstitial, once the show has been
    // reported.
    if (AdsManager* manager = AdsManager::Instance())
        manager->ShowInterstitialAd();
}

bool AdsUtils::IsRewardedAvailable(const std::string& /*place*/)
{
    return ReadyAd;
}

void AdsUtils::DecrementInterstitialTime()
{
    if (InterstitialTime > 0)
        --InterstitialTime;
}

void AdsUtils::UpdateInterstitial(bool rewarded)
{
    // A rewarded show adds to what is left: 45 becomes 105, and 0 becomes 60. An interstitial sets
    // 120 whatever was left.
    if (rewarded)
        InterstitialTime += RewardedInterstitialDelay;
    else
        InterstitialTime = StartInterstitialTime;
}

} // namespace Orvelle::Components::Session
