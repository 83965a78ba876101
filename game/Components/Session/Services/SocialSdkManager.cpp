/*
 * On start, asks the shared SDK service whether it is initialised and sends exactly one of two
 * calls.
 */
#include "game/Components/Session/Services/SocialSdkManager.h"

#include "engine/services/Services.h"

namespace Orvelle::Components::Session
{

void SocialSdkManager::Start()
{
    auto& sdk = Engine::Services::SocialSdk();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Initialize();
}

} // namespace Orvelle::Components::Session
