// The analytics client the game reports to: events with properties, revenue records, user properties.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Orvelle::Engine
{

using AnalyticsValue = std::variant<std::string, int64_t, double>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

struct RevenueRecord
{
    std::string productId;
    int quantity = 0;
    double price = 0.0;
    std::string receipt;
    std::string signature;
    std::string revenueType;
    AnalyticsProperties properties;
};

class IAnalytics
{
public:
    virtual ~IAnalytics() = default;
    // Starts the client with the game's API key, once, before the first event. A client that needs no key
    // ignores it.
    virtual void Initialize(const std::string& apiKey) {}
    virtual void LogEvent(const std::string& name, const AnalyticsProperties& properties) = 0;
    virtual void LogRevenue(const RevenueRecord& record) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace Orvelle::Engine
