// The advertising service on a desktop: the game's own full-window advertisement with a countdown (a setting,
// 5 s by default) and a close control. Closing before the countdown ends reports Skipped, afterwards
// Completed. Settings make loads fail or find no fill, for tests and offline play. Reports are delivered in
// PreFrame.
#pragma once

#include "engine/core/ISystem.h"
#include "engine/services/IAdPresenter.h"
#include "engine/services/IAdvertising.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Orvelle::Engine
{

class PlatformConfig;

struct AdsSettings
{
    enum class Fill
    {
        Fill,     // every load succeeds
        NoFill,   // loads report NoFill
        FailLoad, // loads report LoadFailed
        FailInit  // initialisation fails
    };
    std::string gameId;
    bool testMode = true;
    std::string rewardedPlacement;
    std::string interstitialPlacement;
    float seconds = 5.0f;
    Fill fill = Fill::Fill;
    bool autoClose = false; // close by itself when the countdown ends (tools, the bot)
    // From the "ads" section: gameId, testMode, rewardedPlacement, interstitialPlacement, houseAdSeconds,
    // fill ("fill", "noFill", "failLoad", "failInit"), autoClose.
    static AdsSettings From(const PlatformConfig& config);
};

class HouseAdvertising final : public IAdvertising, public ISystem
{
public:
    explicit HouseAdvertising(AdsSettings settings, IAdPresenter* presenter = nullptr);

    void Initialize(const std::string& gameId, bool testMode, IAdsListener* listener) override;
    bool IsInitialized() const override { return _initialized; }
    void Load(const std::string& placement, IAdsListener* listener = nullptr) override;
    void Show(const std::string& placement, IAdsListener* listener = nullptr) override;
    void RemoveListener(IAdsListener* listener) override;

    void SetPresenter(IAdPresenter* presenter) { _presenter = presenter; }
    const AdsSettings& Settings() const { return _settings; }
    bool Showing() const { return _showing; }

    // The presenter's controls.
    void Close();
    void Click();

    // Counts the advertisement down by dt wall seconds and delivers the reports.
    void Update(float dt);
    void PreFrame(World& world) override;

private:
    using Report = std::function<void(IAdsListener&)>;
    void Queue(IAdsListener* listener, Report report);
    bool Known(const std::string& placement) const;

    AdsSettings _settings;
    IAdPresenter* _presenter;
    bool _initialized = false;
    std::set<std::string> _loaded;
    struct Pending
    {
        IAdsListener* listener;
        Report report;
    };
    std::vector<Pending> _reports;
    bool _showing = false;
    std::string _placement;
    IAdsListener* _showListener = nullptr;
    float _remaining = 0.0f;
    int _lastShown = -1;
};

} // namespace Orvelle::Engine
