#include "engine/services/Services.h"

namespace Orvelle::Engine
{

namespace
{
class DroppingAnalytics final : public IAnalytics
{
public:
    void LogEvent(const std::string&, const AnalyticsProperties&) override {}
    void LogRevenue(const RevenueRecord&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};
DroppingAnalytics dropping;
IAnalytics* analytics = &dropping;
} // namespace

IAnalytics& Services::Analytics() { return *analytics; }
void Services::SetAnalytics(IAnalytics* a) { analytics = a ? a : &dropping; }

} // namespace Orvelle::Engine
