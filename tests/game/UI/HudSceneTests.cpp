// The heads-up display and the shop on a returning player's sheep farm, with the real session and the game
// server inside the process: the bars follow the models, taps on the bars and in the shop buy through the
// event system, and a diamond pack goes from the store's dialog to the server and back as diamonds, once,
// also when the game is closed between paying and crediting.
#include "tests/game/SessionStart/SessionHarness.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DesktopStore.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Economy/PendingPurchasesComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Layouts/Farm/FarmScenes.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Layouts/UI/ShopWindowTemplates.h"
#include "game/Layouts/UI/UiLayouts.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/MoneyBarWidget.h"
#include "game/UI/Bars/PurchaseEffects.h"
#include "game/Utils/AnimalUtils.h"
#include "game/Utils/Utility.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

namespace SessionTest
{
namespace
{

using Components::Session::PendingPurchasesComponent;
using Engine::GameObject;
using Layouts::Session::SessionLayout;
using Model::GameSession;
using Utils::Utility;

// Every run that is meant to sell gets this same key, so a game started again sees the same store
// settings as the one before it.
constexpr const char* StoreKey = "session-test-store-key";

// The store's confirmation dialog, answered by the test.
class ScriptedDialog : public Engine::IPurchaseDialog
{
public:
    // Answers inside the call, so the purchase has its yes or no before Ask returns and no frame
    // has to be stepped for the dialog itself. The id is recorded before the answer, so a
    // cancelled purchase is listed too.
    void Ask(const Engine::StoreProduct& product, std::function<void(bool)> answer) override
    {
        asked.push_back(product.id);
        answer(confirm);
    }
    // Read at each Ask, so a test can cancel one purchase and confirm the next within the same
    // run.
    bool confirm = true;
    std::vector<std::string> asked;
};

// One run of the game: session, embedded server, the farm scenes and their windows, pointer input and the
// desktop store as the program has them.
struct GameRun
{
    // The order of the members matters: the game's world comes first because the physics and the
    // raycaster are built from it, and the dialog comes before the store, which receives its
    // address. Destruction runs the other way round, so the world outlives everything that refers
    // to it.
    Game game;
    Engine::PhysicsSystem physics{game.world};
    Engine::UISystem ui;
    Engine::EventSystem events;
    Engine::WorldRaycaster worldRaycaster{game.world};
    ScriptedDialog dialog;
    Engine::DesktopStore store;
    // Set on the constructor's last line and not deleted by this struct. It can be used after
    // that, but its farms hold the player's data only once Start has returned true.
    GameSession* session = nullptr;

    // Both raycasters, the three systems, the store service and the scene and window registrations
    // are in place before SessionLayout::Build, which comes last and hands back the session that
    // Start then waits for.
    GameRun(const Layouts::Session::SessionSettings& settings, const std::string& storeKey)
        : store(StoreSettingsWith(storeKey), &dialog)
    {
        events.AddRaycaster(&ui);
        events.AddRaycaster(&worldRaycaster);
        game.world.AddSystem(&ui);
        game.world.AddSystem(&events);
        game.world.AddSystem(&store);
        Engine::Services::SetStore(&store);
        Layouts::Farm::RegisterFarmScenes(game.world);
        Layouts::UI::UiLayouts::Register(game.world, "https://example.org/privacy");
        session = SessionLayout::Build(game.world, settings);
    }
    ~GameRun()
    {
        // The service pointer is global and outlives this run, while the store is a member.
        // Clearing it and taking the systems out of the world before the members are destroyed
        // leaves no pointer to a dead object, which matters because several tests build one
        // GameRun after another.
        Engine::Services::SetStore(nullptr);
        game.world.RemoveSystem(&store);
        game.world.RemoveSystem(&events);
        game.world.RemoveSystem(&ui);
    }

    // Static because the constructor's initialiser list calls it before the other members can be
    // relied on. One product is made per pack of the definitions, with the pack's Id in decimal as
    // the product id; that same text turns up in the dialog's `asked` list.
    static Engine::StoreSettings StoreSettingsWith(const std::string& key)
    {
        Engine::StoreSettings s;
        for (const auto& pack : Model::Definitions::DefsFacade::I().PackagesSettings().Packages)
            s.products.push_back({std::to_string(pack.Id), "Pack " + std::to_string(pack.Id), "1$"});
        s.key = key;
        return s;
    }

