// The window stack: opening over, the back key's rebuild, closing with the transition, hiding, duplicate
// kinds, the blocking image and backdrop, the Modal flag across scene loads, and the automatic windows' gate.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"
#include "engine/ui/Button.h"
#include "game/Layouts/UI/ModalLayer.h"
#include "game/Layouts/UI/WindowTemplates.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Windows/BasicWindow.h"
#include "game/UI/Windows/CloseGameWindow.h"
#include "game/UI/Windows/MessageWindow.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/WindowUtils.h"
#include "game/Utils/Cameras/InterfaceState.h"
#include "game/fixtures/GameFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Orvelle;
using namespace Orvelle::UI::Windows;
using Engine::GameObject;
using Utils::Cameras::InterfaceState;

namespace
{

// Each test drives the controller of a small "Farm" scene directly or through the back key, and
// reads the result from the tagged window objects, the controller's list and the world's interface
// flags.
class ModalControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings, input and the quit request belong to the process and not to the world, so an
        // earlier test's values would otherwise leak into this one.
        Engine::StoredSettings::I().Reset();
        Engine::Input::Reset();
        Engine::System::ClearQuit();
        Model::Definitions::Localization::LocalizationManager::SetInstance(
            std::make_unique<Model::Definitions::Localization::LocalizationManager>(Tests::FixturesDir() /
                                                                                    "Locales"));
        world.AddSystem(&events);
        // Plain windows without transitions for the stack; the real templates for the transitions.
        for (Modals kind : {Modals::ShopWindow, Modals::TerritoryWindow, Modals::ConvertorWindow})
            world.RegisterTemplate(WindowUtils::TemplatePath(ModalsName(kind)),
                                   [this, kind](Engine::World& w, Engine::Transform* parent)
                                   {
                                       // Counted per kind, which lets a test tell a window that
                                       // was rebuilt from one that was merely kept.
                                       ++builds[kind];
                                       GameObject* o = w.CreateObject(std::string(ModalsName(kind)), parent);
                                       // OnScreen and Window find windows by this tag alone; a
                                       // window without it would be invisible to the tests.
                                       o->SetTag(WindowUtils::WindowTag);
                                       o->AddComponent<BasicWindow>()->SetLayout(kind, nullptr, nullptr);
                                       return o;
                                   });
        Layouts::UI::WindowTemplates::Register(world);
        // Each load of "Farm" builds a new modal layer and points `controller` at it, so the
        // member is current again after a scene change.
        world.RegisterScene("Farm",
                            [this](Engine::World& w) { controller = Layouts::UI::ModalLayer::Build(w); });
        world.LoadSceneNow("Farm");
        backend.StepFrames(1);
    }
    void TearDown() override
    {
        Engine::Input::Reset();
        Engine::System::ClearQuit();
        Model::Definitions::Localization::LocalizationManager::SetInstance(nullptr);
    }

    // Press and release each get their own frame, so one call counts as one key press, and the
    // second frame gives a replaced window time to disappear before the test looks.
    void Back()
    {
        events.QueueKey(Engine::Key::Escape, true);
        backend.StepFrames(1);
        events.QueueKey(Engine::Key::Escape, false);
        backend.StepFrames(1);
    }
    // The kind of the one window object on screen, or "none" / "several".
    std::string OnScreen() const
    {
        auto windows = world.FindGameObjectsWithTag(WindowUtils::WindowTag);
        if (windows.empty())
            return "none";
        // Two windows at once means that the old one was not removed; a separate answer makes that
        // visible instead of naming whichever came first.
        if (windows.size() > 1)
            return "several";
        return windows.front()->Name();
    }
    // Fetch it again after each change: going back builds a new object, so an older pointer no
    // longer refers to the window on screen.
    BasicWindow* Window() const
    {
        GameObject* o = world.FindWithTag(WindowUtils::WindowTag);
        return o ? o->GetComponent<BasicWindow>() : nullptr;
    }
    std::vector<Modals> Listed() const { return controller->Queue(); }

    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Engine::EventSystem events;
    ModalController* controller = nullptr;
    // Holds only the three plain kinds registered in SetUp; the windows from the real templates
    // are not counted.
    std::map<Modals, int> builds;
};

} // namespace

