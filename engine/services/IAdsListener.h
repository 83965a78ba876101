// The reports of the advertising service: initialisation, loading and showing of placements. They arrive on
// the main loop, never inside the call that caused them.
#pragma once

#include <string>

namespace Orvelle::Engine
{

enum class AdCompletion
{
    Completed, // watched to the end
    Skipped,   // closed early
};

enum class AdError
{
    NotInitialized,
    InitializationFailed,
    InvalidArgument,
    NoFill,
    LoadFailed,
    NotReady,
    AlreadyShowing,
    NoPresenter
};

class IAdsListener
{
public:
    virtual ~IAdsListener() = default;
    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(AdError error, const std::string& message) {}
    virtual void OnAdLoaded(const std::string& placement) {}
    virtual void OnAdFailedToLoad(const std::string& placement, AdError error, const std::string& message) {}
    virtual void OnShowFailure(const std::string& placement, AdError error, const std::string& message) {}
    virtual void OnShowStart(const std::string& placement) {}
    virtual void OnShowClick(const std::string& placement) {}
    virtual void OnShowComplete(const std::string& placement, AdCompletion state) {}
};

} // namespace Orvelle::Engine