    // Steps the game until the session has left Starting, then lets the farm scene run a few
    // frames and the open requests finish. False means that it never left Starting, ended in a
    // state other than Loaded, or did not settle; tests assert on it before they touch the
    // session.
    bool Start()
    {
        if (!game.StepUntil([this] { return session->State() != GameSession::StartState::Starting; }))
            return false;
        // Leaving Starting is not yet success: a session that failed to start also ends the wait
        // above.
        if (session->State() != GameSession::StartState::Loaded)
            return false;
        game.backend.StepFrames(3);
        return game.Settle();
    }
    // Sends the save and waits for it. The failure count is looked at only after settling, so a
    // save that finished by failing gives false just as one that never finished does.
    bool Save()
    {
        ::Orvelle::Components::Session::SessionStartComponent::Of(*session)->Network()->SaveData();
        return game.Settle() && ::Orvelle::Components::Session::SessionStartComponent::Of(*session)
                                        ->Network()
                                        ->FailedCount() == 0;
    }

    // An object by its path of names ("HUD/BuyButtonWidget/Button"); nullptr when a step is missing or
    // hidden.
    GameObject* Find(const std::string& path) const
    {
        std::stringstream parts(path);
        std::string name;
        std::getline(parts, name, '/');
        // Only the first name is looked up in the whole world; each later name must be a direct
        // child of the object found before it.
        GameObject* at = game.world.Find(name);
        while (at && std::getline(parts, name, '/'))
        {
            // The loop does not stop at the first match, so among active siblings of the same name
            // the last one wins. A hidden sibling is skipped, which lets tests use Find to tell
            // whether a window or a tab's page is showing.
            GameObject* next = nullptr;
            for (Engine::Transform* child : at->GetTransform().Children())
                if (child->GetGameObject()->Name() == name && child->GetGameObject()->ActiveInHierarchy())
                    next = child->GetGameObject();
            at = next;
        }
        return at;
    }
    std::string TextAt(const std::string& path) const
    {
        // A path may name the text object itself or a parent of it. When the object or its text is
        // missing, the returned string carries the path, so a failed comparison says which element
        // was absent instead of crashing.
        GameObject* object = Find(path);
        auto* text = object ? object->GetComponentInChildren<Engine::Text>() : nullptr;
        return text ? text->GetText() : "(missing " + path + ")";
    }
    // A finger's tap on an interface object, through the event system.
    bool Tap(const std::string& path)
    {
        GameObject* object = Find(path);
        if (!object)
            return false;
        // The point is worked out once and used for both press and release, so both land on the
        // same spot even if the layout moves between the two frames.
        const Engine::Vec2 at = UI::Bars::PurchaseEffects::ScreenPoint(object);
        // Down and Up are queued in separate frames, so the event system handles a press and then
        // a release. The return value only says that the object was found; whether the tap had an
        // effect is for the test to check.
        events.QueuePointer(Engine::EventSystem::Action::Down, at, 0, true);
        game.backend.Step();
        events.QueuePointer(Engine::EventSystem::Action::Up, at, 0, true);
        game.backend.StepFrames(2);
        return true;
    }
    // Taps and lets the windows' transitions and the server's answers finish.
    bool TapAndSettle(const std::string& path)
    {
        // The frames are stepped even when the tap found nothing, and the two results are joined
        // at the end, so a missing object still leaves the game settled. The first 30 frames let
        // an opening window finish, so the next path can be tapped at its final place.
        const bool tapped = Tap(path);
        game.backend.StepFrames(30);
        const bool settled = game.Settle();
        game.backend.StepFrames(30); // a window closing after an answer plays its transition to the end
        return tapped && settled;
    }
    // Counts the animals of the sheep farm's model, not the objects in the scene.
    size_t Animals() const { return session->SheepFarm().AnimalCount(); }
};

// Each test first uses Prepare to put a player on the server and then plays as that player in one
// or more GameRuns. The server's data and the settings file in the test's folder are what carries
// state from one run to the next.
class HudScene : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // Taps are aimed at screen points, so the size is fixed before any canvas is laid out.
        // Input and the stored settings are shared by the whole process and are therefore set
        // afresh for each test.
        Engine::Screen::SetSize(720, 1280);
        Engine::Input::Reset();
        Engine::StoredSettings::I().Open(folder / "settings.json");
    }

