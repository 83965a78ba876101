// Where the game finds the phone's services. The program installs the desktop implementations at start;
// until then (and in tests that install nothing) calls go to implementations that drop everything (the
// dropping advertising service reports nothing, the dropping store sells nothing).
#pragma once

#include "engine/services/IAdvertising.h"
#include "engine/services/IAnalytics.h"
#include "engine/services/IAudienceAnalytics.h"
#include "engine/services/INotifications.h"
#include "engine/services/ISocialSdk.h"
#include "engine/services/IStore.h"

namespace Orvelle::Engine
{

class Services
{
public:
    static IAnalytics& Analytics();
    static IAudienceAnalytics& AudienceAnalytics();
    static ISocialSdk& SocialSdk();
    static IAdvertising& Advertising();
    static INotifications& Notifications();
    static IStore& Store();
    // The caller keeps ownership; nullptr restores the dropping implementation.
    static void SetAnalytics(IAnalytics* analytics);
    static void SetAudienceAnalytics(IAudienceAnalytics* audience);
    static void SetSocialSdk(ISocialSdk* social);
    static void SetAdvertising(IAdvertising* advertising);
    static void SetNotifications(INotifications* notifications);
    static void SetStore(IStore* store);
};

} // namespace Orvelle::Engine
