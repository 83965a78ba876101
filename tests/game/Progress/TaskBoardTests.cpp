// The task board on a headless sheep farm: what it shows in each state, taking an award (once, however often
// the control is hit), the list's order and refusals, the help on a tap, and closing the chapter.
#include "tests/game/Territories/FieldFixture.h"

#include "engine/ui/Text.h"
#include "game/Layouts/UI/ProgressLayout.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/UI/Hints/HintsController.h"
#include "game/UI/TaskBoard/TaskBoardAnimationController.h"
#include "game/UI/TaskBoard/TaskBoardTexts.h"
#include "game/UI/TaskBoard/TaskBoardWidget.h"
#include "game/UI/TaskBoard/TaskHelpComponent.h"
#include "game/UI/TaskBoard/TasksListWidget.h"
#include "game/UI/Windows/Progress/FarmProgressWindow.h"
#include "game/UI/Windows/Progress/ProgressItemAnimation.h"
#include "game/Utils/Cameras/InterfaceState.h"
#include "game/Utils/Utility.h"

namespace Orvelle::Tests
{
namespace
{

using Model::Definitions::Localization::LocalizationManager;
using Model::Definitions::Tasks::AwardType;
using Model::Definitions::Tasks::Task;
using Model::Definitions::Tasks::TaskType;
using UI::TaskBoard::TaskBoardAnimationController;
using UI::TaskBoard::TaskBoardState;
using UI::TaskBoard::TaskBoardTexts;
using UI::TaskBoard::TaskBoardWidget;
using UI::TaskBoard::TaskHelpComponent;
using UI::TaskBoard::TasksListWidget;

// Done and taken are stored as given and not worked out from progress and count, so callers must
// pass values that agree, such as 3, 3, true. Type and State are fixed to BuyAnimal and 1, which
// is what the tests later report to complete these tasks.
Task MakeTask(const std::string& id, int progress, int count, bool done, bool taken, int sort = 10,
              int award = 4, AwardType awardType = AwardType::Diamonds)
{
    Task task;
    task.Id = id;
    task.Type = TaskType::BuyAnimal;
    task.State = 1;
    task.Count = count;
    task.Progress = progress;
    task.Done = done;
    task.AwardTaken = taken;
    task.Sort = sort;
    task.Award = award;
    task.AwardType = awardType;
    task.Locale = "task_sheep_buy_animal";
    task.Icon = "tasks/buy_animal";
    return task;
}

// Builds the field with a chosen chapter and task list, and keeps pointers to the board's parts. A
// test adds its cells first, then calls BuildBoard, and only then uses the pointers or the Shown
// and Progress helpers.
class TaskBoard : public FieldWorld
{
protected:
    void SetUp() override
    {
        FieldWorld::SetUp();
        // The locale is fixed because some tests compare whole texts.
        LocalizationManager::I().SetLocale("en");
        Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial = false;
    }
    void BuildBoard(std::vector<Task> tasks, int part = 2)
    {
        // The chapter and its tasks go into the farm before Build, so the board meets them on its
        // first start.
        farm->Part.SetValue(part);
        farm->PartTasks = std::move(tasks);
        Build();
        board = world.FindObjectOfType<TaskBoardWidget>();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->GetGameObject()->Name(), "TaskBoardWidget");
        ASSERT_EQ(board->GetTransform().Parent()->GetGameObject()->Name(), "HUD");
        moves = board->GetComponent<TaskBoardAnimationController>();
        list = world.FindObjectOfType<TasksListWidget>();
        help = board->GetComponent<TaskHelpComponent>();
        // After this wait the board stands still, and a test that looks for movement sees only
        // what it caused itself.
        backend.RunSeconds(1.5); // the first slide in
    }
    // Searches the whole tree below the parent, each child before its own children and one branch
    // at a time. If a name occurs twice, the first in that order wins.
    static Engine::GameObject* Child(Engine::Transform& parent, const std::string& name)
    {
        for (Engine::Transform* child : parent.Children())
        {
            if (child->GetGameObject()->Name() == name)
                return child->GetGameObject();
            if (auto* found = Child(*child, name))
                return found;
        }
        return nullptr;
    }
    // A name that is missing counts as not shown, just like an object that is switched off.
    bool Shown(const std::string& name) const
    {
        Engine::GameObject* found = Child(board->GetTransform(), name);
        return found && found->ActiveInHierarchy();
    }
    // Goes through MainInfo, so a Progress text elsewhere on the board is not picked up. Nothing
    // is checked for null, so the board must have been built.
    std::string Progress() const
    {
        auto* progress = board->GetGameObject()->Find("MainInfo")->GetGameObject()->Find("Progress");
        return progress->GetGameObject()->GetComponent<Engine::Text>()->GetText();
    }

