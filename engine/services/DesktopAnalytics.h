// The analytics clients and the social SDK on a desktop: every call becomes one JSON line appended to a file
// in the data folder (mode 0600), which is renamed to "<name>.1" once it would pass the size limit (10 MB).
// Secrets are never written. A file that cannot be written is logged once and the lines are dropped.
#pragma once

#include "engine/services/IAnalytics.h"
#include "engine/services/IAudienceAnalytics.h"
#include "engine/services/ISocialSdk.h"

#include <cstdint>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace Orvelle::Engine
{

class DesktopAnalytics final : public IAnalytics, public IAudienceAnalytics, public ISocialSdk
{
public:
    static constexpr uint64_t DefaultMaxBytes = 10u * 1024u * 1024u;
    explicit DesktopAnalytics(std::filesystem::path file, uint64_t maxBytes = DefaultMaxBytes);
    ~DesktopAnalytics() override;
    DesktopAnalytics(const DesktopAnalytics&) = delete;
    DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;

    // IAnalytics. The API key stays in memory: the file only says whether one was given.
    void Initialize(const std::string& apiKey) override;
    void LogEvent(const std::string& name, const AnalyticsProperties& properties) override;
    void LogRevenue(const RevenueRecord& record) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    // IAudienceAnalytics
    void SetUserId(const std::string& userId) override;
    void SetAppVersion(const std::string& version) override;
    void Initialize(const std::string& appId, const std::string& appSecret) override;
    // ISocialSdk
    bool IsInitialized() const override { return _socialInitialized; }
    void Initialize() override;
    void ActivateApp() override;

    const std::filesystem::path& File() const { return _file; }
    // The events client was started, and with a non-empty key.
    bool AnalyticsInitialized() const { return _analyticsInitialized; }
    bool HasApiKey() const { return _hasApiKey; }

private:
    void Write(const char* client, const char* kind, nlohmann::json fields);
    bool Open();
    std::filesystem::path _file;
    uint64_t _maxBytes;
    uint64_t _size = 0;
    int _fd = -1;
    bool _socialInitialized = false;
    bool _analyticsInitialized = false;
    bool _hasApiKey = false;
};

} // namespace Orvelle::Engine
