// The advertising service: initialise with the game's identifier, load a placement, show a loaded one. Each
// call reports to the listener it was given (none = no reports). A listener that goes away calls
// RemoveListener first.
#pragma once

#include "engine/services/IAdsListener.h"

#include <string>

namespace Orvelle::Engine
{

class IAdvertising
{
public:
    virtual ~IAdvertising() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, IAdsListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placement, IAdsListener* listener = nullptr) = 0;
    virtual void Show(const std::string& placement, IAdsListener* listener = nullptr) = 0;
    virtual void RemoveListener(IAdsListener* listener) = 0;
};

} // namespace Orvelle::Engine
