// The field's windows as a player meets them: a returning player's sheep farm with the real session and the
// game server inside the process, taps on the cells and presses on the windows' buttons through the event
// system, and what they bought or sold read back from the server after a restart.
#include "tests/game/SessionStart/SessionHarness.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/IAdsListener.h"
#include "engine/services/IAdvertising.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Economy/CheckResourceComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Components/Tutorial/ITutorialHooks.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Layouts/UI/UiLayouts.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FieldPurchases.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Utility.h"

#include <functional>
#include <memory>
#include <sstream>

namespace SessionTest
{
namespace
{

using Components::Session::ResourceType;
using Components::Session::Economy::CheckOutcome;
using Components::Session::Economy::CheckResourceComponent;
using Engine::GameObject;
using Engine::Vec2;
using Layouts::Session::SessionLayout;
using Model::GameSession;
using Model::Data::TerritoriesType;
using Model::Data::TerritoryData;
using Model::Models::FieldPurchases;

// Walks the farm's territories and returns the first cell at this position, sharing ownership with
// the model, so a change made through the result is a change to the farm itself. A position the
// farm does not have gives nullptr.
std::shared_ptr<TerritoryData> CellAt(Model::Models::FarmModel& farm, int x, int y)
{
    for (const auto& cell : farm.Territories())
        if (cell->Position().X == x && cell->Position().Y == y)
            return cell;
    return nullptr;
}

// One run of the game: the session with its embedded server, the farm scenes and the windows, physics and
// pointer input as the desktop program has them.
struct GameRun
{
    // Declaration order matters in this block: the physics and the world raycaster are constructed
    // from game.world, so game has to come first. Members are destroyed in reverse, which also
    // keeps the world alive until everything built on it is gone.
    Game game;
    Engine::PhysicsSystem physics{game.world};
    Engine::UISystem ui;
    Engine::EventSystem events;
    Engine::WorldRaycaster worldRaycaster{game.world};
    // Not owned here. It is filled in at the end of the constructor, so the methods below can rely
    // on it.
    GameSession* session = nullptr;

    explicit GameRun(const Layouts::Session::SessionSettings& settings)
    {
        // Both raycasters feed one event system, so a tap at a screen point can land on a window's
        // button or on a cell of the field behind it, as it would for a player.
        events.AddRaycaster(&ui);
        events.AddRaycaster(&worldRaycaster);
        game.world.AddSystem(&ui);
        game.world.AddSystem(&events);
        // The farm scenes and the window layouts are registered before the session is built, so
        // they are already known to the world when the session begins to load.
        Layouts::Farm::RegisterFarmScenes(game.world);
        Layouts::UI::UiLayouts::Register(game.world, "https://orvelle.example/privacy");
        session = SessionLayout::Build(game.world, settings);
    }
    ~GameRun()
    {
        // The world holds plain pointers to these two members. They are taken out here because the
        // members are destroyed right after this body, while the world lives on until game goes.
        game.world.RemoveSystem(&events);
        game.world.RemoveSystem(&ui);
    }

    // Runs frames until the session has left Starting, then tells a loaded session from a failed
    // one. False means a timeout, a failed start, a field without its grid or a session that did
    // not settle; the tests print FailureText() beside it.
    bool Start()
    {
        // Leaving Starting is not yet success, because a failed start leaves it too. That is why
        // the state is compared again below.
        if (!game.StepUntil([this] { return session->State() != GameSession::StartState::Starting; }))
            return false;
        if (session->State() != GameSession::StartState::Loaded)
            return false;
        // A few frames for the loaded scene to come up, since Grid() can only find a spawner that
        // already exists in the world.
        game.backend.StepFrames(3);
        return Grid() != nullptr && game.Settle();
    }
    // Sends the farm to the server and waits for the traffic to end. Settling alone would not show
    // that the save arrived, so the count of failed requests must be zero as well; the checks
    // after a restart depend on this.
    bool Save()
    {
        ::Orvelle::Components::Session::SessionStartComponent::Of(*session)->Network()->SaveData();
        return game.Settle() && ::Orvelle::Components::Session::SessionStartComponent::Of(*session)
                                        ->Network()
                                        ->FailedCount() == 0;
    }

    Model::Models::FarmModel& Farm() const { return session->SheepFarm(); }
    Components::Territories::TerritorySpawner* Grid() const
    {
        return game.world.FindObjectOfType<Components::Territories::TerritorySpawner>();
    }
    UI::Windows::ModalController* Modals() const
    {
        return game.world.FindObjectOfType<UI::Windows::ModalController>();
    }
    // Made anew on every call from the current farm and user. A price belongs to the level and
    // chapter at that moment, so a test reads it before the press that raises the level.
    FieldPurchases Purchases() const { return FieldPurchases::For(Farm(), session->User()); }

