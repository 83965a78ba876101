// The drawn house advertisement and purchase dialog driving the real services through pointer and key events:
// watched to the end, closed early, clicked, kept over a scene load, nothing below reached; the dialog's buy,
// cancel and back key; and both drawn offscreen, with their colours where they belong.
#include "app/Platform.h"
#include "app/ads/AdTexts.h"
#include "app/ads/HouseAdScreen.h"
#include "app/ads/PurchaseDialogScreen.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/services/DesktopStore.h"
#include "engine/services/HouseAdvertising.h"
#include "engine/services/PlatformConfig.h"
#include "engine/services/Services.h"
#include "engine/services/StoreReceipt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Orvelle;
using namespace Orvelle::Engine;

namespace
{
// The fixed step of every simulated frame, so countdowns depend on the number of frames run and
// not on the speed of the machine.
constexpr float Frame = 1.0f / 60.0f;

// Records the callbacks as words in the order they arrive, so one comparison checks both which
// ones came and their order. An unexpected extra callback fails the comparison too.
struct AdLog : IAdsListener
{
    std::vector<std::string> events;
    void OnShowStart(const std::string&) override { events.push_back("start"); }
    void OnShowClick(const std::string&) override { events.push_back("click"); }
    void OnShowFailure(const std::string&, AdError, const std::string&) override
    {
        events.push_back("failure");
    }
    void OnShowComplete(const std::string&, AdCompletion state) override
    {
        // Every state other than Completed is logged as skipped.
        events.push_back(state == AdCompletion::Completed ? "completed" : "skipped");
    }
};

// Both placements are always filled in, so a test picks the rewarded or the interstitial behaviour
// only by the name it loads and shows.
AdsSettings Ads(float seconds, bool autoClose = false)
{
    AdsSettings s;
    s.gameId = "test-game";
    s.rewardedPlacement = "Rewarded";
    s.interstitialPlacement = "Interstitial";
    s.seconds = seconds;
    s.autoClose = autoClose;
    return s;
}

// The screen point at the centre of an interface object.
Vec2 ScreenCentre(GameObject* object)
{
    // Corners 0 and 2 lie opposite each other, so their average is the centre even when the
    // rectangle is rotated. The object needs a RectTransform and a Canvas on itself or above it,
    // since the result is converted from canvas to screen points.
    auto* rect = object->GetComponent<RectTransform>();
    Vec2 corners[4];
    rect->CanvasCorners(corners);
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    return object->GetComponentInParent<Canvas>()->CanvasToScreenPoint(centre);
}

// Anything drawn below the overlays: a full-screen button on an ordinary canvas that counts presses.
struct Underneath
{
    int presses = 0;
    explicit Underneath(World& world)
    {
        GameObject* canvas = world.CreateObject("Game interface");
        canvas->AddComponent<Canvas>();
        GameObject* o = world.CreateObject("Game button", &canvas->GetTransform());
        // Stretched over the whole canvas, so a press that gets through an overlay at any point is
        // counted.
        o->AddComponent<RectTransform>()->Stretch();
        o->AddComponent<Image>();
        // The handler holds this, so the object must stay alive and in place for as long as
        // presses can reach the button.
        o->AddComponent<Button>()->OnClick().Connect([this] { ++presses; });
        canvas->DontDestroyOnLoad();
    }
};

// A world with the interface and pointer systems on a 720 x 1280 screen (one reference pixel per pixel).
class Overlays : public ::testing::Test
{
protected:
    // Declared before the systems and therefore destroyed after them.
    World world;
    UISystem ui;
    EventSystem events;

    void SetUp() override
    {
        // Screen size and input state are static and outlive a test, so each test sets them
        // afresh.
        Screen::SetSize(720, 1280);
        Input::Reset();
        // The interface system has two roles: the world updates it, and the event system asks it
        // what lies under the pointer. Without this line presses would find no target.
        events.AddRaycaster(&ui);
        world.AddSystem(&ui);
        world.AddSystem(&events);
        world.RegisterScene("Elsewhere", [](World& w) { w.CreateObject("Scene object"); });
    }
    void TearDown() override
    {
        // The world holds plain pointers to these members, so they are taken out before the
        // members are destroyed.
        world.RemoveSystem(&events);
        world.RemoveSystem(&ui);
    }

