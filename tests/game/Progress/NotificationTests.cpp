// Badge counts following a farm's values, and the reminders a pause schedules and a resume cancels, shown
// through the desktop notifications with a recording sink and a clock the test sets.
#include "tests/game/SessionStart/SessionHarness.h"

#include "engine/services/DesktopNotifications.h"
#include "engine/services/Services.h"
#include "game/Components/Session/Notifications/FarmNotifications.h"
#include "game/Components/Session/Notifications/NotificationComponent.h"
#include "game/Components/Session/Save/SaveSession.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Windows/Widgets/NotificatorWidget.h"

namespace SessionTest
{
namespace
{

using Components::Session::Notifications::FarmNotifications;
using Components::Session::Notifications::NotificationComponent;
using Model::Data::TerritoriesType;
using Model::Definitions::Localization::LocalizationManager;

// Row i holds the limit for repository level i + 1: 40 for level 1, 80 for level 2 and so on up to
// 200 for level 5. The volumes in the cases below are chosen around these limits.
std::vector<Model::Definitions::Settings::FarmPartSettings> Chapters()
{
    std::vector<Model::Definitions::Settings::FarmPartSettings> rows(5);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Territory.MaxRepositoryVolume = 40 * static_cast<int>(i + 1);
    return rows;
}

// Puts a repository at (x, 1). Callers give each one its own x so that several can stand on the
// same farm.
void Repository(Model::Models::FarmModel& farm, int x, int level, int volume)
{
    farm.AddTerritory(std::make_shared<Model::Data::TerritoryData>(Model::Data::TerritoryPosition{x, 1},
                                                                   TerritoriesType::Repository, level, volume,
                                                                   0, 0, true, TerritoriesType::Repository));
}

// Up to three things add one each: a collector that is not running, the cave's animal being ready
// (from chapter 3 on) and a full repository. The first case has all three, 1 + 1 + 1 = 3. Full
// means reaching the level's limit, so 79 of 80 does not count and 80 does. A farm in chapter 0 or
// still in its tutorial keeps the starting count of 0.
TEST(FarmNotifications, CountsWhatWaitsOnTheFarmFromItsValues)
{
    struct Case
    {
        const char* name;
        int part, tutorial, collector, diamondTime;
        std::vector<std::pair<int, int>> repositories; // level, volume
        int count;
    };
    const Case cases[] = {
        {"no collector, the cave's animal ready, a full repository", 3, 100, 0, 0, {{1, 40}}, 3},
        {"the same farm in chapter 2: the cave does not count", 2, 100, 0, 0, {{1, 40}}, 2},
        {"a collector running, the cave waiting", 3, 100, 50, 10, {{2, 79}}, 0},
        {"any one full repository counts", 3, 100, 50, 10, {{1, 12}, {2, 80}, {1, 3}}, 1},
        {"a closed farm keeps its count", 0, 100, 0, 0, {{1, 40}}, 0},
        {"before its first tutorial the count stays", 3, 20, 0, 0, {{1, 40}}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Model::Models::FarmModel farm;
        farm.Part.SetValue(c.part);
        farm.Tutorial.SetValue(c.tutorial);
        farm.Collector.SetValue(c.collector);
        farm.DiamondAnimalTime.SetValue(c.diamondTime);
        int x = 0;
        for (auto [level, volume] : c.repositories)
            Repository(farm, x++, level, volume);
        FarmNotifications counts(farm, Chapters());
        // Repositories are counted when this method is called. The collector and the cave need no
        // such call, as the next test shows.
        counts.CalculateRepositoryNotification();
        EXPECT_EQ(counts.GeneralCount.Value(), c.count);
    }
}

// The count changes inside each model call, with no frame or recalculation between. The collector
// running out makes it 1, the cave's timer reaching zero makes it 2, and a refilled collector
// brings it back to 1.
TEST(FarmNotifications, FollowsTheCollectorAndTheCaveAsTheyChange)
{
    Model::Models::FarmModel farm;
    farm.Part.SetValue(4);
    farm.Tutorial.SetValue(100);
    farm.Collector.SetValue(100);
    farm.DiamondAnimalTime.SetValue(5);
    FarmNotifications counts(farm, Chapters());
    EXPECT_EQ(counts.GeneralCount.Value(), 0);
    farm.DecrementCollectorTime(100);
    EXPECT_EQ(counts.GeneralCount.Value(), 1);
    farm.DecrementDiamondAnimalTime(5);
    EXPECT_EQ(counts.GeneralCount.Value(), 2);
    farm.IncrementCollectorTime(3600);
    EXPECT_EQ(counts.GeneralCount.Value(), 1);
    counts.Dispose();
    // The collector runs out again here, which would have raised the count to 2 if it were still
    // subscribed.
    farm.DecrementCollectorTime(3600);
    EXPECT_EQ(counts.GeneralCount.Value(), 1) << "released, it follows nothing";
}

// Records what the desktop would show.
struct RecordingSink : Engine::INotificationSink
{
    bool Show(const Engine::LocalNotification& notification) override
    {
        shown.push_back(notification);
        return true;
    }
    std::vector<Engine::LocalNotification> shown;
};

// Starts sessions offline from a prepared record and puts the desktop notifications on a recording
// sink and a clock the test moves. TearDown removes the notifications from the global services
// before the fixture that owns them is destroyed.
class Reminders : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        settings.offline = true;
        Engine::Services::SetNotifications(&notifications);
        record.User.Id = "reminded-player";
        record.SheepFarm.Type = Model::FarmType::Sheep;
        record.SheepFarm.Part = 1;
        record.SheepFarm.Fair = 1;
        record.SheepFarm.CollectorLevel = 1;
        record.SheepFarm.Tutorial = 100;
        record.ChickenFarm.Type = Model::FarmType::Chicken;
        record.CowFarm.Type = Model::FarmType::Cow;
    }
    void TearDown() override
    {
        Engine::Services::SetNotifications(nullptr);
        // The locale is shared by the whole process and the first test ends in "en", so it is put
        // back for the tests that follow.
        LocalizationManager::I().SetLocale("ru");
        SessionFixture::TearDown();
    }

