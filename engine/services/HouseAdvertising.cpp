/*
 * Runs house advertisements through the steps initialise, load, show and close, with a countdown
 * that decides how the showing is reported. Each step checks its conditions and queues a report
 * for the listener instead of calling it directly; Update advances the countdown and then delivers
 * the queue. A placement must be loaded before each showing, and one advertisement shows at a
 * time. The presenter, by contrast, is called immediately.
 */
#include "engine/services/HouseAdvertising.h"

#include "engine/core/World.h"
#include "engine/services/PlatformConfig.h"
#include "engine/system/Log.h"

#include <cmath>

namespace Orvelle::Engine
{

AdsSettings AdsSettings::From(const PlatformConfig& config)
{
    AdsSettings s;
    s.gameId = config.GetString("/ads/gameId");
    s.testMode = config.GetBool("/ads/testMode", true);
    s.rewardedPlacement = config.GetString("/ads/rewardedPlacement");
    s.interstitialPlacement = config.GetString("/ads/interstitialPlacement");
    double seconds = config.GetNumber("/ads/houseAdSeconds", 5.0);
    // Written as a negated range check so that NaN, which fails both comparisons, is rejected too.
    if (!(seconds >= 0.0 && seconds <= 600.0))
    {
        Log::Once("ads/seconds", "Unusable ads.houseAdSeconds; 5 s kept");
        seconds = 5.0;
    }
    s.seconds = static_cast<float>(seconds);
    // An unknown word is logged and leaves the default, so loads succeed.
    std::string fill = config.GetString("/ads/fill", "fill");
    if (fill == "noFill")
        s.fill = AdsSettings::Fill::NoFill;
    else if (fill == "failLoad")
        s.fill = AdsSettings::Fill::FailLoad;
    else if (fill == "failInit")
        s.fill = AdsSettings::Fill::FailInit;
    else if (fill != "fill")
        Log::Once("ads/fill", "Unknown ads.fill value; every load fills");
    s.autoClose = config.GetBool("/ads/autoClose", false);
    return s;
}

HouseAdvertising::HouseAdvertising(AdsSettings settings, IAdPresenter* presenter)
    : _settings(std::move(settings)), _presenter(presenter)
{
}

// Placements missing from the configuration may be empty strings, so an empty name is refused
// before it could match one of them.
bool HouseAdvertising::Known(const std::string& placement) const
{
    return !placement.empty() &&
           (placement == _settings.rewardedPlacement || placement == _settings.interstitialPlacement);
}

// Callers may pass no listener; the report is then dropped while the action itself still takes
// effect.
void HouseAdvertising::Queue(IAdsListener* listener, Report report)
{
    if (listener)
        _reports.push_back({listener, std::move(report)});
}

void HouseAdvertising::Initialize(const std::string& gameId, bool testMode, IAdsListener* listener)
{
    // A repeated call reports success again, so a second listener also gets its answer.
    if (_initialized)
        return Queue(listener, [](IAdsListener& l) { l.OnInitializationComplete(); });
    if (gameId.empty())
        return Queue(listener, [](IAdsListener& l)
                     { l.OnInitializationFailed(AdError::InvalidArgument, "the game identifier is empty"); });
    if (_settings.fill == AdsSettings::Fill::FailInit)
        return Queue(listener,
                     [](IAdsListener& l) {
                         l.OnInitializationFailed(AdError::InitializationFailed,
                                                  "advertising is switched off in the settings");
                     });
    _initialized = true;
    Queue(listener, [](IAdsListener& l) { l.OnInitializationComplete(); });
}

// The checks run from general to specific, and only the first failure is reported. Loading a
// placement twice leaves one entry in the set, so it still allows just one showing.
void HouseAdvertising::Load(const std::string& placement, IAdsListener* listener)
{
    if (!_initialized)
        return Queue(listener,
                     [placement](IAdsListener& l) {
                         l.OnAdFailedToLoad(placement, AdError::NotInitialized,
                                            "the advertising service is not initialised");
                     });
    if (!Known(placement))
        return Queue(listener, [placement](IAdsListener& l)
                     { l.OnAdFailedToLoad(placement, AdError::InvalidArgument, "unknown placement"); });
    if (_settings.fill == AdsSettings::Fill::NoFill)
        return Queue(listener, [placement](IAdsListener& l)
                     { l.OnAdFailedToLoad(placement, AdError::NoFill, "no advertisement to show"); });
    if (_settings.fill == AdsSettings::Fill::FailLoad)
        return Queue(listener, [placement](IAdsListener& l)
                     { l.OnAdFailedToLoad(placement, AdError::LoadFailed, "loading failed"); });
    _loaded.insert(placement);
    Queue(listener, [placement](IAdsListener& l) { l.OnAdLoaded(placement); });
}

void HouseAdvertising::Show(const std::string& placement, IAdsListener* listener)
{
    // The message is kept as a pointer, not copied, until the report is delivered. That works
    // because the callers below pass string literals.
    auto fail = [&](AdError error, const char* message)
    {
        Queue(listener,
              [placement, error, message](IAdsListener& l) { l.OnShowFailure(placement, error, message); });
    };
    if (!_initialized)
        return fail(AdError::NotInitialized, "the advertising service is not initialised");
    if (_showing)
        return fail(AdError::AlreadyShowing, "another advertisement is showing");
    // Only Load adds to this set, and it accepts known placements only, so Show needs no check of
    // the name itself.
    if (!_loaded.count(placement))
        return fail(AdError::NotReady, "the placement is not loaded");
    // Checked before the placement is taken from the set, so a missing presenter does not use up
    // the loaded advertisement.
    if (!_presenter)
    {
        Log::Once("ads/presenter", "No advertisement presenter is installed; advertisements fail to show");
        return fail(AdError::NoPresenter, "nothing can show the advertisement");
    }
    _loaded.erase(placement); // a shown advertisement must be loaded again
    _showing = true;
    _placement = placement;
    _showListener = listener;
    _remaining = _settings.seconds;
    // Rounded up to whole seconds: a 2.5 s advertisement starts at 3. Remembering the number lets
    // Update tell the presenter only about changes.
    _lastShown = static_cast<int>(std::ceil(_remaining));
    _presenter->Show({placement, placement == _settings.rewardedPlacement, _lastShown});
    _presenter->Countdown(_lastShown);
    Queue(listener, [placement](IAdsListener& l) { l.OnShowStart(placement); });
}

// The placement is copied into the report, because _placement may belong to a later showing by the
// time it is delivered.
void HouseAdvertising::Click()
{
    if (_showing)
        Queue(_showListener, [p = _placement](IAdsListener& l) { l.OnShowClick(p); });
}

void HouseAdvertising::Close()
{
    if (!_showing)
        return;
    _showing = false;
    // The remaining time decides the outcome: closing with 0.1 s left is Skipped, at 0 or below
    // Completed. With a setting of 0 s, closing is Completed from the start.
    AdCompletion state = _remaining <= 0.0f ? AdCompletion::Completed : AdCompletion::Skipped;
    if (_presenter)
        _presenter->Hide();
    Queue(_showListener, [p = _placement, state](IAdsListener& l) { l.OnShowComplete(p, state); });
    _showListener = nullptr;
}

// Entries still in _reports stay in place but lose their listener, and Update passes over them.
// The running advertisement goes on without anyone to report to.
void HouseAdvertising::RemoveListener(IAdsListener* listener)
{
    for (auto& r : _reports)
        if (r.listener == listener)
            r.listener = nullptr;
    if (_showListener == listener)
        _showListener = nullptr;
}

void HouseAdvertising::Update(float dt)
{
    if (_showing && _remaining > 0.0f)
    {
        _remaining -= dt;
        // With 5 s and steps of 0.5, the first step leaves 4.5, still shown as 5, and the second
        // leaves 4.0, shown as 4. Because of the rounding up, 0 appears only once the time has run
        // out, which is also when Close reports Completed.
        int left = _remaining > 0.0f ? static_cast<int>(std::ceil(_remaining)) : 0;
        if (left != _lastShown)
        {
            _lastShown = left;
            if (_presenter)
                _presenter->Countdown(left);
        }
        // Closing before the delivery loop lets the completion report go out in this same Update.
        if (left == 0 && _settings.autoClose)
            Close();
    }
    while (!_reports.empty())
    {
        // A listener may call Load or Show from its report, which adds to _reports. Moving the
        // batch out keeps the iteration valid, and the outer loop continues until no new reports
        // appear.
        auto reports = std::move(_reports);
        _reports.clear();
        for (auto& r : reports)
            if (r.listener)
                r.report(*r.listener);
    }
}

void HouseAdvertising::PreFrame(World& world)
{
    Update(world.UnscaledDeltaTime());
}

} // namespace Orvelle::Engine