    // A new player's first run, then `prepare` on its session and a save.
    void Prepare(const std::function<void(GameSession&)>& prepare)
    {
        // This run ends with the function, so its store and systems are gone before the test
        // builds its own GameRun.
        GameRun first(settings, StoreKey);
        ASSERT_TRUE(first.Start()) << first.session->FailureText();
        // Called on a session that has already loaded, so its values replace those of a new
        // player, and the save below hands them to the server for the next run to load.
        prepare(*first.session);
        ASSERT_TRUE(first.Save());
    }
    // A sheep farm past its first tutorial in chapter 3.
    static std::function<void(GameSession&)> Farmer(uint64_t money, int diamonds)
    {
        // Captures by value because the returned function is called after Farmer has returned.
        return [money, diamonds](GameSession& session)
        {
            auto& farm = session.SheepFarm();
            // Chapter and fair level are both 3. Tests that work out expected prices and rates
            // themselves use the same 3 for PartRow and GetMaxTypeForBuy, so a change here has to
            // be made there as well.
            farm.Part.SetValue(3);
            farm.Tutorial.SetValue(100);
            farm.Fair.SetValue(3);
            farm.Money.SetValue(money);
            session.User().Diamonds.SetValue(diamonds);
            session.User().TakenFreeDiamonds.SetValue(true);
            // The help tutorials were seen long ago: none of them covers the HUD.
            session.User().Tutorials = {true, true, true, true};
        };
    }
    // The game closed (by quitting, which writes the stored settings, or abruptly) and started again: the
    // stored settings read back from their file.
    void Restart(bool quit = true)
    {
        // Without the save, only what the game had already written to the file by itself survives.
        // Call this when no GameRun is alive, as a running game would have its settings emptied
        // under it.
        if (quit)
            Engine::StoredSettings::I().Save();
        // Drops the values held in memory, so what the next run reads can only have come from the
        // file.
        Engine::StoredSettings::I().Reset();
        Engine::StoredSettings::I().Open(folder / "settings.json");
    }
};

TEST_F(HudScene, TheBarsShowTheFarmsNumbersAndFollowThem)
{
    // 12345 is chosen to show the shortening: one decimal of thousands gives 12.3K, while 7
    // diamonds are shown in full.
    Prepare(Farmer(12345, 7));
    GameRun run(settings, StoreKey);
    ASSERT_TRUE(run.Start());
    ASSERT_NE(run.Find("HUD"), nullptr) << "the farm scene's heads-up canvas";
    EXPECT_EQ(run.TextAt("HUD/MoneyBarWidget/Money/Text"), "12.3K");
    EXPECT_EQ(run.TextAt("HUD/MoneyBarWidget/Diamonds/Text"), "7");
    EXPECT_EQ(run.TextAt("HUD/FarmPartWidget/Part/Text"), "3");

    auto* bar = run.Find("HUD/MoneyBarWidget")->GetComponent<UI::Bars::MoneyBarWidget>();
    std::vector<int> rises;
    // Connected after the start, so the first display of the loaded money is not among the
    // recorded rises.
    bar->OnMoneyIncrement().Connect([&](int n) { rises.push_back(n); });
    auto& farm = run.session->SheepFarm();
    // From 12345 to 100 is a fall, 100 to 101 a rise of 1, 101 to 2,000,000 a rise far above 3 and
    // so cut to 3, and then comes a fall to 1,500,000. That leaves 1 and 3.
    farm.Money.SetValue(100);
    farm.Money.SetValue(101);
    farm.Money.SetValue(2'000'000);
    farm.Money.SetValue(1'500'000);
    EXPECT_EQ(rises, (std::vector<int>{1, 3})) << "a rise raises min(rise, 3), a fall nothing";
    // No frame has been stepped since the fall, so the text must have been set by the change
    // itself and not by a count over time.
    EXPECT_EQ(run.TextAt("HUD/MoneyBarWidget/Money/Text"), "1.5M") << "a fall shows at once";
    farm.Money.SetValue(3'000'000);
    // Two frames catch the count on its way up; the 60 frames after it are enough to reach the
    // end.
    run.game.backend.StepFrames(2);
    EXPECT_LT(bar->ShownMoney(), 3'000'000u) << "a rise counts up";
    run.game.backend.StepFrames(60);
    EXPECT_EQ(run.TextAt("HUD/MoneyBarWidget/Money/Text"), "3.0M");
    run.session->User().Diamonds.SetValue(12);
    run.game.backend.StepFrames(60);
    EXPECT_EQ(run.TextAt("HUD/MoneyBarWidget/Diamonds/Text"), "12");

    // The buy button offers the breed the fair allows at its price, and follows the fair.
    const int offered = Utils::AnimalUtils::GetMaxTypeForBuy(farm.Fair.Value());
    EXPECT_EQ(run.TextAt("HUD/BuyButtonWidget/Button/Price"),
              Utility::ShortNum(Utils::AnimalUtils::GetAnimalPrice(offered)));
    // Raising the fair must change the label without a frame being stepped. The expected price is
    // worked out again from the new fair value, so the test keeps no price of its own.
    farm.Fair.SetValue(farm.Fair.Value() + 3);
    EXPECT_EQ(run.TextAt("HUD/BuyButtonWidget/Button/Price"),
              Utility::ShortNum(Utils::AnimalUtils::GetAnimalPrice(
                  Utils::AnimalUtils::GetMaxTypeForBuy(farm.Fair.Value()))));

    // The collector's clock.
    farm.Collector.SetValue(65);
    // 65 seconds are one minute and five seconds, both padded to two digits.
    EXPECT_EQ(run.TextAt("HUD/CollectorButtonWidget/Timer"), "01:05");
}

