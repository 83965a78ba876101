/*
 * Builds the desktop services on one World and publishes them. Four are added to the world as
 * systems, and Engine::Services is given pointers to this object's own members, so the destructor
 * withdraws them all, in reverse order, before the members die. The World must outlive the
 * Platform. AfterFrame is meant to run once a frame and keeps the stored settings on disk.
 */
#include "app/Platform.h"

#include "engine/core/World.h"
#include "engine/services/PlatformConfig.h"
#include "engine/services/Services.h"
#include "engine/store/StoredSettings.h"

namespace Orvelle::App
{

namespace
{

// The analytics file's name from the configuration; it always lies in the data folder.
std::filesystem::path AnalyticsFile(const Engine::PlatformConfig& config,
                                    const std::filesystem::path& dataFolder)
{
    // Only the last part of the configured path counts: "logs/run.jsonl" gives "run.jsonl".
    std::filesystem::path name =
        std::filesystem::path(config.GetString("/analytics/file", "analytics.jsonl")).filename();
    // A path that ends in a slash has an empty last part, and the dots name folders, not files.
    if (name.empty() || name == "." || name == "..")
        name = "analytics.jsonl";
    return dataFolder / name;
}

uint64_t AnalyticsMaxBytes(const Engine::PlatformConfig& config)
{
    double bytes = config.GetNumber("/analytics/maxBytes",
                                    static_cast<double>(Engine::DesktopAnalytics::DefaultMaxBytes));
    // The range is tested before the cast, since converting a double too large for the integer
    // type is undefined; NaN fails the test as well. 0.5 gives the default, 2048.7 gives 2048.
    return bytes >= 1.0 && bytes < 1e15 ? static_cast<uint64_t>(bytes)
                                        : Engine::DesktopAnalytics::DefaultMaxBytes;
}

} // namespace

Platform::Platform(Engine::World& world, const Engine::PlatformConfig& config,
                   const std::filesystem::path& dataFolder)
    : _world(world), _http(Engine::HttpSettings::From(config.Section("http"))), _physics(world),
      _advertising(Engine::AdsSettings::From(config)),
      _analytics(AnalyticsFile(config, dataFolder), AnalyticsMaxBytes(config)),
      _notificationSink(config.GetString("/notifications/appName", "Orvelle"),
                        config.GetString("/notifications/icon", "")),
      _notifications(&_notificationSink), _store(Engine::StoreSettings::From(config)),
      _adScreen(world, _advertising, HouseAdScreenSettings::From(config)),
      _purchaseDialog(world, AdTexts::ForSystem())
{
    _world.AddSystem(&_http);
    _world.AddSystem(&_advertising);
    _world.AddSystem(&_notifications);
    _world.AddSystem(&_store);
    Engine::Services::SetAdvertising(&_advertising);
    Engine::Services::SetAnalytics(&_analytics);
    Engine::Services::SetAudienceAnalytics(&_analytics);
    Engine::Services::SetSocialSdk(&_analytics);
    Engine::Services::SetNotifications(&_notifications);
    Engine::Services::SetStore(&_store);
    UseDrawnScreens(true);
}

Platform::~Platform()
{
    UseDrawnScreens(false);
    Engine::Services::SetStore(nullptr);
    Engine::Services::SetNotifications(nullptr);
    Engine::Services::SetSocialSdk(nullptr);
    Engine::Services::SetAudienceAnalytics(nullptr);
    Engine::Services::SetAnalytics(nullptr);
    Engine::Services::SetAdvertising(nullptr);
    _world.RemoveSystem(&_store);
    _world.RemoveSystem(&_notifications);
    _world.RemoveSystem(&_advertising);
    _world.RemoveSystem(&_http);
}

void Platform::UseDrawnScreens(bool on)
{
    // What is still open is ended before the presenter and the dialog are taken away below.
    if (!on)
    {
        if (_advertising.Showing())
            _advertising.Close(); // skipped: no one can watch it any more
        _purchaseDialog.Answer(false);
    }
    _advertising.SetPresenter(on ? &_adScreen : nullptr);
    _store.SetDialog(on ? &_purchaseDialog : nullptr);
}

void Platform::AfterFrame(float wallSeconds)
{
    _sinceFlush += wallSeconds;
    const bool paused = _world.Paused();
    // True on the first paused frame alone, so a long pause does not write every frame, though the
    // timer runs on. A pause 20 seconds after the last write saves and restarts the timer, so the
    // next timed write is 30 seconds away.
    const bool justPaused = paused && !_wasPaused;
    _wasPaused = paused;
    if (justPaused || _sinceFlush >= FlushSeconds)
    {
        _sinceFlush = 0.0f;
        Engine::StoredSettings::I().Save();
    }
}

} // namespace Orvelle::App