    // These point at objects of the world, not owned here. They are valid until the scene is
    // replaced, and BuildBoard fills them again.
    TaskBoardWidget* board = nullptr;
    TaskBoardAnimationController* moves = nullptr;
    TasksListWidget* list = nullptr;
    TaskHelpComponent* help = nullptr;
};

TEST(TaskBoardTexts, MarkersAndProgressOnTheBoardAndOnACard)
{
    LocalizationManager::I().SetLocale("en");
    Task task = MakeTask("t", 1, 3, false, false);
    task.State = 2;
    // The 2 comes from State and the 3 from Count, so both markers of the localized text are
    // filled.
    EXPECT_EQ(TaskBoardTexts::Title(task), "Buy breed 2 sheep (3)");
    const std::string performed = LocalizationManager::I().Localize("performed");
    EXPECT_EQ(TaskBoardTexts::Progress(task, true), performed + " 1 / 3");
    // A task without a count still needs a readable goal. With the second argument true a Count of
    // 0 is shown as 1, giving 0 / 1, and with false the raw 0 / 0 remains.
    task.Count = 0;
    task.Progress = 0;
    EXPECT_EQ(TaskBoardTexts::Progress(task, true), performed + " 0 / 1");
    EXPECT_EQ(TaskBoardTexts::Progress(task, false), performed + " 0 / 0");
    task.Award = 25000;
    EXPECT_EQ(TaskBoardTexts::Award(task), Utils::Utility::ShortNum(25000));
    // The award type is still the default, Diamonds, so the cow farm plays no part in the icon.
    // Once the type is Coin the farm decides, and the cow farm's icon is 2.
    EXPECT_EQ(TaskBoardTexts::AwardIcon(task, Model::FarmType::Cow), TaskBoardTexts::DiamondIcon);
    task.AwardType = AwardType::Coin;
    EXPECT_EQ(TaskBoardTexts::AwardIcon(task, Model::FarmType::Cow), 2);
}

// What the board shows for each state of the chapter: the five chapters of the definitions make 5 the last.
TEST_F(TaskBoard, EachStateShowsItsControlsAndBouncesWhenSomethingWaits)
{
    // An empty scene. Loading it after each case clears the field, so the next BuildBoard cannot
    // find the board of the case before.
    world.RegisterScene("Away", [](Engine::World&) {});
    // One row of the table: the tasks and chapter to build, then the state, the three controls,
    // the bouncing and the number of done marks expected from them.
    struct Case
    {
        const char* name;
        std::vector<Task> tasks;
        int part;
        TaskBoardState state;
        bool take, donePart, doneFarm, bouncing;
        int marks;
    };
    // The last two rows have the same tasks, and only the chapter, 2 or 5, turns DonePart into
    // DoneFarm. The board bounces in the two rows where the player has something to tap, and a
    // mark appears only for a task that is done and not yet paid.
    const Case cases[] = {
        {"a task in progress",
         {MakeTask("a", 1, 3, false, false), MakeTask("b", 0, 1, false, false)},
         2,
         TaskBoardState::Active,
         false,
         false,
         false,
         false,
         0},
        {"a done task waits for its award",
         {MakeTask("a", 3, 3, true, false), MakeTask("b", 0, 1, false, false)},
         2,
         TaskBoardState::DoneTask,
         true,
         false,
         false,
         true,
         1},
        {"every award taken",
         {MakeTask("a", 3, 3, true, true)},
         2,
         TaskBoardState::DonePart,
         false,
         true,
         false,
         true,
         0},
        {"the farm's last chapter finished",
         {MakeTask("a", 3, 3, true, true)},
         5,
         TaskBoardState::DoneFarm,
         false,
         false,
         true,
         false,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BuildBoard(c.tasks, c.part);
        EXPECT_EQ(board->State(), c.state);
        EXPECT_EQ(Shown("Button"), c.take);
        EXPECT_EQ(Shown("DonePart"), c.donePart);
        EXPECT_EQ(Shown("DoneFarm"), c.doneFarm);
        EXPECT_EQ(moves->Bouncing(), c.bouncing);
        EXPECT_EQ(board->DoneMarks(), c.marks);
        // From here until the next BuildBoard the fixture's pointers are stale and must not be
        // used.
        world.LoadSceneNow("Away");
        backend.StepFrames(1);
    }
}

TEST_F(TaskBoard, ProgressPulsesOnARiseAndTheDoneMarkFliesOnce)
{
    world.RegisterScene("Away", [](Engine::World&) {});
    // Sort 10 puts a before b, so a is the task on the board through the whole test.
    BuildBoard({MakeTask("a", 1, 3, false, false), MakeTask("b", 0, 1, false, false, 20)});
    auto* check = world.FindObjectOfType<Components::Session::CheckTaskComponent>();
    auto* progress = board->GetGameObject()->Find("MainInfo")->GetGameObject()->Find("Progress");
    // Progress goes from 1 to 2 of 3, a rise that does not finish the task.
    check->TryDoneTask(TaskType::BuyAnimal, 1, 1, -1);
    // Short enough to catch the text while it is still swollen. The full second further down lets
    // the pulse end before the next report.
    backend.RunSeconds(0.15);
    EXPECT_GT(progress->LocalScale().x, 1.05f) << "the progress text swells on a rise";
    EXPECT_NE(Progress().find("2 / 3"), std::string::npos);
    backend.RunSeconds(1);
    // The third argument adds to the progress, and the fourth, when it is not -1, gives the
    // progress itself. It is already 2, so nothing rises and the scale must be exactly 1.
    check->TryDoneTask(TaskType::BuyAnimal, 1, 0, 2); // the same progress reported again
    backend.RunSeconds(0.15);
    EXPECT_FLOAT_EQ(progress->LocalScale().x, 1.0f);

    // 2 and 1 make 3, which reaches the count, so the task is done and gets its mark.
    check->TryDoneTask(TaskType::BuyAnimal, 1, 1, -1);
    backend.StepFrames(2);
    EXPECT_EQ(board->State(), TaskBoardState::DoneTask);
    EXPECT_EQ(board->DoneMarks(), 1);
    check->TryDoneTask(TaskType::BuyAnimal, 1, 1, -1);
    board->UpdateState();
    EXPECT_EQ(board->DoneMarks(), 1) << "a done task is marked once";
}

// The board's own method is called directly, with no event system between, so it is the board that
// must refuse the repeated calls. Two done tasks in a row make a wrong second payment visible.
TEST_F(TaskBoard, ADoubleTapTakesTheAwardOnceAndTheNextTaskSlidesIn)
{
    world.RegisterScene("Away", [](Engine::World&) {});
    BuildBoard({MakeTask("a", 1, 1, true, false, 10, 4), MakeTask("b", 1, 1, true, false, 20, 6),
                MakeTask("c", 0, 2, false, false, 30, 100, AwardType::Coin)});
    // A known start makes the sums easy to follow: 10 and 4 give 14 for the first award, and 6
    // more give 20 for the second.
    session->User().Diamonds.SetValue(10);
    ASSERT_EQ(board->Data()->Id, "a");
    board->OnTakeButton();
    board->OnTakeButton(); // the same tap delivered twice
    backend.StepFrames(1);
    board->OnTakeButton(); // and again while the board slides
    // Had a repeated call taken the award of b as well, this would already be 20.
    EXPECT_EQ(session->User().Diamonds.Value(), 14);
    EXPECT_TRUE(farm->PartTasks[0].AwardTaken);
    EXPECT_FALSE(farm->PartTasks[1].AwardTaken) << "the next award waits for its own tap";
    ASSERT_NE(board->Data(), nullptr);
    // The data has changed to b while the slide is still running, so during the slide the board
    // holds a task whose award must not yet be taken.
    EXPECT_EQ(board->Data()->Id, "b");
    EXPECT_TRUE(moves->AnimationIsOn());
    auto* card = world.Find("TaskCard");
    ASSERT_NE(card, nullptr) << "the old task leaves as a card";
    // Long enough for the slide to end. Only then does the card disappear and the button work
    // again.
    backend.RunSeconds(1.6);
    EXPECT_EQ(world.Find("TaskCard"), nullptr);
    EXPECT_FALSE(moves->AnimationIsOn());
    // The count runs over the board's whole life and does not fall when an award is taken: one
    // mark for a and one for b.
    EXPECT_EQ(board->DoneMarks(), 2) << "the next done task gets its own mark, the old one none more";

    board->OnTakeButton();
    backend.RunSeconds(1.6);
    EXPECT_EQ(session->User().Diamonds.Value(), 20);
    // The last task is not done, so the board goes back to Active and its coin award stays unpaid.
    EXPECT_EQ(board->State(), TaskBoardState::Active);
    EXPECT_EQ(board->Data()->Id, "c");
}

// Checks the order first, then opening and the timer, and last the refusal. The current task must
// stay open until that last part, since a waiting award blocks the list.
TEST_F(TaskBoard, TheListSortsOpenTasksFirstAndRefusesWhileAnAwardWaits)
{
    world.RegisterScene("Away", [](Engine::World&) {});
    // Its Sort of 1 is the lowest of all, yet it must come last because it is finished. State 2
    // keeps it apart from the report for State 1 further down.
    Task done = MakeTask("done", 1, 1, true, true, 1);
    done.State = 2;
    BuildBoard({done, MakeTask("late", 0, 1, false, false, 30), MakeTask("early", 0, 1, false, false, 20),
                MakeTask("tie", 0, 1, false, false, 20)});
    // Open tasks go by Sort, 20 before 30. The two with 20 keep the order in which they were
    // given, early before tie.
    EXPECT_EQ(list->ShownIds(), (std::vector<std::string>{"early", "tie", "late", "done"}));
    list->SwitchState();
    backend.RunSeconds(0.8);
    EXPECT_TRUE(list->IsOpen());
    // The extra 0.6 seconds leaves time for the list to roll up after its timer has run out.
    backend.RunSeconds(Layouts::UI::ProgressLayout::ListAutoClose + 0.6);
    EXPECT_FALSE(list->IsOpen()) << "it rolls itself up when its timer runs out";

    auto* check = world.FindObjectOfType<Components::Session::CheckTaskComponent>();
    // The current task, early, needs just one, so this report finishes it and its award begins to
    // wait.
    check->TryDoneTask(TaskType::BuyAnimal, 1, 1, -1);
    backend.StepFrames(1);
    list->SwitchState();
    backend.RunSeconds(0.8);
    EXPECT_FALSE(list->IsOpen()) << "not while the current task waits for its award";
}

// Two kinds of help, one after the other: a hint text when the cell cannot be used yet, and an
// arrow over the cell when it can. The cells are placed before BuildBoard, which builds the field.
TEST_F(TaskBoard, HelpOnATapPointsAtTheCellOrGivesAHint)
{
    world.RegisterScene("Away", [](Engine::World&) {});
    Cell(0, 2, TerritoriesType::Closed, 0, 0, 30); // for sale from chapter 3, still being cleared
    Cell(1, 0, TerritoriesType::Merging, 3);
    Task buy = MakeTask("buy", 0, 1, false, false);
    buy.Type = TaskType::BuyTerritory;
    // Sort 20 puts it behind buy, which has the default 10, so it comes up only when buy is
    // finished.
    Task fair = MakeTask("fair", 0, 1, false, false, 20);
    fair.Type = TaskType::ImproveFair;
    BuildBoard({buy, fair}, 3);
    auto* hints = world.FindObjectOfType<UI::Hints::HintsController>();
    auto* hintText = hints->GetGameObject()->GetComponentInChildren<Engine::Text>(true);

    help->OnTaskBoardClick();
    EXPECT_FALSE(hints->IsHidden());
    // Compared with the localized text of the key, so the wording may change without breaking the
    // test.
    EXPECT_EQ(hintText->GetText(), LocalizationManager::I().Localize("taskHelp_5"))
        << "the plot to buy is still being cleared";

    // The task is finished by writing to the farm directly, which the board does not notice by
    // itself. UpdateState makes it pick fair as the current task, and without that the next click
    // would still help with buy.
    farm->PartTasks[0].Done = true;
    farm->PartTasks[0].AwardTaken = true;
    board->UpdateState();
    help->OnTaskBoardClick();
    auto* pen = At(1, 0);
    EXPECT_TRUE(pen->ArrowShown());
    // The help component keeps the id of the arrow it raised, and it must be the one of this very
    // pen.
    EXPECT_EQ(help->CurrentArrowId(), pen->ArrowId());
}

// Starts in chapter 2 with the only task paid, so the chapter can be closed at once. The plot is
// for sale from chapter 3 and is therefore not offered before that.
TEST_F(TaskBoard, ClosingTheChapterOpensTheChapterWindowAndUnlocksTheNextForests)
{
    world.RegisterScene("Away", [](Engine::World&) {});
    Cell(0, 2, TerritoriesType::Closed, 0, 0); // for sale from chapter 3
    BuildBoard({MakeTask("a", 1, 1, true, true)}, 2);
    EXPECT_EQ(spawner->GetTerritoryForBuy(), nullptr);
    ASSERT_EQ(board->State(), TaskBoardState::DonePart);
    board->OnDonePart();
    board->OnDonePart(); // a second tap closes nothing more
    backend.StepFrames(2);
    // One step from 2. If the second call had counted, this would be 4.
    EXPECT_EQ(farm->Part.Value(), 3);
    EXPECT_FALSE(farm->TakenPartAward());
    EXPECT_EQ(spawner->GetTerritoryForBuy(), At(0, 2));
    EXPECT_NE(world.FindObjectOfType<UI::Windows::Progress::FarmProgressWindow>(), nullptr);
    EXPECT_TRUE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).ProgressAnimation);