    // The small tolerance absorbs the rounding error of the summed steps. Run(0.1f) is meant to be
    // 6 frames; without it, a sum that ends just under 0.1 would add a seventh.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += Frame)
            world.Frame(Frame);
    }
    // Down and up are handled in separate frames, as in a real press. A press therefore also moves
    // every countdown on by two frames, about 0.03 s.
    void Press(Vec2 screen)
    {
        events.QueuePointer(EventSystem::Action::Down, screen);
        world.Frame(Frame);
        events.QueuePointer(EventSystem::Action::Up, screen);
        world.Frame(Frame);
    }
    void Press(GameObject* object)
    {
        // A name that world.Find did not find arrives here as null and fails the test instead of
        // crashing it.
        ASSERT_NE(object, nullptr);
        Press(ScreenCentre(object));
    }
    // The parameter is written Engine::Key because this method hides the type's plain name inside
    // the class. Calls such as Key(Key::Escape) still work, as a name before :: is looked up
    // without regard to functions.
    void Key(Engine::Key key)
    {
        events.QueueKey(key, true);
        world.Frame(Frame);
        events.QueueKey(key, false);
        world.Frame(Frame);
    }
};

class HouseAd : public Overlays
{
protected:
    // Optional, because each test builds the service with its own settings in Start. The screen
    // refers to the service, so it is declared after it and has to go before it.
    std::optional<HouseAdvertising> ads;
    std::optional<App::HouseAdScreen> screen;
    AdLog log;

    // Puts an advertisement on screen. The presenter is set before Show, which needs it, and one
    // frame passes after Load and one after Show, so the test begins with the advertisement
    // already up and up to two frames of time gone.
    void Start(AdsSettings settings, const std::string& placement = "Rewarded", std::string url = "")
    {
        ads.emplace(std::move(settings));
        screen.emplace(world, *ads, App::HouseAdScreenSettings{std::move(url), "en"});
        ads->SetPresenter(&*screen);
        world.AddSystem(&*ads);
        ads->Initialize("test-game", true, &log);
        ads->Load(placement, &log);
        world.Frame(Frame);
        ads->Show(placement, &log);
        world.Frame(Frame);
    }
    void TearDown() override
    {
        // The service is empty if the test never reached Start. The screen is destroyed while the
        // service and the world it refers to still exist, and the base fixture takes its own
        // systems out last.
        if (ads)
            world.RemoveSystem(&*ads);
        screen.reset();
        Overlays::TearDown();
    }
    std::string Caption() { return world.Find("Caption")->GetComponent<Text>()->GetText(); }
};

TEST_F(HouseAd, WatchedToTheEndSaysSoAndTheCloseControlCompletesIt)
{
    Start(Ads(3.0f));
    ASSERT_TRUE(screen->Visible());
    EXPECT_EQ(log.events, (std::vector<std::string>{"start"}));
    EXPECT_EQ(world.Find("Seconds")->GetComponent<Text>()->GetText(), "3");
    EXPECT_EQ(Caption(), "Watch to the end to get the reward");
    GameObject* ring = world.Find("Ring");
    Run(1.5f);
    // About 1.5 of the 3 seconds are left, and the label shows the second that has begun: 2, not
    // 1.
    EXPECT_EQ(world.Find("Seconds")->GetComponent<Text>()->GetText(), "2");
    float fill = ring->GetComponent<Image>()->FillAmount();
    EXPECT_GT(fill, 0.4f); // the ring empties smoothly: about half is left
    EXPECT_LT(fill, 0.6f);

    // 3.5 s in all, past the 3 s countdown.
    Run(2.0f);
    EXPECT_EQ(screen->SecondsLeft(), 0);
    EXPECT_EQ(Caption(), "Reward earned! Close the advertisement");
    EXPECT_FALSE(world.Find("Countdown")); // inactive: the done mark stands in its place
    EXPECT_TRUE(world.Find("Done"));
    EXPECT_TRUE(screen->Visible()); // the player closes it
    // Reaching zero reports nothing yet. The completion is logged only when the advertisement is
    // closed.
    EXPECT_EQ(log.events.size(), 1u);

    Press(screen->CloseButton()->GetGameObject());
    // A few frames for the press to travel from the button through the service to the listener.
    Run(0.1f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "completed"}));
    EXPECT_FALSE(screen->Visible());
    EXPECT_FALSE(world.Find("House advertisement"));
}