    int64_t now = 1'800'000'000;
    RecordingSink sink;
    // The sink is declared above because its address is taken here. The clock reads the fixture's
    // "now" on each call, so changing that field is enough to move time.
    Engine::DesktopNotifications notifications{&sink, [this] { return now; }};
    Components::Session::SaveSession record;
};

// While the newcomer reminders apply, the single day reminder stands alone, even with a collector
// running for 900 seconds. Otherwise a universal reminder comes after a day, along with one for
// each collector that has at least 300 seconds left: 300 is announced, 299 and 0 are not. The
// newcomer flag alone does not decide, since the player in chapter 6 still has it and gets the
// universal one.
TEST_F(Reminders, APauseSchedulesTheDayAndTheCollectorsAndAResumeCancelsThem)
{
    struct Due
    {
        std::string title;
        int64_t delay;
    };
    struct Case
    {
        const char* name;
        int part, daily;
        bool newbie;
        int sheepCollector, chickenCollector, cowCollector;
        std::vector<Due> due;
    };
    const Case cases[] = {
        {"a new player", 3, 2, true, 900, 0, 0, {{"notificationTitleNewbie0", 86400}}},
        {"the award cycle of a newcomer", 4, 3, true, 900, 0, 0, {{"notificationTitleNewbie3", 86400}}},
        {"a seasoned player, three collectors",
         6,
         7,
         true,
         0,
         299,
         300,
         {{"notificationTitleCollectorCow", 300}, {"notificationTitleUniversal", 86400}}},
        {"no longer a newcomer",
         5,
         2,
         false,
         600,
         0,
         0,
         {{"notificationTitleCollectorSheep", 600}, {"notificationTitleUniversal", 86400}}},
    };
    for (const char* locale : {"ru", "en"})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(locale) + ": " + c.name);
            LocalizationManager::I().SetLocale(locale);
            Game game;
            Model::GameSession* session = Layouts::Session::SessionLayout::Build(game.world, settings);
            ::Orvelle::Components::Session::SessionStartComponent::Of(*session)->StartOffline(record);
            // The case's values go in after the offline start, because the start fills the models
            // from the record and would overwrite them.
            session->SheepFarm().Part.SetValue(c.part);
            session->SheepFarm().Collector.SetValue(c.sheepCollector);
            session->ChickenFarm().Collector.SetValue(c.chickenCollector);
            session->CowFarm().Collector.SetValue(c.cowCollector);
            session->User().Daily = c.daily;
            session->User().Newbie = c.newbie;
            game.backend.StepFrames(2);