TEST_F(HudScene, TheBuyButtonBuysOneAnimalPerAffordablePressAndTheServerKeepsIt)
{
    // Filled in by the lambda during Prepare and used again below for what should be left.
    uint64_t price = 0;
    Prepare(
        [&](GameSession& session)
        {
            // One and a half prices pay for one animal and not for two. With a price of 15 the
            // player gets 15 + 7 = 22, the first press leaves 7, and 7 does not buy the second.
            // Rounding down cancels out, so the remainder is price / 2 for odd prices too.
            price = Utils::AnimalUtils::GetAnimalPrice(Utils::AnimalUtils::GetMaxTypeForBuy(3));
            Farmer(price + price / 2, 0)(session);
        });
    size_t animals = 0;
    {
        GameRun run(settings, StoreKey);
        ASSERT_TRUE(run.Start());
        // Taken after the start, because the farm may already have animals of its own; the checks
        // compare against this number.
        animals = run.Animals();
        ASSERT_TRUE(run.TapAndSettle("HUD/BuyButtonWidget/Button"));
        ASSERT_TRUE(run.TapAndSettle("HUD/BuyButtonWidget/Button"));
        EXPECT_EQ(run.Animals(), animals + 1) << "the second press is short of money";
        EXPECT_EQ(run.session->SheepFarm().Money.Value(), price / 2);
        ASSERT_TRUE(run.Save());
    }
    Restart();
    // A new session that gets its farm from the server, so the animal and the remaining money must
    // both have been in the save.
    GameRun again(settings, StoreKey);
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(again.Animals(), animals + 1);
    EXPECT_EQ(again.session->SheepFarm().Money.Value(), price / 2);
    EXPECT_EQ(again.TextAt("HUD/MoneyBarWidget/Money/Text"), Utility::ShortNum(price / 2));
}

