// The social SDK: only initialised and told that the application was activated.
#pragma once

namespace Orvelle::Engine
{

class ISocialSdk
{
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Orvelle::Engine
