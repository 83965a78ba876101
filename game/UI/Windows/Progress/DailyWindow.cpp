/*
 * Fills the cards, stars and bar from the session and pays the daily award. Initialize() finds the
 * session and the spawners, then draws; Update() compares the session's two day counters with
 * those last drawn and redraws on a change. The counters are separate: Daily selects the card and
 * the award, CurrentDay the star and the bar. Stars pay through a callback once their animation
 * ends, while the award is paid only by TakeAward().
 */
#include "game/UI/Windows/Progress/DailyWindow.h"
#include "game/Components/Session/SessionStartComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animations/FlyingType.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/Progress/DailyAwardWidget.h"
#include "game/UI/Windows/Progress/DailyStarWidget.h"
#include "game/Utils/Utility.h"

#include <algorithm>

namespace Orvelle::UI::Windows::Progress
{

using Kind = ProgressAward::Kind;

// Appends to the lists, so a second call would add to the parts already there and not replace
// them.
void DailyWindow::SetParts(std::vector<DailyAwardWidget*> widgets, std::vector<DailyStarWidget*> stars,
                           Engine::Image* progressBar)
{
    for (auto* w : widgets)
        _widgets.emplace_back(w);
    for (auto* s : stars)
        _stars.emplace_back(s);
    _progressBar = progressBar;
}

void DailyWindow::Initialize()
{
    Resolve();
    Draw();
}

// Can be called repeatedly: once a session is held it returns at once, and until then each call
// searches again for all three objects.
void DailyWindow::Resolve()
{
    if (_gameSession)
        return;
    Engine::World& world = GetGameObject()->GetWorld();
    _gameSession = Model::GameSession::Find(world);
    _animalSpawner = world.FindObjectOfType<Components::Animals::AnimalSpawner>();
    _flights = world.FindObjectOfType<Components::Resources::FlyingResourcesSpawner>();
}

// Draw() stores both counters, so a change causes one redraw and not one per frame.
void DailyWindow::Update()
{
    Model::GameSession* session = _gameSession.Get();
    if (session && (session->User().Daily != _shownDaily || session->User().CurrentDay != _shownDay))
        Draw();
}

std::string DailyWindow::CountText(const ProgressAward& award)
{
    switch (award.kind)
    {
    case Kind::Money:
        return Utils::Utility::ShortNum(award.count);
    case Kind::CollectorTime:
        // Whole hours only, as the division drops the rest: 7200 seconds gives 2 and 5400 gives 1.
        return std::to_string(award.count / 3600) +
               Model::Definitions::Localization::LocalizationManager::I().Localize("shortHours");
    // Animals and diamonds are shown as a plain count, such as "x3".
    default:
        return "x" + std::to_string(award.count);
    }
}

void DailyWindow::Draw()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    const auto& user = session->User();
    // Both start at -1 and are recorded before drawing, so Update() compares against what is on
    // screen.
    _shownDaily = user.Daily;
    _shownDay = user.CurrentDay;
    const auto& sheep = session->SheepFarm();
    const auto* row = Model::Definitions::DefsFacade::I().PartRow(Model::FarmType::Sheep, sheep.Part.Value());
    for (auto& widget : _widgets)
        if (auto* w = widget.Get())
        {
            // Uses the same inputs as TodaysAward(), the sheep farm's fair level and the exchange
            // of its current part, so the card agrees with the payout. Without a row for the part
            // the exchange counts as 0. Change both places together.
            const ProgressAward award =
                ProgressAwards::Daily(w->Day(), sheep.Fair.Value(), row ? row->Exchange : 0);
            w->SetCount(CountText(award));
            w->Show(user.Daily);
        }
    for (auto& star : _stars)
        if (auto* s = star.Get())
            s->Show(user.CurrentDay, [this](DailyStarWidget& paid) { PayStar(paid); });
    // Day 12 of 30 fills 0.4 of the bar, and day 45 is clamped to a full one. The cast comes
    // before the division, which would otherwise be done in whole numbers.
    if (auto* bar = _progressBar.Get())
        bar->SetFillAmount(static_cast<float>(std::clamp(user.CurrentDay, 0, TrackDays)) / TrackDays);
}