    // The track plays, the window closes, the award flies and pays: three diamonds for chapter 3.
    const int diamonds = session->User().Diamonds.Value();
    // Looked up now and kept, since the flight is a separate object from the window and is still
    // used after the window has gone.
    auto* flight = world.FindObjectOfType<UI::Windows::Progress::ProgressItemAnimation>();
    ASSERT_NE(flight, nullptr);
    backend.RunSeconds(9);
    EXPECT_EQ(world.FindObjectOfType<UI::Windows::Progress::FarmProgressWindow>(), nullptr);
    // At nine seconds the award may be in flight or already on show. Either is accepted, so the
    // test does not depend on the exact moment of the change.
    EXPECT_TRUE(flight->AwardShown() || flight->AnimationIsOn());
    EXPECT_TRUE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).ProgressAnimation)
        << "held until the award is taken";
    // No call takes the award in these five seconds, so the flight has to pay by itself and then
    // lower the flag.
    backend.RunSeconds(5);
    EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).ProgressAnimation);
    EXPECT_TRUE(farm->TakenPartAward());
    EXPECT_EQ(session->User().Diamonds.Value(), diamonds + 3);
    flight->GetAward(); // a late tap pays nothing more
    EXPECT_EQ(session->User().Diamonds.Value(), diamonds + 3);
}

// The window is closed two frames after it opens, long before its track has played. The flag
// raised by closing the chapter must still come down, while the award stays pending and is not
// paid by the close.
TEST_F(TaskBoard, AChapterWindowClosedBeforeItsAwardLeavesItPendingAndTheScreenFree)
{
    world.RegisterScene("Away", [](Engine::World&) {});
    BuildBoard({MakeTask("a", 1, 1, true, true)}, 2);
    board->OnDonePart();
    backend.StepFrames(2);
    auto* window = world.FindObjectOfType<UI::Windows::Progress::FarmProgressWindow>();
    ASSERT_NE(window, nullptr);
    window->CloseWindow();
    backend.RunSeconds(1);
    EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).ProgressAnimation);
    EXPECT_FALSE(farm->TakenPartAward());
}

} // namespace
} // namespace Orvelle::Tests