TEST_F(HouseAd, ClosedBeforeTheEndIsSkipped)
{
    Start(Ads(5.0f), "Interstitial");
    EXPECT_EQ(Caption(), ""); // nothing to win here
    Run(1.0f);
    Press(screen->CloseButton()->GetGameObject()); // active from the start
    Run(0.1f);
    // Closed after about 1 of 5 seconds, so the listener hears skipped.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "skipped"}));
    EXPECT_FALSE(screen->Visible());
}

TEST_F(HouseAd, PressingThePictureClicksAndNothingBelowIsReached)
{
    Underneath below(world);
    Start(Ads(5.0f));
    Press(Vec2{360, 640});          // the picture's middle
    Press(world.Find("Play"));      // the call to action is part of the picture
    Press(world.Find("Countdown")); // the ring is not, but it still covers the game
    // Two clicks from three presses: the one on the ring is swallowed without being reported.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "click", "click"}));
    EXPECT_EQ(below.presses, 0);
    EXPECT_TRUE(ads->Showing()); // a click does not close it

    Press(screen->CloseButton()->GetGameObject());
    Run(0.1f);
    // The same point as the first press, so the only difference is that the advertisement is no
    // longer there.
    Press(Vec2{360, 640});
    EXPECT_EQ(below.presses, 1); // gone: the game takes presses again
}

TEST_F(HouseAd, StaysThroughASceneLoadAndClosesByItselfWhenSetTo)
{
    Start(Ads(2.0f, /*autoClose=*/true));
    // Loading a scene replaces the objects of the one before; the advertisement has to survive
    // that while the new scene's object appears beside it.
    world.LoadSceneNow("Elsewhere");
    world.Frame(Frame);
    EXPECT_TRUE(screen->Visible());
    EXPECT_TRUE(world.Find("Scene object"));
    // Longer than the 2 s countdown. Nothing is pressed, so the completion can only come from the
    // automatic close.
    Run(2.2f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "completed"}));
    EXPECT_FALSE(screen->Visible());
}

TEST_F(HouseAd, ACountdownOfNothingIsWatchedAtOnce)
{
    // With zero seconds the advertisement counts as watched from the first frame, so closing it
    // gives completed and not skipped. The caption thanks the player instead of naming a reward,
    // because the placement is the interstitial one.
    Start(Ads(0.0f), "Interstitial");
    EXPECT_EQ(Caption(), "Thanks for watching!");
    Press(screen->CloseButton()->GetGameObject());
    Run(0.1f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "completed"}));
}

class PurchaseDialog : public Overlays
{
protected:
    // The store asks its question through the dialog and reports the answer by its signals, which
    // the fixture writes to results and receipt.
    std::optional<DesktopStore> store;
    std::optional<App::PurchaseDialogScreen> dialog;
    std::vector<std::string> results;
    std::string receipt;
    const std::string key = "test-store-key";