    // The finger goes down in one frame and up in a later one, as in a real tap. Press() below
    // differs: it queues both for the same frame.
    void TapAt(Vec2 screen)
    {
        events.QueuePointer(Engine::EventSystem::Action::Down, screen, 0, true);
        game.backend.Step();
        events.QueuePointer(Engine::EventSystem::Action::Up, screen, 0, true);
        game.backend.StepFrames(2);
    }
    // A tap on a cell of the field, then time for the window's opening transition.
    void TapCell(int x, int y)
    {
        // An ASSERT in a helper returns from the helper and not from the test. The test therefore
        // goes on after a failed tap, and checks for the window it expects by itself.
        auto cell = CellAt(Farm(), x, y);
        ASSERT_NE(cell, nullptr);
        auto* territory = Grid()->GetTerritoryFromData(*cell);
        ASSERT_NE(territory, nullptr);
        // The cell's world position is projected through the main camera, so the tap takes the
        // whole path from pointer to raycaster to cell and no window is opened by a direct call.
        TapAt(Engine::Camera::Main()->WorldToScreenPoint(
            territory->GetGameObject()->GetTransform().Position()));
        game.backend.StepFrames(30);
    }

    // The window on screen under the window canvas, by name, or nullptr.
    GameObject* Window(const std::string& name) const
    {
        // Windows are direct children of the canvas with this tag, so deeper objects of the same
        // name are not mistaken for one. Whether the window is active is not looked at: nullptr
        // means that it has left the canvas, and a window still closing is found.
        GameObject* canvas = game.world.FindWithTag("ModalUICanvas");
        if (!canvas)
            return nullptr;
        for (Engine::Transform* child : canvas->GetTransform().Children())
            if (child->GetGameObject()->Name() == name)
                return child->GetGameObject();
        return nullptr;
    }
    // An object under `root` by its path of names ("Frame/Improve").
    static GameObject* Child(GameObject* root, const std::string& path)
    {
        // Goes down one level for each part of the path, comparing whole names. A null root or a
        // missing part ends the walk with nullptr, so the result of Window() can be passed in
        // unchecked; an empty path gives the root back.
        std::stringstream parts(path);
        std::string name;
        GameObject* at = root;
        while (at && std::getline(parts, name, '/'))
        {
            GameObject* next = nullptr;
            // The loop does not stop at a match: among siblings with the same name the last one is
            // taken.
            for (Engine::Transform* child : at->GetTransform().Children())
                if (child->GetGameObject()->Name() == name)
                    next = child->GetGameObject();
            at = next;
        }
        return at;
    }
    // False for a missing object as well as for a hidden one. ActiveInHierarchy also takes the
    // parents into account, so a button inside a hidden frame does not count as shown.
    static bool Shown(GameObject* root, const std::string& path)
    {
        GameObject* object = Child(root, path);
        return object && object->ActiveInHierarchy();
    }
    static std::string TextOf(GameObject* root, const std::string& path)
    {
        GameObject* object = Child(root, path);
        auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("<none>");
    }
    void Escape()
    {
        // The key is held for one frame and then released; the 20 frames after it leave time for
        // the window to close and for another to take its place.
        events.QueueKey(Engine::Key::Escape, true);
        game.backend.Step();
        events.QueueKey(Engine::Key::Escape, false);
        game.backend.StepFrames(20);
    }
    // A finger on a button of the window on screen, `times` times in quick succession.
    void Press(const std::string& window, const std::string& path, int times = 1)
    {
        // A window that is not on screen also ends up as a null button, and the message then names
        // the window and the path that were asked for. A hidden button fails too, because a player
        // could not press it.
        GameObject* button = Child(Window(window), path);
        ASSERT_NE(button, nullptr) << window << "/" << path;
        ASSERT_TRUE(button->ActiveInHierarchy()) << window << "/" << path;
        Vec2 corners[4];
        button->GetComponent<Engine::RectTransform>()->CanvasCorners(corners);
        // Corners 0 and 2 lie diagonally opposite each other, so half their sum is the button's
        // centre. It is still in canvas units, and the canvas the button belongs to turns it into
        // a point on the screen.
        const Vec2 middle = (corners[0] + corners[2]) * 0.5f;
        const Vec2 screen = button->GetComponentInParent<Engine::Canvas>()->CanvasToScreenPoint(middle);
        // Several presses arrive within one frame, before the window can go.
        for (int i = 0; i < times; ++i)
        {
            events.QueuePointer(Engine::EventSystem::Action::Down, screen, 0, true);
            events.QueuePointer(Engine::EventSystem::Action::Up, screen, 0, true);
        }
        // This one step handles all the queued presses together, so with `times` at 2 the second
        // tap meets a window the first has only just acted on. The 30 frames that follow let it
        // close or give way to the next one.
        game.backend.Step();
        game.backend.StepFrames(30);
    }
};

// Every advertisement shown is watched to the end at once.
class WatchedAdvertising final : public Engine::IAdvertising
{
public:
    // Reports readiness from inside the call, so the code that sets up advertising does not have
    // to wait for a frame.
    void Initialize(const std::string&, bool, Engine::IAdsListener* l) override
    {
        listener = l;
        if (l)
            l->OnInitializationComplete();
    }
    bool IsInitialized() const override { return true; }
    // There is nothing to load. Whether an advertisement is on offer is switched in the tests
    // through AdsUtils::ReadyAd.
    void Load(const std::string&, Engine::IAdsListener*) override {}
    // The completion is reported before Show returns, so a reward is already given when the caller
    // goes on. The listener passed in comes first and the one from Initialize is the fallback;
    // with neither, the showing is just counted.
    void Show(const std::string& placement, Engine::IAdsListener* l) override
    {
        ++shown;
        if (auto* to = l ? l : listener)
            to->OnShowComplete(placement, Engine::AdCompletion::Completed);
    }
    void RemoveListener(Engine::IAdsListener*) override { listener = nullptr; }