void DailyWindow::PayStar(DailyStarWidget& star)
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    // A star pays once: showing the window again on the same day only shows it spent.
    auto& stored = Engine::StoredSettings::I();
    // Only the last paid day is stored. After star 5 pays, opening the window again on day 5 plays
    // the animation but returns here; star 6 then overwrites the 5.
    if (stored.GetInt(StarPaidKey, 0) == star.Day())
        return;
    stored.SetInt(StarPaidKey, star.Day());
    session->User().IncrementDiamonds(star.Award(), Model::Models::HardIncomePlace::daily_award_day);
    if (auto* flights = _flights.Get())
    {
        Engine::Vec2 at = star.GetTransform().Position();
        // The flight starts from a screen point, so a position inside a canvas is converted first.
        if (auto* canvas = star.GetGameObject()->GetComponentInParent<Engine::Canvas>())
            at = canvas->CanvasToScreenPoint(at);
        // The full award is already credited above; only the number handed to the flight is
        // capped, so an award of 5 sends 3.
        flights->CollectDiamonds(at, std::min(star.Award(), 3));
    }
}

// Only computes and changes nothing. Without a session the result is an empty award of kind
// Nothing.
ProgressAward DailyWindow::TodaysAward() const
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return {};
    const auto& sheep = session->SheepFarm();
    const auto* row = Model::Definitions::DefsFacade::I().PartRow(Model::FarmType::Sheep, sheep.Part.Value());
    return ProgressAwards::Daily(session->User().Daily, sheep.Fair.Value(), row ? row->Exchange : 0);
}

void DailyWindow::TakeAward()
{
    Resolve(); // a tap in the window's first frame comes before it started
    Model::GameSession* session = _gameSession.Get();
    // The window goes at once; a second tap in the same frame pays nothing.
    if (_closing)
        return;
    _closing = true;
    // Closing comes before the checks below, so the window goes even when there is no session or
    // the award was already taken. Later lines still read this object's transform and rely on it
    // lasting through the call.
    CloseWithoutAnimation();
    if (!session || session->User().TakenDailyAward)
        return;
    // Marked before paying, so a second call that gets this far finds the day already taken.
    session->User().TakenDailyAward = true;
    const ProgressAward award = TodaysAward();
    auto* flights = _flights.Get();
    auto* canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>();
    const Engine::Vec2 from =
        canvas ? canvas->CanvasToScreenPoint(GetTransform().Position()) : Engine::Vec2{};
    switch (award.kind)
    {
    case Kind::Money:
        session->SheepFarm().IncrementMoney(award.count, Model::Models::SoftIncomePlace::daily_award);
        // The coins go to the sheep farm, but the flight's look follows the active farm. The cast
        // relies on the farm type and FlyingType using matching numbers.
        if (flights)
            flights->CollectMoney(from,
                                  static_cast<Components::Animations::FlyingType>(session->ActiveFarm()));
        break;
    case Kind::Animals:
        if (auto* spawner = _animalSpawner.Get())
            spawner->SpawnMany(award.breed, static_cast<int>(award.count));
        break;
    case Kind::CollectorTime:
        session->SheepFarm().IncrementCollectorTime(static_cast<int>(award.count));
        break;
    case Kind::Diamonds:
        session->User().IncrementDiamonds(static_cast<int>(award.count),
                                          Model::Models::HardIncomePlace::daily_award);
        if (flights)
            flights->CollectDiamonds(from, 3);
        break;
    default:
        break;
    }
    // Saved only after the award is in the models, so the save includes it.
    if (auto* network = ::Orvelle::Components::Session::SessionStartComponent::NetworkOf(session))
    {
        network->TakeNewbieReward();
        network->SaveData();
    }
    if (auto* start = ::Orvelle::Components::Session::SessionStartComponent::Of(*session))
        start->ShowInterstitialWithDelay(AdPlace);
}

} // namespace Orvelle::UI::Windows::Progress