            // Pausing the world is the only trigger used: the session schedules its reminders in
            // response, and the test does not call the scheduling itself.
            game.world.SetPaused(true);
            const auto pending = notifications.Pending();
            ASSERT_EQ(pending.size(), c.due.size());
            // Entries are compared by position, so the expected list is written with the earliest
            // first: the collector's 300 seconds before the day's 86400.
            for (size_t i = 0; i < pending.size(); ++i)
            {
                EXPECT_EQ(pending[i].notification.title, LocalizationManager::I().Localize(c.due[i].title));
                EXPECT_EQ(pending[i].notification.title.find("%%%"), std::string::npos);
                EXPECT_EQ(pending[i].notification.text.find("%%%"), std::string::npos);
                // Reminders keep an absolute time, so the delay is added to the moment of the
                // pause. "now" moves on between cases, which is why no fixed time is expected
                // here.
                EXPECT_EQ(pending[i].dueUnixTime, now + c.due[i].delay);
            }
            game.world.SetPaused(true); // paused again: scheduled afresh, not twice
            EXPECT_EQ(notifications.Pending().size(), c.due.size());

            game.world.SetPaused(false);
            EXPECT_TRUE(notifications.Pending().empty());
            // Two days is past the longest delay of one day, so a reminder that the resume had
            // failed to cancel would be due and would reach the sink.
            now += 2 * 86400;
            notifications.Update();
            EXPECT_TRUE(sink.shown.empty()) << "a running game gets no reminder";
        }
}

// Checks the exact second: nothing is shown at 86399 seconds after the pause, and one reminder at
// 86400. Moving the clock does nothing by itself; Update compares it with the due times.
TEST_F(Reminders, ADueReminderReachesTheDesktopWhileTheGameStaysAway)
{
    Game game;
    Model::GameSession* session = Layouts::Session::SessionLayout::Build(game.world, settings);
    ::Orvelle::Components::Session::SessionStartComponent::Of(*session)->StartOffline(record);
    game.backend.StepFrames(2);
    game.world.SetPaused(true);
    now += 86400 - 1;
    notifications.Update();
    EXPECT_TRUE(sink.shown.empty());
    now += 1;
    notifications.Update();
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].title, LocalizationManager::I().Localize("notificationTitleNewbie0"));
}

TEST_F(Reminders, TheSessionsCountsFollowTheModelsOnceTheGameHasLoaded)
{
    // From chapter 3 the cave counts. The record sets no collector time and no repositories, which
    // leaves exactly two things waiting.
    record.SheepFarm.Part = 3;
    record.SheepFarm.DiamondAnimalTime = 0; // the cave's animal is ready
    Game game;
    Model::GameSession* session = Layouts::Session::SessionLayout::Build(game.world, settings);
    auto* counts = session->GetGameObject()->GetComponent<NotificationComponent>();
    ASSERT_NE(counts, nullptr);
    ::Orvelle::Components::Session::SessionStartComponent::Of(*session)->StartOffline(record);
    // No frame is stepped after the start, so the counts must already exist when StartOffline
    // returns.
    auto* sheep = counts->GeneralCount(Model::FarmType::Sheep);
    ASSERT_NE(sheep, nullptr) << "asked in the frame the game loaded";
    EXPECT_EQ(sheep->Value(), 2) << "no collector running and the cave's animal ready";
    // A badge of the sheep farm and the map's badge (the two farms not shown) bind to the counts.
    auto* badge = game.world.CreateObject("Badge")->AddComponent<UI::Windows::Widgets::NotificatorWidget>(
        UI::Windows::Widgets::NotificatorType::SheepFarm);
    auto* map = game.world.CreateObject("MapBadge")
                    ->AddComponent<UI::Windows::Widgets::NotificatorWidget>(
                        UI::Windows::Widgets::NotificatorType::Map);
    // The badges need these frames to start and bind to the counts before their numbers can be
    // read.
    game.backend.StepFrames(2);
    EXPECT_EQ(badge->Current(), sheep->Value());
    // The map's badge adds up the farms that are not on screen, here the chicken and the cow farm.
    const int others = counts->GeneralCount(Model::FarmType::Chicken)->Value() +
                       counts->GeneralCount(Model::FarmType::Cow)->Value();
    EXPECT_EQ(map->Current(), others);
    // A running collector takes one off the count, 2 to 1, and the badge follows at once without
    // another frame.
    session->SheepFarm().IncrementCollectorTime(600);
    EXPECT_EQ(sheep->Value(), 1);
    EXPECT_EQ(badge->Current(), sheep->Value());
    // A value that matches no farm gives null and not a count of zero, so callers with an
    // unchecked type have to test the result.
    EXPECT_EQ(counts->GeneralCount(static_cast<Model::FarmType>(7)), nullptr);
}

} // namespace
} // namespace SessionTest
