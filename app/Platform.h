// The desktop platform under the game for one World: the HTTP client, the 2D physics and the desktop forms of
// the phone's services (house advertising, analytics in the data folder, desktop notifications, the store),
// installed at construction and removed again, in reverse order, at destruction, with the drawn house
// advertisement and purchase dialog in front of them. Also keeps the stored settings on disk while the game
// runs: on every pause and every half minute.
#pragma once

#include "app/ads/HouseAdScreen.h"
#include "app/ads/PurchaseDialogScreen.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/DesktopStore.h"
#include "engine/services/HouseAdvertising.h"
#include "engine/services/LibnotifySink.h"

#include <filesystem>

namespace Orvelle::Engine
{
class PlatformConfig;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::App
{

class Platform
{
public:
    // Seconds of wall time between two writes of the stored settings while the game runs.
    static constexpr float FlushSeconds = 30.0f;

    // The services read their settings from config; the analytics file goes into dataFolder.
    Platform(Engine::World& world, const Engine::PlatformConfig& config,
             const std::filesystem::path& dataFolder);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // After every frame: writes the stored settings when the game has just been paused, and every
    // FlushSeconds.
    void AfterFrame(float wallSeconds);

    // The drawn advertisement and purchase dialog are in place unless switched off: a run without drawing
    // (headless) has no one to press their controls, so there advertisements fail to show and purchases are
    // cancelled, unless ads.autoClose or store.autoConfirm answer for the player.
    void UseDrawnScreens(bool on);
    HouseAdScreen& AdScreen() { return _adScreen; }
    PurchaseDialogScreen& PurchaseDialog() { return _purchaseDialog; }

    Engine::HttpClient& Http() { return _http; }
    Engine::PhysicsSystem& Physics() { return _physics; }
    Engine::HouseAdvertising& Advertising() { return _advertising; }
    Engine::DesktopAnalytics& Analytics() { return _analytics; }
    Engine::DesktopNotifications& Notifications() { return _notifications; }
    Engine::DesktopStore& Store() { return _store; }

private:
    Engine::World& _world;
    Engine::HttpClient _http;
    Engine::PhysicsSystem _physics;
    Engine::HouseAdvertising _advertising;
    Engine::DesktopAnalytics _analytics;
    Engine::LibnotifySink _notificationSink;
    Engine::DesktopNotifications _notifications;
    Engine::DesktopStore _store;
    HouseAdScreen _adScreen;
    PurchaseDialogScreen _purchaseDialog;
    float _sinceFlush = 0.0f;
    bool _wasPaused = false;
};

} // namespace Orvelle::App
