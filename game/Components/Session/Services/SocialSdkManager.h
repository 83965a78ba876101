// Initialises the social SDK before the first frame, or tells it the application was activated when it
// already runs.
#pragma once

#include "engine/core/Component.h"

namespace Orvelle::Components::Session
{

class SocialSdkManager : public Engine::Component
{
protected:
    void Start() override;
};

} // namespace Orvelle::Components::Session