TEST_F(HudScene, TheShopsPurchasesTakeExactlyTheirPriceAndRefuseOneShort)
{
    Prepare(Farmer(0, 0));
    GameRun run(settings, StoreKey);
    ASSERT_TRUE(run.Start());
    auto& farm = run.session->SheepFarm();
    auto& user = run.session->User();
    // The coins given for one diamond come from the row of chapter 3, the chapter that Farmer
    // sets.
    const uint64_t rate =
        static_cast<uint64_t>(Model::Definitions::DefsFacade::I().PartRow(farm.Type, 3)->Exchange);
    // Amounts and prices are read from the first entry of each table, while the rows below name
    // their widgets literally (MoneyPackWidget_10, BoostWidget_x2). The two have to go on meaning
    // the same items when a table changes.
    const int pack = Layouts::UI::ShopWindowTemplates::MoneyPackCounts[0];
    const auto& boost = Layouts::UI::ShopWindowTemplates::Boosts[0];
    const uint64_t breed1 = Utils::AnimalUtils::GetAnimalPrice(1);

    // One purchase: what the player has before it, where to tap, and what must be left. Money and
    // diamonds are both checked in each row, so a purchase that takes the wrong currency is
    // noticed.
    struct Row
    {
        const char* name;
        const char* tab; // the tab button
        const char* buy; // the control under the tab's page
        uint64_t money;  // before
        int diamonds;    // before
        uint64_t moneyAfter;
        int diamondsAfter;
        bool shopOpenAfter;
    };
    const std::string page = "ModalUICanvas/ShopWindow/Frame/Pages/";
    // The money pack and breed 1 come in pairs, one with exactly the price and one a single unit
    // short, which pins the comparison at its edge. Only the money pack that succeeds closes the
    // shop; a refusal leaves it open and the balance as it was.
    const Row rows[] = {
        {"money pack with exactly its diamonds", "Money", "Money/MoneyPackWidget_10/Buy", 0, pack,
         pack * rate, 0, false},
        {"money pack one diamond short", "Money", "Money/MoneyPackWidget_10/Buy", 0, pack - 1, 0, pack - 1,
         true},
        {"breed 1 with exactly its price", "Animal", "Animal/AnimalItemWidget_1/Buy", breed1, 0, 0, 0, true},
        {"breed 1 one coin short", "Animal", "Animal/AnimalItemWidget_1/Buy", breed1 - 1, 0, breed1 - 1, 0,
         true},
        {"feed boost with exactly its price", "Boost", "Boost/BoostWidget_x2/Buy", 0, boost.price, 0, 0,
         true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Everything a purchase may change is set again for each row, so no row depends on the one
        // before it. The collector is put to idle so that the boost can be seen to start it.
        farm.Money.SetValue(row.money);
        user.Diamonds.SetValue(row.diamonds);
        farm.FeedBoostMultiply.SetValue(1);
        farm.Collector.SetValue(0);
        ASSERT_TRUE(run.TapAndSettle("HUD/ShopButtonWidget/Button"));
        ASSERT_TRUE(run.TapAndSettle(std::string("ModalUICanvas/ShopWindow/Frame/Tabs/") + row.tab));
        ASSERT_TRUE(run.TapAndSettle(page + row.buy)) << page + row.buy;
        EXPECT_EQ(farm.Money.Value(), row.moneyAfter);
        EXPECT_EQ(user.Diamonds.Value(), row.diamondsAfter);
        EXPECT_EQ(run.Find("ModalUICanvas/ShopWindow") != nullptr, row.shopOpenAfter);
        // The next row begins with the shop button on the HUD, so a shop that is still open has to
        // be closed first.
        if (run.Find("ModalUICanvas/ShopWindow"))
        {
            ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/ShopWindow/Frame/CloseButton"));
        }
    }
    // These two checks rely on the boost row being the last one: each pass of the loop puts the
    // multiplier back to 1 and the collector to 0.
    EXPECT_EQ(farm.FeedBoostMultiply.Value(), boost.multiply);
    EXPECT_GT(farm.Collector.Value(), 0) << "the boost started the idle collector";

    // The money falls while the shop is open: the press is judged by the money at that moment.
    farm.Money.SetValue(breed1);
    const size_t animals = run.Animals();
    ASSERT_TRUE(run.TapAndSettle("HUD/ShopButtonWidget/Button"));
    ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/ShopWindow/Frame/Tabs/Animal"));
    // Lowered by one coin after the tab was opened with enough money, so a button that kept its
    // earlier verdict would sell here.
    farm.Money.SetValue(breed1 - 1);
    ASSERT_TRUE(run.TapAndSettle(page + "Animal/AnimalItemWidget_1/Buy"));
    EXPECT_EQ(farm.Money.Value(), breed1 - 1);
    EXPECT_EQ(run.Animals(), animals);
}

TEST_F(HudScene, TheShopReopensOnTheLastTabAndTheCountersOpenTheirTabs)
{
    Prepare(Farmer(100, 100));
    GameRun run(settings, StoreKey);
    ASSERT_TRUE(run.Start());
    // The counter opens the Money tab. Animal is then chosen by hand, and the plain shop button
    // has to come back to Animal, not to the tab that the shop was first opened on.
    ASSERT_TRUE(run.TapAndSettle("HUD/MoneyBarWidget/Money"));
    EXPECT_NE(run.Find("ModalUICanvas/ShopWindow/Frame/Pages/Money"), nullptr);
    ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/ShopWindow/Frame/Tabs/Animal"));
    ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/ShopWindow/Frame/CloseButton"));
    ASSERT_TRUE(run.TapAndSettle("HUD/ShopButtonWidget/Button"));
    EXPECT_NE(run.Find("ModalUICanvas/ShopWindow/Frame/Pages/Animal"), nullptr);
    ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/ShopWindow/Frame/CloseButton"));
    // A counter names its own tab, which takes precedence over the remembered Animal tab.
    ASSERT_TRUE(run.TapAndSettle("HUD/MoneyBarWidget/Diamonds"));
    EXPECT_NE(run.Find("ModalUICanvas/ShopWindow/Frame/Pages/Diamond"), nullptr);
    ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/ShopWindow/Frame/CloseButton"));

    // The collector button: an idle collector starts for free; a running one opens the boost tab.
    ASSERT_TRUE(run.TapAndSettle("HUD/CollectorButtonWidget/Button"));
    EXPECT_GT(run.session->SheepFarm().Collector.Value(), 0);
    // The same button as before, but the collector now has time left, so it leads to the shop
    // instead of starting the collector again.
    ASSERT_TRUE(run.TapAndSettle("HUD/CollectorButtonWidget/Button"));
    EXPECT_NE(run.Find("ModalUICanvas/ShopWindow/Frame/Pages/Boost"), nullptr);
    ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/ShopWindow/Frame/CloseButton"));

    // The profile opens the settings window.
    ASSERT_TRUE(run.TapAndSettle("HUD/ProfileWidget/Button"));
    EXPECT_NE(run.Find("ModalUICanvas/SettingsWindow"), nullptr);
}

TEST_F(HudScene, TheMapSwitchesFarmsAndBuysTheCowFarmForItsDiamonds)
{
    Prepare(Farmer(100, 1000));
    GameRun run(settings, StoreKey);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.TapAndSettle("HUD/MapButtonWidget/Button"));
    ASSERT_NE(run.Find("HUD/ProfileWidget/Panel"), nullptr);
    // It is drawn over the task board, not under it.
    ASSERT_NE(run.Find("HUD/TaskBoardWidget"), nullptr);
    // Among siblings the later one is drawn on top, so the higher index puts the profile's panel
    // in front of the board.
    EXPECT_GT(run.Find("HUD/ProfileWidget")->GetTransform().GetSiblingIndex(),
              run.Find("HUD/TaskBoardWidget")->GetTransform().GetSiblingIndex());
    // The chicken farm is not open yet: its row does nothing.
    ASSERT_TRUE(run.TapAndSettle("HUD/ProfileWidget/Panel/Frame/ChickenFarm"));
    EXPECT_EQ(run.game.world.ActiveScene(), "SheepFarm");
    ASSERT_TRUE(run.TapAndSettle("HUD/ProfileWidget/Panel/Frame/CowFarm"));
    // All 1000 diamonds given at the start are gone, so the row both charged the price and opened
    // the farm.
    EXPECT_EQ(run.session->User().Diamonds.Value(), 0);
    EXPECT_EQ(run.session->CowFarm().Part.Value(), 1);
    EXPECT_EQ(run.game.world.ActiveScene(), "CowFarm");
    // The default of -1 would show up if the farm had not been stored at all.
    EXPECT_EQ(Engine::StoredSettings::I().GetInt("activeFarm", -1), static_cast<int>(Model::FarmType::Cow));
    ASSERT_NE(run.Find("HUD/MoneyBarWidget"), nullptr) << "the cow farm has its own bars";
    // The new farm greets the player first.
    ASSERT_TRUE(run.TapAndSettle("TutorialController/Step0/Bubble/TextBg/Ok"));
    // One tap on the greeting is enough to complete the cow farm's tutorial.
    EXPECT_TRUE(run.session->CowFarm().TutorialCompleted());
    // And back.
    ASSERT_TRUE(run.TapAndSettle("HUD/MapButtonWidget/Button"));
    ASSERT_TRUE(run.TapAndSettle("HUD/ProfileWidget/Panel/Frame/SheepFarm"));
    EXPECT_EQ(run.game.world.ActiveScene(), "SheepFarm");
    // The sheep farm kept its own 100 coins while the cow farm was bought and shown.
    EXPECT_EQ(run.TextAt("HUD/MoneyBarWidget/Money/Text"), "100");
}

