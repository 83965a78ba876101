// The second analytics client: it only learns the user's identifier and the application version, then starts
// with its application identifier and secret.
#pragma once

#include <string>

namespace Orvelle::Engine
{

class IAudienceAnalytics
{
public:
    virtual ~IAudienceAnalytics() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetAppVersion(const std::string& version) = 0;
    virtual void Initialize(const std::string& appId, const std::string& appSecret) = 0;
};

} // namespace Orvelle::Engine