    Engine::IAdsListener* listener = nullptr;
    // Counts showings and not rewards, so a double tap that started two advertisements would be
    // seen here.
    int shown = 0;
};

// The first tutorial's side of the windows: like the real one, showing its next step ends every window.
struct TutorialSteps final : Components::Tutorial::ITutorialHooks
{
    // Closing happens inside the call, so the code that reports the step has to cope with its own
    // window being ended under it. `modals` may stay null, and then the step is just counted.
    void DoneStep20() override
    {
        ++step20;
        if (modals)
            modals->CloseModals();
    }
    void DoneStep40() override {}
    void DoneStep70() override {}
    void DoneCurrentStep() override { ++current; }
    void ShowAdditionalTutorial(const std::string&) override {}
    int step20 = 0;
    int current = 0;
    // Not owned; the test takes it from a run that has already started.
    UI::Windows::ModalController* modals = nullptr;
};

// Every test here begins with PrepareReturningPlayer, whose own GameRun has ended before the test
// starts another on the same settings. What the test then sees has come back through a save and a
// load, not from objects left in memory.
class FieldWindows : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // Taps are computed in screen points, so the size is fixed before any run exists.
        // Resetting the input drops keys or touches a previous test may have left behind.
        Engine::Screen::SetSize(720, 1280);
        Engine::Input::Reset();
        Engine::Services::SetAdvertising(&ads);
    }
    void TearDown() override
    {
        // The service holds a pointer to this fixture's member, so it is cleared before the base
        // class is torn down and the member destroyed.
        Engine::Services::SetAdvertising(nullptr);
        SessionFixture::TearDown();
    }

    WatchedAdvertising ads;

    // A sheep farm past its first tutorial in chapter 3: a pasture, a pond and a repository in row 1, bought
    // land in row 2, money and diamonds to spend.
    void PrepareReturningPlayer(uint64_t money, int diamonds,
                                const std::function<void(GameSession&)>& more = {})
    {
        GameRun first(settings);
        ASSERT_TRUE(first.Start()) << first.session->FailureText();
        auto& farm = first.session->SheepFarm();
        // Chapter 3 is the ceiling for what follows. The cells, the fair and the collectors are
        // all put at level 2, which leaves room for one improvement; at level 3 the pond is locked
        // until chapter 4.
        farm.Part.SetValue(3);
        // 100 is past the first tutorial, so prices apply and windows can be closed. The
        // tutorial's own test sets it back to 20.
        farm.Tutorial.SetValue(100);
        farm.Fair.SetValue(2);
        farm.CollectorLevel.SetValue(2);
        farm.Money.SetValue(money);
        first.session->User().Diamonds.SetValue(diamonds);
        // The help tutorials were seen long ago: none of them closes the windows under test.
        first.session->User().Tutorials = {true, true, true, true};
        const TerritoriesType row1[] = {TerritoriesType::Grass, TerritoriesType::Water,
                                        TerritoriesType::Repository};
        for (int x = 0; x < 3; ++x)
        {
            auto cell = CellAt(farm, x, 1);
            ASSERT_NE(cell, nullptr);
            // Both types are set together, so the cell is finished: a bought type that differs
            // from the type means land still being worked on, as after a purchase with a
            // countdown.
            cell->SetType(row1[x]);
            cell->SetBoughtType(row1[x]);
            cell->SetLevel(2);
        }
        auto repository = CellAt(farm, 2, 1);
        // 40 units stored, worth 420. The tests count on these figures: 420 for a plain sale and
        // 1260 for a tripled one.
        repository->Volume.SetValue(40);
        repository->Money.SetValue(420);
        auto land = CellAt(farm, 0, 2);
        ASSERT_NE(land, nullptr);
        // NotPurchased is the type of land that is bought but has no use yet; a tap on such a cell
        // opens SetTerritoryWindow.
        land->SetType(TerritoriesType::NotPurchased);
        land->SetBoughtType(TerritoriesType::NotPurchased);
        // Runs after the common values and before the save, so a test can both override them and
        // add to them, and its changes are stored with the rest.
        if (more)
            more(*first.session);
        ASSERT_TRUE(first.Save());
    }
};