    void SetUp() override
    {
        Overlays::SetUp();
        StoreSettings settings;
        // The second product has no title and an id that looks like markup, for the test of
        // catalogue text.
        settings.products = {{"3", "750 diamonds", "4.99$"}, {"<b>", "", "1$"}};
        settings.key = key;
        store.emplace(settings);
        dialog.emplace(world, App::AdTexts("en"));
        store->SetDialog(&*dialog);
        world.AddSystem(&*store);
        store->PurchaseCompleted().Connect(
            [this](const PurchasedProduct& p)
            {
                results.push_back("bought " + p.productId);
                receipt = p.receipt;
            });
        // Any reason but the player's own cancel is logged as failed, so a test expecting
        // cancelled also proves the reason.
        store->PurchaseFailed().Connect(
            [this](const std::string& id, PurchaseFailure why)
            { results.push_back((why == PurchaseFailure::UserCancelled ? "cancelled " : "failed ") + id); });
    }
    void TearDown() override
    {
        // The dialog goes while the store is still alive, because destroying it answers an open
        // question with a cancel. The test of the back key ends with such a question open.
        world.RemoveSystem(&*store);
        dialog.reset();
        Overlays::TearDown();
    }
    std::string TextOf(const char* name) { return world.Find(name)->GetComponent<Text>()->GetText(); }
};

TEST_F(PurchaseDialog, ShowsTheProductAndBuysWithASignedReceipt)
{
    Underneath below(world);
    // Purchase only starts the question; the dialog is looked at after the next frame.
    store->Purchase("3");
    world.Frame(Frame);
    ASSERT_TRUE(dialog->Visible());
    EXPECT_EQ(TextOf("Title"), "Confirm the purchase");
    EXPECT_EQ(TextOf("Product"), "750 diamonds");
    EXPECT_EQ(TextOf("Price"), "4.99$");
    Press(Vec2{20, 20}); // the shade around the dialog neither answers nor lets the press through
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(below.presses, 0);

    Press(dialog->BuyButton()->GetGameObject());
    Run(0.1f);
    EXPECT_EQ(results, (std::vector<std::string>{"bought 3"}));
    // The receipt is checked with the same key the store was given. Verify yields nothing on a
    // mismatch, hence the ASSERT before the payload is read.
    auto payload = StoreReceipt::Verify(receipt, key);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->productId, "3");
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(below.presses, 0);
}

TEST_F(PurchaseDialog, CancelButtonAndBackKeyCancel)
{
    struct Case
    {
        const char* how;
        bool backKey;
    } cases[] = {{"cancel button", false}, {"back key", true}};
    // Both cases use the same store and dialog, so the second also shows that a cancelled question
    // can be asked again. The results are cleared to keep the first answer out of the second
    // comparison.
    for (const Case& c : cases)
    {
        results.clear();
        store->Purchase("3");
        world.Frame(Frame);
        ASSERT_TRUE(dialog->Visible()) << c.how;
        if (c.backKey)
            Key(Key::Escape);
        else
            Press(dialog->CancelButton()->GetGameObject());
        Run(0.1f);
        EXPECT_EQ(results, (std::vector<std::string>{"cancelled 3"})) << c.how;
        EXPECT_FALSE(dialog->Visible()) << c.how;
    }
    // Another key leaves the question open.
    store->Purchase("3");
    world.Frame(Frame);
    Key(Key::Enter);
    EXPECT_TRUE(dialog->Visible());
}

TEST_F(PurchaseDialog, TheBackKeyThatCancelsDoesNotAlsoReachTheWindowBelow)
{
    // A window below (the shop) reads the back key in its Update; it must not close with the dialog.
    struct BackReader : Engine::Component
    {
        // Counts the frames in which Update sees the back key go down, not the keys themselves.
        int seen = 0;
        void Update() override { seen += Engine::Input::BackKeyDown() ? 1 : 0; }
    };
    auto* below = world.CreateObject("Shop")->AddComponent<BackReader>();
    store->Purchase("3");
    world.Frame(Frame);
    Key(Key::Escape);
    EXPECT_FALSE(dialog->Visible());
    // Key runs two frames, so this covers the frame in which the dialog takes the key as well as
    // the one after it has gone.
    EXPECT_EQ(below->seen, 0);
    Key(Key::Escape); // with the dialog gone the key is the window's again
    // One press is seen exactly once, although it lasts two frames: the release does not count.
    EXPECT_EQ(below->seen, 1);
}

