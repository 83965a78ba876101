// Tasks and chapters on a headless farm scene: matching, the current task's order, awards and closing a
// chapter.
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Session/Economy/TaskIntervalComponent.h"
#include "game/Model/GameSession.h"
#include "tests/game/Economy/EconomyFixture.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

namespace Orvelle::Tests
{
namespace
{

using namespace Components::Session;
using Model::FarmType;
using Model::Definitions::Tasks::AwardType;
using Model::Definitions::Tasks::Task;
using Model::Definitions::Tasks::TaskType;

// Runs the task components against a real session object in a headless world and checks how tasks
// progress, pay out and give way to the next chapter. The fixture installs the definitions and
// this recorder before it creates the session, and a test then calls Scene to fill the active
// farm's task list and get the component that checks it. Reports change the tasks inside the farm
// model, so the tests read results there and not from the component. The recorder keeps what is
// logged in call order, which lets the chapter test look at the event afterwards.
class RecordingAnalytics final : public Engine::IAnalytics
{
public:
    void LogEvent(const std::string& name, const Engine::AnalyticsProperties& properties) override
    {
        events.emplace_back(name, properties);
    }
    void LogRevenue(const Engine::RevenueRecord& record) override { revenues.push_back(record); }
    void SetUserProperty(const std::string&, const std::string&) override {}

    std::vector<std::pair<std::string, Engine::AnalyticsProperties>> events;
    std::vector<Engine::RevenueRecord> revenues;
};

// Fields not passed in, such as the award and the done flags, keep the defaults of Task; tests
// that need them set them afterwards.
Task MakeTask(const std::string& id, TaskType type, int state, int count, int sort = 10)
{
    Task task;
    task.Id = id;
    task.Type = type;
    task.State = state;
    task.Count = count;
    task.Sort = sort;
    return task;
}

// A session object that never reaches the server (its models are the defaults, edited by the test) and a
// farm scene object with the task check.
class Tasks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::Quiet(true);
        auto json = EconomyDefs{}.Json();
        nlohmann::json chapter = {{"Tasks", {{{"Id", "next"}, {"Type", 1}, {"Count", 1}}}}};
        // Four equal chapters, so that closing chapter 3 finds a fourth with the single task
        // "next" in it.
        json["Tasks"] = {{"SheepTasks", {chapter, chapter, chapter, chapter}},
                         {"ChickenTasks", {chapter, chapter, chapter, chapter}}};
        EconomyDefs::Install(json);
        Engine::Services::SetAnalytics(&analytics);
        session = world.CreateObject("Session")->AddComponent<Model::GameSession>();
    }
    void TearDown() override
    {
        // The service holds a plain pointer to a member of this fixture, so it is cleared before
        // that member is destroyed.
        Engine::Services::SetAnalytics(nullptr);
        Engine::Log::Quiet(false);
    }
    // The farm is made active and given its tasks before the component is created, so the
    // component never meets a half-prepared farm. The world owns the returned component.
    CheckTaskComponent* Scene(FarmType farm, std::vector<Task> tasks)
    {
        session->SetActiveFarm(farm);
        Model::Models::FarmModel& model = *session->Farm(farm);
        model.Part.SetValue(1);
        model.PartTasks = std::move(tasks);
        return world.CreateObject("Farm")->AddComponent<CheckTaskComponent>();
    }

    // Members are destroyed in reverse order, so this one outlives the world and the session in
    // it.
    DefsReset reset;
    RecordingAnalytics analytics;
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Model::GameSession* session = nullptr;
};

TEST_F(Tasks, ReportsCountOnlyForTheMatchingTypeAndState)
{
    auto* check = Scene(FarmType::Sheep, {MakeTask("buy", TaskType::BuyAnimal, 3, 2),
                                          MakeTask("collector", TaskType::TakeCollector, 0, 10)});
    auto& tasks = session->SheepFarm().PartTasks;
    int changes = 0;
    auto handle = check->Subscribe([&] { ++changes; });
    EXPECT_EQ(changes, 1); // called once at once

    // Right type but state 2 instead of 3, so nothing is counted.
    check->TryDoneTask(TaskType::BuyAnimal, 2, 1, -1);
    EXPECT_EQ(tasks[0].Progress, 0);
    check->TryDoneTask(TaskType::BuyAnimal, 3, 1, -1);
    check->TryDoneTask(TaskType::BuyAnimal, 3, 1, -1);
    EXPECT_TRUE(tasks[0].Done);
    // The task is already done at 2 of 2, and a further report must not push its progress past the
    // count.
    check->TryDoneTask(TaskType::BuyAnimal, 3, 1, -1);
    EXPECT_EQ(tasks[0].Progress, 2);

    check->TryDoneTask(TaskType::TakeCollector, 0, 5, -1);
    EXPECT_FALSE(tasks[1].Done);
    check->TryDoneTask(TaskType::TakeCollector, 0, 5, -1);
    EXPECT_TRUE(tasks[1].Done);
    // One call on subscribing, two for the purchases that counted and two for the collector
    // reports. The report with the wrong state and the one for the finished task notify nobody.
    EXPECT_EQ(changes, 5);
    handle->Dispose();
    check->TryDoneTask(TaskType::TakeCollector, 0, 5, -1);
    EXPECT_EQ(changes, 5);
}

