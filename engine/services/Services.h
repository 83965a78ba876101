// Where the game finds the phone's services. The program installs the desktop implementations at start;
// until then (and in tests that install nothing) calls go to implementations that drop everything.
#pragma once

#include "engine/services/IAnalytics.h"

namespace Orvelle::Engine
{

class Services
{
public:
    static IAnalytics& Analytics();
    // The caller keeps ownership; nullptr restores the dropping implementation.
    static void SetAnalytics(IAnalytics* analytics);
};

} // namespace Orvelle::Engine