TEST_F(FieldWindows, ImprovingThePondTheFairAndTheCollectorsSellingTheRepositoryAndARestartKeepsIt)
{
    PrepareReturningPlayer(1000000, 500);
    // Declared outside the block because the first run must be gone before the second one starts,
    // and the balance has to outlive it.
    uint64_t expectedMoney = 0;
    {
        GameRun run(settings);
        ASSERT_TRUE(run.Start()) << run.session->FailureText();
        // A running balance, moved by hand with each purchase and sale, so a payment taken twice
        // shows up at the step that caused it.
        uint64_t money = run.Farm().Money.Value();

        // The pond: its window names it and its level, and a double tap on Improve buys one level.
        run.TapCell(1, 1);
        GameObject* window = run.Window("TerritoryWindow");
        ASSERT_NE(window, nullptr) << "a tap on the pond opens its window";
        EXPECT_EQ(run.TextOf(window, "Frame/Ribbon/Title"), "Pond, level 2");
        EXPECT_TRUE(run.Shown(window, "Frame/CloseButton"));
        EXPECT_FALSE(run.Shown(window, "Frame/RepositoryInfoWidget"));
        const uint64_t price = run.Purchases().ImproveMoneyPrice(*CellAt(run.Farm(), 1, 1));
        EXPECT_EQ(run.TextOf(window, "Frame/Improve/Right"), Utils::Utility::ShortNum(price));
        EXPECT_FALSE(run.Shown(window, "Frame/Improve/Shortage"));
        // Two taps reach the button within one frame. The pond goes from level 2 to 3 and the
        // price is taken once; a second purchase would give level 4 or a lower balance.
        run.Press("TerritoryWindow", "Frame/Improve", 2);
        EXPECT_EQ(CellAt(run.Farm(), 1, 1)->Level.Value(), 3);
        EXPECT_EQ(run.Farm().Money.Value(), money - price);
        money -= price;
        EXPECT_EQ(run.Window("TerritoryWindow"), nullptr);
        // No object on the canvas is not enough: a window still listed in the queue could come
        // back later.
        EXPECT_TRUE(run.Modals()->Queue().empty());

        // The pond at the farm's chapter: the locked button names the next chapter.
        run.TapCell(1, 1);
        window = run.Window("TerritoryWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(run.Shown(window, "Frame/Improve"));
        EXPECT_TRUE(run.Shown(window, "Frame/Locked"));
        // Level 3 in chapter 3 is as far as the pond can go, so the button names chapter 4. The
        // spaces are part of the label and are compared exactly.
        EXPECT_EQ(run.TextOf(window, "Frame/Locked/Right"), "Ch.     4");
        run.Escape();
        EXPECT_EQ(run.Window("TerritoryWindow"), nullptr) << "Escape closes it";

        // The repository sells everything at once (no multiplied offer before chapter 5); coins fly.
        run.TapCell(2, 1);
        window = run.Window("TerritoryWindow");
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(run.Shown(window, "Frame/RepositoryInfoWidget"));
        // The count is what is stored against the capacity for the cell's present level, here 40
        // out of whatever Capacity() gives.
        EXPECT_EQ(run.TextOf(window, "Frame/RepositoryInfoWidget/Bar/Count"),
                  "40/" + std::to_string(run.Purchases().Capacity(*CellAt(run.Farm(), 2, 1))));
        run.Press("TerritoryWindow", "Frame/RepositoryInfoWidget/Sell", 2);
        EXPECT_EQ(run.Farm().Money.Value(), money + 420) << "sold once";
        money += 420;
        EXPECT_EQ(CellAt(run.Farm(), 2, 1)->Money.Value(), 0);
        EXPECT_EQ(CellAt(run.Farm(), 2, 1)->Volume.Value(), 0);
        // Press() has already run its frames by now, so the coins must still be under "Flights"
        // after the window's closing time.
        GameObject* flights = run.game.world.Find("Flights");
        ASSERT_NE(flights, nullptr);
        EXPECT_GT(flights->GetTransform().ChildCount(), 0) << "coins fly to the money counter";

        // The pen's fair and the collectors' house, each one level for money.
        const uint64_t fairPrice = run.Purchases().FairPrice();
        run.TapCell(1, 0);
        ASSERT_NE(run.Window("MergingWindow"), nullptr);
        // Level 2 to 3, which chapter 3 allows. The price was read before the tap, since
        // afterwards FairPrice() would speak of the next level.
        run.Press("MergingWindow", "Frame/Improve", 2);
        EXPECT_EQ(run.Farm().Fair.Value(), 3);
        money -= fairPrice;
        const uint64_t collectorPrice = run.Purchases().CollectorPrice();
        run.TapCell(2, 0);
        ASSERT_NE(run.Window("ImproveCollectorWindow"), nullptr);
        run.Press("ImproveCollectorWindow", "Frame/Improve");
        EXPECT_EQ(run.Farm().CollectorLevel.Value(), 3);
        money -= collectorPrice;
        // The balance must now be the start, less the pond, the fair and the collectors, plus 420.
        // A second charge by the double tap on the fair would be caught here.
        EXPECT_EQ(run.Farm().Money.Value(), money);
        expectedMoney = money;
        ASSERT_TRUE(run.Save());
    }

    // A new session with nothing carried over but the settings. The levels, the emptied repository
    // and the balance below can come only from what was saved.
    GameRun again(settings);
    ASSERT_TRUE(again.Start()) << again.session->FailureText();
    EXPECT_EQ(CellAt(again.Farm(), 1, 1)->Level.Value(), 3);
    EXPECT_EQ(CellAt(again.Farm(), 2, 1)->Money.Value(), 0);
    EXPECT_EQ(again.Farm().Fair.Value(), 3);
    EXPECT_EQ(again.Farm().CollectorLevel.Value(), 3);
    EXPECT_EQ(again.Farm().Money.Value(), expectedMoney);
}

TEST_F(FieldWindows, BoughtLandBecomesAPastureAndItsCountdownIsSkippedForDiamonds)
{
    PrepareReturningPlayer(1000000, 500);
    {
        GameRun run(settings);
        ASSERT_TRUE(run.Start()) << run.session->FailureText();
        const uint64_t money = run.Farm().Money.Value();
        const uint64_t price = run.Purchases().SetMoneyPrice();

        run.TapCell(0, 2);
        GameObject* window = run.Window("SetTerritoryWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(run.Shown(window, "Frame/CloseButton")) << "past the first tutorial it can be closed";
        run.Press("SetTerritoryWindow", "Frame/Pasture", 2);
        auto land = CellAt(run.Farm(), 0, 2);
        // The bought type changes with the payment, while the type itself follows when the
        // countdown ends. That is why Type() is checked only after the skip.
        EXPECT_EQ(land->BoughtType(), TerritoriesType::Grass);
        EXPECT_EQ(run.Farm().Money.Value(), money - price) << "one payment for two taps";
        ASSERT_GT(land->Cooldown.Value(), 0) << "the pasture is being sown";

        // The countdown's window follows the time and skips it for diamonds.
        run.TapCell(0, 2);
        window = run.Window("ConfirmBuyCooldownWindow");
        ASSERT_NE(window, nullptr) << "a tap on land being built asks to finish it";
        // Priced from the time left now, not from the full countdown. Whole minutes count, so the
        // few frames spent opening the window seldom change the figure.
        const int skip = FieldPurchases::SkipPrice(land->Cooldown.Value());
        EXPECT_EQ(run.TextOf(window, "Frame/Skip/Right"), std::to_string(skip));
        const int diamonds = run.session->User().Diamonds.Value();
        run.Press("ConfirmBuyCooldownWindow", "Frame/Skip");
        // The expected cost was fixed before the press, so the diamonds must fall by exactly the
        // price the button showed.
        EXPECT_EQ(run.session->User().Diamonds.Value(), diamonds - skip);
        EXPECT_EQ(CellAt(run.Farm(), 0, 2)->Type(), TerritoriesType::Grass) << "completed at once";
        EXPECT_EQ(run.Window("ConfirmBuyCooldownWindow"), nullptr);
        ASSERT_TRUE(run.Save());
    }
    GameRun again(settings);
    ASSERT_TRUE(again.Start()) << again.session->FailureText();
    // Type() is the telling value here: BoughtType() was already Grass before the skip, so it
    // would not show that the completion was saved.
    EXPECT_EQ(CellAt(again.Farm(), 0, 2)->Type(), TerritoriesType::Grass);
}

TEST_F(FieldWindows, TheResourceCheckLetsThroughOrPutsTheWindowAsideForTheConvertor)
{
    PrepareReturningPlayer(100, 0);
    GameRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    auto* check = CheckResourceComponent::Of(run.session);
    ASSERT_NE(check, nullptr) << "the session object carries the check";

    int ran = 0;
    // The balance is 100 and so is the price. The action runs inside the call, which is why the
    // counter is already 1 on the line after.
    EXPECT_EQ(check->CheckResource(ResourceType::Money, 100, [&] { ++ran; }, nullptr,
                                   UI::Windows::TerritoryAction::Buy, {}),
              CheckOutcome::Enough)
        << "a price equal to the balance passes";
    EXPECT_EQ(ran, 1);

    // Short for an improvement of the pond, an advertisement ready: the window is put aside, the convertor
    // tells what is missing and offers the advertisement.
    const uint64_t price = run.Purchases().ImproveMoneyPrice(*CellAt(run.Farm(), 1, 1));
    run.TapCell(1, 1);
    EXPECT_TRUE(run.Shown(run.Window("TerritoryWindow"), "Frame/Improve/Shortage"))
        << "the price shows it is short";
    // The button can be pressed although the price is short. Nothing is bought; the press leads to
    // the convertor instead.
    run.Press("TerritoryWindow", "Frame/Improve");
    GameObject* convertor = run.Window("ConvertorWindow");
    ASSERT_NE(convertor, nullptr);
    EXPECT_EQ(run.Window("TerritoryWindow"), nullptr);
    // Two entries in the queue but one window on the canvas: the territory window is listed so
    // that the back arrow can bring it back.
    EXPECT_EQ(run.Modals()->Queue().size(), 2u) << "the territory window stays listed under it";
    // The plate shows what is missing and not the price: with 100 in hand, that is the price less
    // 100.
    EXPECT_EQ(run.TextOf(convertor, "Frame/Plate/Count"), Utils::Utility::ShortNum(price - 100));
    EXPECT_TRUE(run.Shown(convertor, "Frame/Watch"));
    EXPECT_TRUE(run.Shown(convertor, "Frame/BackArrow"));
    EXPECT_TRUE(run.Shown(convertor, "Frame/AdInfo"));

    // The back path rebuilds the territory window as it was.
    run.Press("ConvertorWindow", "Frame/BackArrow");
    ASSERT_NE(run.Window("TerritoryWindow"), nullptr);
    EXPECT_EQ(run.Modals()->Queue().size(), 1u);

    // Without an advertisement only the shop is offered; the change window never offers one.
    Components::Session::AdsUtils::ReadyAd = false;
    run.Press("TerritoryWindow", "Frame/Improve");
    convertor = run.Window("ConvertorWindow");
    ASSERT_NE(convertor, nullptr);
    EXPECT_FALSE(run.Shown(convertor, "Frame/Watch"));
    EXPECT_TRUE(run.Shown(convertor, "Frame/Shop"));
    EXPECT_TRUE(run.Shown(convertor, "Frame/Info"));
    // Two presses on Improve have gone by, and level 2 and the 100 coins are untouched: opening
    // the convertor costs nothing.
    EXPECT_EQ(CellAt(run.Farm(), 1, 1)->Level.Value(), 2) << "nothing was bought";
    EXPECT_EQ(run.Farm().Money.Value(), 100u);
    Components::Session::AdsUtils::ReadyAd = true;
    // The same shortage, 5 diamonds against none, asked twice with an advertisement ready. With
    // the action None the answer is a plain Short; with Set it is ShortWithAdvertisement, so the
    // action decides whether one may be offered.
    EXPECT_EQ(
        check->CheckResource(
            ResourceType::Diamond, 5, [&] { ++ran; }, nullptr, UI::Windows::TerritoryAction::None, [] {}),
        CheckOutcome::Short);
    EXPECT_EQ(
        check->CheckResource(
            ResourceType::Diamond, 5, [&] { ++ran; }, nullptr, UI::Windows::TerritoryAction::Set, [] {}),
        CheckOutcome::ShortWithAdvertisement);
    // Still 1 from the first check: on a shortage the action is not run.
    EXPECT_EQ(ran, 1);
}

TEST_F(FieldWindows, AnAnimalSentAwayLeavesTheFarmAndTheField)
{
    PrepareReturningPlayer(
        1000, 0,
        [](GameSession& session)
        {
            session.SheepFarm().AddAnimal(std::make_shared<Model::Data::AnimalData>("expel-1", 2, 0, 0));
            session.SheepFarm().AddAnimal(std::make_shared<Model::Data::AnimalData>("expel-2", 3, 0, 0));
        });
    {
        GameRun run(settings);
        ASSERT_TRUE(run.Start()) << run.session->FailureText();
        auto* spawner = run.game.world.FindObjectOfType<Components::Animals::AnimalSpawner>();
        ASSERT_NE(spawner, nullptr);
        // Counted and not assumed, so the test holds whatever animals the farm already has besides
        // the two added.
        const size_t before = run.Farm().AnimalCount();
        std::shared_ptr<Model::Data::AnimalData> last;
        // Finds the breed-3 sheep in the loaded farm. The objects made before the save belonged to
        // the earlier run, so they cannot be used here.
        for (const auto& animal : run.Farm().Animals())
            if (animal->Type() == 3)
                last = animal;
        ASSERT_NE(last, nullptr);
        // What dropping the animal off the field does.
        run.Modals()->OpenModal(UI::Windows::Modals::ExpelWindow, last);
        run.game.backend.StepFrames(30);
        GameObject* window = run.Window("ExpelWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(run.TextOf(window, "Frame/Plate/Text"), "Send this sheep away from the farm?");
        run.Press("ExpelWindow", "Frame/Ok", 2);
        EXPECT_EQ(run.Farm().AnimalCount(), before - 1) << "one animal for two taps";
        // The model and the field are separate, so both are checked: the farm's count has fallen
        // and the spawner has no object for the animal. `last` keeps the data alive, so it can
        // still be asked about.
        EXPECT_EQ(spawner->GetAnimal(*last), nullptr);
        EXPECT_EQ(run.Window("ExpelWindow"), nullptr);
        ASSERT_TRUE(run.Save());
    }
    GameRun again(settings);
    ASSERT_TRUE(again.Start()) << again.session->FailureText();
    for (const auto& animal : again.Farm().Animals())
        EXPECT_NE(animal->Type(), 3) << "the last breed-3 sheep is gone for good";
}

TEST_F(FieldWindows, AForestIsBoughtOnceAndItsWindowClosesWhenTheClearingEnds)
{
    PrepareReturningPlayer(1000000, 0,
                           [](GameSession& session)
                           {
                               auto forest = CellAt(session.SheepFarm(), 1, 2); // unlocked in chapter 3
                               forest->SetType(TerritoriesType::Closed);
                           });
    GameRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    const uint64_t money = run.Farm().Money.Value();
    // Read before the purchase, so that the text on the button and the money taken are compared
    // with the same figure.
    const uint64_t price = run.Purchases().BuyPrice();
    run.TapCell(1, 2);
    GameObject* window = run.Window("BuyTerritoryWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(run.TextOf(window, "Frame/Buy/Right"), Utils::Utility::ShortNum(price));
    run.Press("BuyTerritoryWindow", "Frame/Buy", 2);
    auto forest = CellAt(run.Farm(), 1, 2);
    // With two taps in one frame the price must leave the balance once. The forest counts as
    // bought at once, although it remains to be cleared.
    EXPECT_EQ(run.Farm().Money.Value(), money - price) << "bought once";
    EXPECT_TRUE(forest->Bought());
    ASSERT_GT(forest->Cooldown.Value(), 0);

    // The clearing's window: an advertisement takes five minutes off, then the window follows the countdown
    // and goes when it ends.
    forest->Cooldown.SetValue(500);
    run.TapCell(1, 2);
    window = run.Window("ConfirmBuyCooldownWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(run.TextOf(window, "Frame/Skip/Right"), "16");
    run.Press("ConfirmBuyCooldownWindow", "Frame/Watch");
    EXPECT_EQ(ads.shown, 1);
    // The countdown keeps running while the frames pass: about 200 seconds are left.
    EXPECT_NEAR(forest->Cooldown.Value(), 200, 2);
    window = run.Window("ConfirmBuyCooldownWindow");
    ASSERT_NE(window, nullptr) << "200 seconds are still to go";
    // Compared with the countdown as it stands now and not with a fixed 200, because it has moved
    // on during the frames of the press.
    EXPECT_EQ(run.TextOf(window, "Frame/Plate/Timer"), Utils::Utility::Timer(forest->Cooldown.Value()));
    EXPECT_EQ(run.TextOf(window, "Frame/Skip/Right"), "6");
    // Steps of a whole second, 300 at the most for about 200 that are left. The limit makes a
    // countdown that stands still fail the check below instead of looping forever.
    for (int second = 0; second < 300 && forest->Cooldown.Value() > 0; ++second)
        run.game.backend.Step(1.0f);
    EXPECT_LE(forest->Cooldown.Value(), 0);
    run.game.backend.StepFrames(30);
    EXPECT_EQ(run.Window("ConfirmBuyCooldownWindow"), nullptr);
    EXPECT_EQ(CellAt(run.Farm(), 1, 2)->Type(), TerritoriesType::NotPurchased) << "the forest became land";
}

TEST_F(FieldWindows, TheFirstTutorialSetsUpThePastureForFreeAndKeepsItsWindowOpen)
{
    // This step runs after the common set-up and puts the tutorial back from 100 to 20. With no
    // money and no diamonds, the purchase can succeed only if it is free.
    PrepareReturningPlayer(0, 0, [](GameSession& session) { session.SheepFarm().Tutorial.SetValue(20); });
    GameRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    // The window alone, with a stand-in for the tutorial (the real one is played in the tutorial's tests).
    if (GameObject* tutorial = run.game.world.Find("SheepTutorialController"))
        tutorial->SetActive(false);
    // Declared after the run, so it is destroyed before it. The world holds a plain pointer to it,
    // which is why the hooks are set back to nullptr at the end of the test.
    TutorialSteps steps;
    steps.modals = run.Modals();
    run.game.world.State<Components::Tutorial::TutorialHooks>().hooks = &steps;
    // The tutorial that would open this window is switched off, so the test opens it with the
    // bought land as its subject.
    run.Modals()->OpenModal(UI::Windows::Modals::SetTerritoryWindow, CellAt(run.Farm(), 0, 2));
    run.game.backend.StepFrames(30);
    GameObject* window = run.Window("SetTerritoryWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(run.Shown(window, "Frame/CloseButton"));
    // Without a price the label sits in the centre of the button and the price on the right is
    // hidden. The pond is not offered at this step.
    EXPECT_TRUE(run.Shown(window, "Frame/Pasture/Center"));
    EXPECT_FALSE(run.Shown(window, "Frame/Pasture/Right")) << "no price while it is free";
    EXPECT_FALSE(run.Shown(window, "Frame/Pond"));
    run.Escape();
    ASSERT_NE(run.Window("SetTerritoryWindow"), nullptr) << "Escape does not close it during the tutorial";
    run.Press("SetTerritoryWindow", "Frame/Pasture");
    EXPECT_EQ(steps.step20, 1);
    EXPECT_EQ(run.Window("SetTerritoryWindow"), nullptr);
    // The hook closed the windows from inside the purchase. The block over the field must go with
    // them, or the next tap would not reach a cell.
    EXPECT_FALSE(run.Modals()->BlockShown()) << "the field takes touches again";
    EXPECT_EQ(CellAt(run.Farm(), 0, 2)->BoughtType(), TerritoriesType::Grass);
    EXPECT_EQ(run.Farm().Money.Value(), 0u);
    run.game.world.State<Components::Tutorial::TutorialHooks>().hooks = nullptr;
}

TEST_F(FieldWindows, AFullRepositoryGoesToTheMultiplyWindowAndAnAdvertisementTriplesTheSale)
{
    PrepareReturningPlayer(
        0, 0,
        [](GameSession& session)
        {
            // The tripled sale is offered from chapter 5 on; the common set-up's chapter 3 would
            // sell at once, as the first test shows. The 420 coins of worth stay as they were.
            session.SheepFarm().Part.SetValue(5);
            CellAt(session.SheepFarm(), 2, 1)->Volume.SetValue(100000); // past any capacity's 15 %
        });
    GameRun run(settings);
    ASSERT_TRUE(run.Start()) << run.session->FailureText();
    run.TapCell(2, 1);
    run.Press("TerritoryWindow", "Frame/RepositoryInfoWidget/Sell");
    GameObject* window = run.Window("MultiplyWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(run.Modals()->Queue().size(), 2u);
    EXPECT_TRUE(run.Shown(window, "Frame/BackArrow"));
    // The plate shows the tripled worth, 3 times 420. The farm still has no money, so pressing
    // Sell has so far only opened the offer.
    EXPECT_EQ(run.TextOf(window, "Frame/Plate/Count"), "1260");
    EXPECT_EQ(run.Farm().Money.Value(), 0u) << "nothing sold yet";

    // Back to the territory window with the repository as it was, and forward again.
    run.Escape();
    ASSERT_NE(run.Window("TerritoryWindow"), nullptr);
    EXPECT_EQ(CellAt(run.Farm(), 2, 1)->Money.Value(), 420);
    run.Press("TerritoryWindow", "Frame/RepositoryInfoWidget/Sell");
    ASSERT_NE(run.Window("MultiplyWindow"), nullptr);
    // Two taps on Watch must show one advertisement and pay once: 1260, not 2520.
    run.Press("MultiplyWindow", "Frame/Watch", 2);
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(run.Farm().Money.Value(), 1260u);
    EXPECT_EQ(CellAt(run.Farm(), 2, 1)->Volume.Value(), 0);
    run.game.backend.StepFrames(30);
    EXPECT_EQ(run.Window("MultiplyWindow"), nullptr);
    // The sale ends the territory window waiting underneath as well, so nothing comes back once
    // the offer has closed.
    EXPECT_TRUE(run.Modals()->Queue().empty());
}

} // namespace
} // namespace SessionTest