TEST_F(Tasks, MoneyTaskFollowsTheMoneyUntilItIsFirstReached)
{
    Scene(FarmType::Sheep, {MakeTask("money", TaskType::CollectMoney, 0, 1000)});
    auto* interval = world.CreateObject("Interval")->AddComponent<TaskIntervalComponent>();
    auto& farm = session->SheepFarm();
    auto& task = farm.PartTasks[0];

    // Until the task is done its progress copies the money, downwards too: 400, then 300. At 1200
    // it is done and frozen, so spending down to 10 changes nothing. The progress is not cut to
    // the 1000 asked for.
    for (const auto& [money, progress, done] : {std::tuple{400u, 400, false}, std::tuple{300u, 300, false},
                                                std::tuple{1200u, 1200, true}, std::tuple{10u, 1200, true}})
    {
        farm.Money.SetValue(money);
        interval->Check();
        EXPECT_EQ(task.Progress, progress) << money;
        EXPECT_EQ(task.Done, done) << money;
    }
    // The money has 64 bits and the progress 32. Two to the power of 40 has only zeros in its low
    // 32 bits, so a plain cast would report 0 instead of a huge sum.
    farm.Money.SetValue(uint64_t{1} << 40);
    // A fresh task is needed, because the finished one no longer follows the money.
    farm.PartTasks[0] = MakeTask("money", TaskType::CollectMoney, 0, 1000);
    interval->Check();
    EXPECT_EQ(farm.PartTasks[0].Progress, INT32_MAX); // larger money reports as the largest count
}

TEST_F(Tasks, AllTwelveBreedsOnTheFarmMakeTheAnimalTaskDone)
{
    // A count of 99 and reports of 0 rule out finishing by number, so only the set of breeds 1 to
    // 12 can complete the task.
    auto* check = Scene(FarmType::Sheep, {MakeTask("herd", TaskType::AnimalOnFarm, 0, 99)});
    auto& farm = session->SheepFarm();
    for (int breed = 1; breed <= 11; ++breed)
        AddAnimal(farm, std::to_string(breed), breed);
    check->TryDoneTask(TaskType::AnimalOnFarm, 0, 0, -1);
    EXPECT_FALSE(farm.PartTasks[0].Done);
    AddAnimal(farm, "12", 12);
    check->TryDoneTask(TaskType::AnimalOnFarm, 0, 0, -1);
    EXPECT_TRUE(farm.PartTasks[0].Done);
}

TEST_F(Tasks, CurrentTaskShowsAnAwardFirstThenTheSmallestSort)
{
    Task a = MakeTask("A", TaskType::BuyAnimal, 1, 1, 0);
    // It has the smallest Sort of all, but a task whose award is taken must no longer be shown.
    a.Done = a.AwardTaken = true;
    Task b = MakeTask("B", TaskType::BuyAnimal, 2, 1, 5);
    b.Done = true;
    b.Award = 7;
    b.AwardType = AwardType::Diamonds;
    Task c = MakeTask("C", TaskType::BuyAnimal, 3, 1, 1);
    Task d = MakeTask("D", TaskType::BuyAnimal, 4, 1, 1);
    auto* check = Scene(FarmType::Sheep, {a, b, c, d});

    ASSERT_NE(check->GetCurrentTask(), nullptr);
    // B has the larger Sort, 5 against 1, and still comes first because its award is waiting.
    EXPECT_EQ(check->GetCurrentTask()->Id, "B");
    auto& tasks = session->SheepFarm().PartTasks;
    check->TakeAward(tasks[1]);
    check->TakeAward(tasks[1]);
    EXPECT_EQ(session->User().Diamonds.Value(), 7); // paid once
    EXPECT_EQ(check->GetCurrentTask()->Id, "C");    // equal Sort: the earlier in the chapter

    for (auto& task : tasks)
        task.Done = task.AwardTaken = true;
    // With everything done and paid there is no current task, so callers must be ready for null.
    EXPECT_EQ(check->GetCurrentTask(), nullptr);
}

TEST_F(Tasks, DonePartReportsTheChapterAndOpensTheNextWithFreshTasks)
{
    auto* check = Scene(FarmType::Chicken, {MakeTask("old", TaskType::BuyAnimal, 1, 1)});
    auto& farm = session->ChickenFarm();
    // Scene sets chapter 1; this moves the farm to 3 so that there is still a chapter after it.
    farm.Part.SetValue(3);

    check->DonePart();

    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].first, "chapter_done");
    // The event carries the chapter just closed, 3, and not the 4 that the farm shows afterwards.
    // The lookup throws if the key is spelled differently.
    EXPECT_EQ(std::get<int64_t>(analytics.events[0].second.at("capter")), 3);
    EXPECT_EQ(std::get<int64_t>(analytics.events[0].second.at("farm_id")), 1);
    EXPECT_EQ(farm.Part.Value(), 4);
    // The new chapter's list replaces the old one, so the unfinished task "old" is gone and not
    // carried over.
    ASSERT_EQ(farm.PartTasks.size(), 1u);
    EXPECT_EQ(farm.PartTasks[0].Id, "next");
    EXPECT_EQ(farm.PartTasks[0].Progress, 0);
    EXPECT_TRUE(check->CheckLastPart() == false);
}

} // namespace
} // namespace Orvelle::Tests