// The pack of the test and the diamonds it brings.
const Model::Definitions::Settings::ShopPackage& FirstPack()
{
    // A reference into the definitions, not a copy. The list must not be empty, and since
    // StoreSettingsWith offers each pack of the same list, the store has this one for sale.
    return Model::Definitions::DefsFacade::I().PackagesSettings().Packages.front();
}

TEST_F(HudScene, APackIsPaidInTheDialogConfirmedByTheServerAndCreditedOnce)
{
    Prepare(Farmer(0, 3));
    const auto& pack = FirstPack();
    const std::string packPath =
        "ModalUICanvas/ShopWindow/Frame/Pages/Diamond/DiamondPackWidget_" + std::to_string(pack.Id) + "/Buy";
    {
        GameRun run(settings, StoreKey);
        ASSERT_TRUE(run.Start());
        // Cancelled in the dialog: nothing.
        run.dialog.confirm = false;
        ASSERT_TRUE(run.TapAndSettle("HUD/MoneyBarWidget/Diamonds"));
        ASSERT_TRUE(run.TapAndSettle(packPath));
        EXPECT_EQ(run.dialog.asked, (std::vector<std::string>{std::to_string(pack.Id)}));
        // A cancelled payment leaves no receipt behind, and the shop stays open, which is why the
        // second attempt can tap the pack without opening it again.
        EXPECT_TRUE(PendingPurchasesComponent::Stored().empty());
        EXPECT_NE(run.Find("ModalUICanvas/ShopWindow"), nullptr);

        run.dialog.confirm = true;
        ASSERT_TRUE(run.TapAndSettle(packPath));
        // Paid: every window closes, the receipt goes to the server, and the save's answer opens the donate
        // window.
        EXPECT_EQ(run.session->User().Diamonds.Value(), 3) << "nothing credited before the server's donation";
        ASSERT_NE(run.Find("ModalUICanvas/DonateWindow"), nullptr);
        EXPECT_TRUE(PendingPurchasesComponent::Stored().empty()) << "the server has the receipt";
        // Taking the donation is the step that credits: the starting 3 plus the pack's diamonds
        // and its bonus. A pack of 50 with a bonus of 5 would give 58.
        ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/DonateWindow/Frame/Take"));
        EXPECT_EQ(run.session->User().Diamonds.Value(), 3 + pack.Diamonds + pack.Bonus);
        EXPECT_EQ(run.Find("ModalUICanvas/DonateWindow"), nullptr);
        ASSERT_TRUE(run.Save());
    }
    Restart();
    GameRun again(settings, StoreKey);
    ASSERT_TRUE(again.Start());
    // The answer to a save is what opens the donate window, so this extra save gives a donation
    // that was still waiting the chance to show up and be counted twice.
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(again.session->User().Diamonds.Value(), 3 + pack.Diamonds + pack.Bonus);
    EXPECT_EQ(again.Find("ModalUICanvas/DonateWindow"), nullptr) << "nothing waits on the server any more";
}