TEST_F(ModalControllerTest, OpeningOverAnotherKeepsItListedAndTheBackKeyRebuildsIt)
{
    EXPECT_FALSE(InterfaceState::Of(world).Modal);
    EXPECT_FALSE(controller->BackgroundShown());

    controller->OpenModal(Modals::TerritoryWindow);
    EXPECT_TRUE(InterfaceState::Of(world).Modal);
    EXPECT_TRUE(controller->BackgroundShown());
    EXPECT_TRUE(controller->BlockShown()); // until the backdrop's transition ends
    EXPECT_FALSE(controller->HasPreviousWindow());
    // Half a second is longer than the backdrop's transition, so the block must be gone
    // afterwards.
    backend.RunSeconds(0.5);
    EXPECT_FALSE(controller->BlockShown());

    controller->OpenModal(Modals::ShopWindow);
    backend.StepFrames(1);
    EXPECT_EQ(OnScreen(), "ShopWindow");
    // The list runs from the oldest window to the one on screen, which is its last entry.
    EXPECT_EQ(Listed(), (std::vector{Modals::TerritoryWindow, Modals::ShopWindow}));
    EXPECT_TRUE(controller->HasPreviousWindow());
    EXPECT_TRUE(controller->BackgroundShown());
    backend.RunSeconds(0.5);
    EXPECT_FALSE(controller->BlockShown()); // the backdrop was already shown: the block still goes

    Back();
    EXPECT_EQ(OnScreen(), "TerritoryWindow");
    // One build for the first opening and one for the return, so the window was not kept hidden in
    // between.
    EXPECT_EQ(builds[Modals::TerritoryWindow], 2); // a fresh instance from its template
    EXPECT_EQ(Listed(), (std::vector{Modals::TerritoryWindow}));
    EXPECT_TRUE(InterfaceState::Of(world).Modal);
    EXPECT_FALSE(controller->BlockShown());

    Back();
    EXPECT_EQ(OnScreen(), "none");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(InterfaceState::Of(world).Modal);
    EXPECT_FALSE(controller->BackgroundShown());
    EXPECT_FALSE(controller->BlockShown());
}

TEST_F(ModalControllerTest, DuplicateKindsLoseTheirEarliestEntryFirst)
{
    controller->OpenModal(Modals::ShopWindow);
    controller->OpenModal(Modals::TerritoryWindow);
    // The list is now Shop, Territory, Shop. Going back takes out the first Shop, not the last,
    // which leaves Territory, Shop with Shop again on top. It is built a third time, after the two
    // openings.
    controller->OpenModal(Modals::ShopWindow);
    backend.StepFrames(1);
    Back();
    EXPECT_EQ(Listed(), (std::vector{Modals::TerritoryWindow, Modals::ShopWindow}));
    EXPECT_EQ(OnScreen(), "ShopWindow");
    EXPECT_EQ(builds[Modals::ShopWindow], 3);
}

TEST_F(ModalControllerTest, ACloseControlEndsEveryListedWindowAfterTheTransition)
{
    controller->OpenModal(Modals::ShopWindow);
    controller->OpenModal(Modals::SettingsWindow);
    backend.RunSeconds(0.5);
    ASSERT_EQ(OnScreen(), "SettingsWindow");

    // Unlike the back key, closing from within the window empties the whole list, so the shop
    // underneath does not return.
    Window()->CloseWindow();
    EXPECT_TRUE(controller->BlockShown());
    backend.StepFrames(1);
    // The flag and the window both last until the transition is over; the block shown meanwhile
    // covers the interface.
    EXPECT_EQ(OnScreen(), "SettingsWindow"); // still playing its closing transition
    EXPECT_TRUE(InterfaceState::Of(world).Modal);
    backend.RunSeconds(0.5);
    EXPECT_EQ(OnScreen(), "none");
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(builds[Modals::ShopWindow], 1); // nothing was rebuilt
    EXPECT_FALSE(InterfaceState::Of(world).Modal);
    EXPECT_FALSE(controller->BackgroundShown());
    EXPECT_FALSE(controller->BlockShown());
}

TEST_F(ModalControllerTest, AHiddenWindowStaysListedAndComesBackOnTheBackPath)
{
    controller->OpenModal(Modals::TerritoryWindow);
    backend.StepFrames(1);
    // Hiding removes the window from the screen but not from the list, so the convertor is added
    // behind it and the back key finds the territory window again.
    Window()->HideWindow(); // the resource check puts the convertor in its place
    controller->OpenModal(Modals::ConvertorWindow);
    backend.StepFrames(1);
    EXPECT_EQ(Listed(), (std::vector{Modals::TerritoryWindow, Modals::ConvertorWindow}));
    Back();
    EXPECT_EQ(OnScreen(), "TerritoryWindow");
    EXPECT_EQ(Listed(), (std::vector{Modals::TerritoryWindow}));
}