TEST_F(PurchaseDialog, CatalogueTextIsShownAsItIsAndAnOpenQuestionIsCancelledWhenTheDialogGoes)
{
    store->Purchase("<b>");
    world.Frame(Frame);
    EXPECT_EQ(TextOf("Product"), "<b>"); // no title: the id, not read as markup
    EXPECT_FALSE(world.Find("Product")->GetComponent<Text>()->RichText());
    // Destroying the dialog must not leave the store waiting for ever; the open question is
    // answered with a cancel, which arrives within the next frames.
    dialog.reset();
    Run(0.1f);
    EXPECT_EQ(results, (std::vector<std::string>{"cancelled <b>"}));
    dialog.emplace(world, App::AdTexts("en")); // TearDown's
}

TEST(AdTexts, RussianForRussianAndEnglishForEveryOtherLanguage)
{
    // STREQ compares the characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(App::AdTexts("ru").Get(App::AdText::Buy), "Купить");
    EXPECT_STREQ(App::AdTexts("en").Get(App::AdText::Buy), "Buy");
    EXPECT_STREQ(App::AdTexts("de").Get(App::AdText::Cancel), "Cancel");
}
TEST_F(Overlays, ThePlatformPutsTheScreensInFrontOfItsServicesUnlessToldOtherwise)
{
    // The process id keeps runs side by side out of each other's folder.
    auto folder =
        std::filesystem::temp_directory_path() / ("orvelle-ads-platform-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto config =
        PlatformConfig::FromJson({{"ads", {{"rewardedPlacement", "Rewarded"}, {"houseAdSeconds", 5}}},
                                  {"store", {{"key", "k"}, {"products", {{{"id", "1"}, {"title", "t"}}}}}}});
    {
        // The inner block ends the platform's life before its folder is removed.
        App::Platform platform(world, config, folder);
        AdLog log;
        std::vector<std::string> purchases;
        platform.Store().PurchaseFailed().Connect(
            [&](const std::string& id, PurchaseFailure why)
            { purchases.push_back(why == PurchaseFailure::UserCancelled ? "cancelled" : "failed"); });
        // The services are reached through the global access point, as the game does, so this also
        // checks that the platform has registered them there.
        IAdvertising& ads = Services::Advertising();
        ads.Initialize("game", true, &log);
        ads.Load("Rewarded", &log);
        world.Frame(Frame);
        ads.Show("Rewarded", &log);
        // The purchase is asked for while the advertisement is still up: both screens can be open
        // together.
        Services::Store().Purchase("1");
        world.Frame(Frame);
        EXPECT_TRUE(platform.AdScreen().Visible());
        EXPECT_TRUE(platform.PurchaseDialog().Visible());

        // Switched off (a run without drawing): what was open is answered, what follows fails at once.
        platform.UseDrawnScreens(false);
        world.Frame(Frame);
        // The advertisement is closed long before its 5 s are over and so counts as skipped, and
        // the open purchase as cancelled.
        EXPECT_EQ(log.events, (std::vector<std::string>{"start", "skipped"}));
        EXPECT_EQ(purchases, (std::vector<std::string>{"cancelled"}));
        ads.Load("Rewarded", &log);
        world.Frame(Frame);
        ads.Show("Rewarded", &log);
        Services::Store().Purchase("1");
        world.Frame(Frame);
        // With no screen to present it, a loaded advertisement reports a failure when shown, and a
        // purchase is cancelled at once instead of waiting for an answer.
        EXPECT_EQ(log.events.back(), "failure");
        EXPECT_EQ(purchases, (std::vector<std::string>{"cancelled", "cancelled"}));
        EXPECT_FALSE(platform.AdScreen().Visible());
        EXPECT_FALSE(platform.PurchaseDialog().Visible());
        // The log is destroyed before the platform, so the service must forget it first.
        ads.RemoveListener(&log);
    }
    std::filesystem::remove_all(folder);
}
} // namespace