TEST_F(HudScene, APackPaidWhileTheServerIsOutOfReachIsCreditedOnceOnTheNextStart)
{
    Prepare(Farmer(0, 3));
    const auto& pack = FirstPack();
    // Kept outside the first run's scope because the last part of the test sends the same receipt
    // again.
    std::string receipt;
    {
        GameRun run(settings, StoreKey);
        ASSERT_TRUE(run.Start());
        // The real address is remembered so that it can be put back before the run ends.
        const std::string url =
            ::Orvelle::Components::Session::SessionStartComponent::Of(*run.session)->Network()->Url();
        ASSERT_TRUE(run.TapAndSettle("HUD/MoneyBarWidget/Diamonds"));
        // The connection drops as the player pays; then the game is closed.
        ::Orvelle::Components::Session::SessionStartComponent::Of(*run.session)
            ->Network()
            ->SetUrl("http://127.0.0.1:1");
        ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/ShopWindow/Frame/Pages/Diamond/DiamondPackWidget_" +
                                     std::to_string(pack.Id) + "/Buy"));
        EXPECT_EQ(run.session->User().Diamonds.Value(), 3);
        // With the server unreachable the paid receipt must stay in the stored list, since nothing
        // has confirmed it yet.
        ASSERT_EQ(PendingPurchasesComponent::Stored().size(), 1u);
        receipt = PendingPurchasesComponent::Stored().front().receipt;
        ::Orvelle::Components::Session::SessionStartComponent::Of(*run.session)->Network()->SetUrl(url);
    }
    // Closed without the settings being saved, so the receipt can be there afterwards only if it
    // was written to the file when the player paid.
    Restart(false);
    ASSERT_EQ(PendingPurchasesComponent::Stored().size(), 1u) << "the receipt survived the close";
    // Shared by the second and third runs. The donate window is optional here because the repeated
    // receipt should bring none; the diamond count after each call tells whether something was
    // credited.
    auto takeWhatWaits = [&](GameRun& run)
    {
        ASSERT_TRUE(run.Start());
        run.game.backend.StepFrames(5);
        ASSERT_TRUE(run.game.Settle());
        EXPECT_TRUE(PendingPurchasesComponent::Stored().empty());
        if (run.Find("ModalUICanvas/DonateWindow"))
        {
            ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/DonateWindow/Frame/Take"));
        }
        ASSERT_TRUE(run.Save());
    };
    {
        GameRun again(settings, StoreKey);
        takeWhatWaits(again);
        EXPECT_EQ(again.session->User().Diamonds.Value(), 3 + pack.Diamonds + pack.Bonus);
    }
    // The same receipt once more (an answer lost on the way back): the server counts it once.
    Restart();
    // Puts the used receipt back in the stored form: a JSON array with one object holding the
    // package id and the receipt. It has to be in place before the third run starts, as that run
    // is to find it waiting.
    Engine::StoredSettings::I().SetString(
        PendingPurchasesComponent::StoredKey,
        nlohmann::json::array({{{"package", pack.Id}, {"receipt", receipt}}}).dump());
    GameRun third(settings, StoreKey);
    takeWhatWaits(third);
    EXPECT_EQ(third.session->User().Diamonds.Value(), 3 + pack.Diamonds + pack.Bonus) << "credited once";
}