TEST_F(ModalControllerTest, TheBackKeyWithNoWindowAsksBeforeLeaving)
{
    Back();
    EXPECT_EQ(OnScreen(), "CloseGameWindow");
    EXPECT_TRUE(InterfaceState::Of(world).Modal);
    // The back key only brings up the question; the quit is requested by the window's own
    // CloseGame.
    Window()->GetGameObject()->GetComponent<CloseGameWindow>()->CloseGame();
    EXPECT_TRUE(Engine::System::QuitRequested());
}

TEST_F(ModalControllerTest, TheBackKeyDoesNothingWhileTheFarmsFirstTutorialRuns)
{
    Model::Models::FarmModel farm;
    farm.Type = Model::FarmType::Sheep;
    // 5 stands for a tutorial still under way and 100 for a finished one. The controller looks at
    // the model at each key press, so the same window closes once the value has changed.
    farm.Tutorial.SetValue(5);
    controller->SetFarmModel(&farm);
    controller->OpenModal(Modals::ShopWindow);
    backend.StepFrames(1);
    Back();
    EXPECT_EQ(OnScreen(), "ShopWindow");
    farm.Tutorial.SetValue(100);
    Back();
    EXPECT_EQ(OnScreen(), "none");
}

TEST_F(ModalControllerTest, CloseModalsEmptiesEverythingAndAKindWithoutATemplateChangesNothing)
{
    controller->OpenModal(Modals::ShopWindow);
    controller->OpenModal(Modals::TerritoryWindow);
    controller->CloseModals();
    backend.StepFrames(1);
    EXPECT_EQ(OnScreen(), "none");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(InterfaceState::Of(world).Modal);

    std::vector<std::string> log;
    // The sink writes into the local `log`, so it is taken away again before the test ends.
    Engine::Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
    EXPECT_EQ(controller->OpenModal(Modals::DonateWindow), nullptr);
    EXPECT_EQ(controller->OpenModal(Modals::DonateWindow), nullptr);
    Engine::Log::SetSink({});
    // Two failed openings give one line: the missing template is reported once per kind, not at
    // each attempt.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(InterfaceState::Of(world).Modal);
    EXPECT_FALSE(controller->BackgroundShown());

    controller->OpenPreviousWindow(); // with an empty list: nothing
    EXPECT_EQ(OnScreen(), "none");
}

TEST_F(ModalControllerTest, ARebuiltMessageWindowShowsItsTextAgain)
{
    // The text key is given only at this opening. The rebuilt window can show it only if the
    // controller kept the argument together with the list entry.
    controller->OpenModal(Modals::MessageWindow, std::string("closeGameTitle"));
    controller->OpenModal(Modals::ShopWindow);
    backend.StepFrames(1);
    Back();
    auto* message = Window()->GetGameObject()->GetComponent<MessageWindow>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Key(), "closeGameTitle");
}

TEST_F(ModalControllerTest, ASceneLoadLeavesTheFlagsAndANewWindowListStartsEmpty)
{
    // The flags of a farm that has just been loaded: of these five, only Tutorial starts as true.
    EXPECT_FALSE(InterfaceState::Of(world).Dragged);
    EXPECT_FALSE(InterfaceState::Of(world).Moving);
    EXPECT_FALSE(InterfaceState::Of(world).Modal);
    EXPECT_TRUE(InterfaceState::Of(world).Tutorial);
    EXPECT_FALSE(InterfaceState::Of(world).ProgressAnimation);

    controller->OpenModal(Modals::ShopWindow);
    InterfaceState::Of(world).Dragged = true;
    InterfaceState::Of(world).ProgressAnimation = true;
    world.RegisterScene("Plain", [](Engine::World&) {});
    // This scene has no modal layer, so nothing in it resets the flags, and they show what the
    // load itself leaves alone.
    world.LoadSceneNow("Plain");
    EXPECT_TRUE(InterfaceState::Of(world).Modal);
    EXPECT_TRUE(InterfaceState::Of(world).Dragged);
    EXPECT_TRUE(InterfaceState::Of(world).Tutorial);
    EXPECT_TRUE(InterfaceState::Of(world).ProgressAnimation);

    // A farm scene loaded from an open window: its own list is empty, so nothing stays blocked by a window
    // that no longer exists.
    world.LoadSceneNow("Farm");
    // Only Modal is cleared by the new controller, since it follows the controller's own list;
    // Dragged stays as it was set.
    EXPECT_FALSE(InterfaceState::Of(world).Modal);
    EXPECT_TRUE(InterfaceState::Of(world).Dragged);
}