TEST_F(HudScene, AStoreWithoutItsKeyChargesNothingAndSaysSo)
{
    Prepare(Farmer(0, 3));
    GameRun run(settings, "");
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.TapAndSettle("HUD/MoneyBarWidget/Diamonds"));
    ASSERT_TRUE(run.TapAndSettle("ModalUICanvas/ShopWindow/Frame/Pages/Diamond/DiamondPackWidget_" +
                                 std::to_string(FirstPack().Id) + "/Buy"));
    // The pack can still be pressed, but the answer is a message window in place of the
    // confirmation dialog.
    ASSERT_NE(run.Find("ModalUICanvas/MessageWindow"), nullptr);
    EXPECT_TRUE(run.dialog.asked.empty()) << "no dialog for a store that cannot sell";
    EXPECT_TRUE(PendingPurchasesComponent::Stored().empty());
    EXPECT_EQ(run.session->User().Diamonds.Value(), 3);
}

TEST_F(HudScene, ClicksAndCoinsAreHeardOnTheFarmsEffectsSource)
{
    auto device = std::make_shared<Engine::RecordingAudioDevice>();
    // Installed before the first run so that the music started with the farm is recorded as well.
    // The test keeps its own shared pointer and can read the device until the end.
    Engine::IAudioDevice::SetCurrent(device);
    Prepare(Farmer(100, 0));
    GameRun run(settings, StoreKey);
    ASSERT_TRUE(run.Start());
    ASSERT_NE(run.game.world.FindGameObjectsWithTag("SfxAudioSource").size(), 0u);
    const auto& started = device->Played();
    EXPECT_TRUE(std::any_of(started.begin(), started.end(),
                            [](const auto& e) { return e.clip == "game/music-loop" && e.loop; }))
        << "the music plays on the farm";
    // Forgets the sounds of the start, so the click and the coin found below must come from the
    // tap and the income that follow.
    device->Clear();
    ASSERT_TRUE(run.TapAndSettle("HUD/ShopButtonWidget/Button"));
    // Goes through IncrementMoney with a place of income, not through SetValue as the other tests
    // do, because the coin sound is expected for earned money.
    run.session->SheepFarm().IncrementMoney(10, Model::Models::SoftIncomePlace::hand_collect);
    run.game.backend.StepFrames(2);
    std::vector<std::string> clips;
    for (const auto& entry : device->Played())
        clips.push_back(entry.clip);
    Engine::IAudioDevice::SetCurrent(nullptr);
    EXPECT_NE(std::find(clips.begin(), clips.end(), "game/click"), clips.end());
    EXPECT_NE(std::find(clips.begin(), clips.end(), "game/coin"), clips.end());
}

} // namespace
} // namespace SessionTest
