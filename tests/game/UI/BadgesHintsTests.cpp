// Badge counting (counts, the map's two farms, the free diamond) and the hint's repeat rules and fade.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Model/Data/Properties/BoolProperty.h"
#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/UI/Hints/HintWidget.h"
#include "game/UI/Hints/HintsController.h"
#include "game/UI/Windows/Widgets/NotificatorWidget.h"
#include "game/fixtures/GameFixtures.h"

#include <gtest/gtest.h>

using namespace Orvelle;
using namespace Orvelle::Engine;
using Model::Data::Properties::BoolProperty;
using Model::Data::Properties::IntProperty;
using UI::Windows::Widgets::NotificatorType;
using UI::Windows::Widgets::NotificatorWidget;

namespace
{

// Holds the widget together with the two objects it drives, so a test can change a bound property
// and then read visibility and text directly. The pointers only refer to objects made by the
// test's World and must not be used once that world has destroyed them.
struct Badge
{
    NotificatorWidget* widget = nullptr;
    GameObject* badge = nullptr;
    Text* count = nullptr;
    bool Shown() const { return badge->ActiveSelf(); }
};

// Puts the widget on the outer object and the badge on a child, so hiding the badge leaves the
// widget's own object active and able to react to later changes.
Badge MakeBadge(World& world, NotificatorType type)
{
    Badge b;
    GameObject* o = world.CreateObject("Notificator");
    b.badge = world.CreateObject("Badge", &o->GetTransform());
    b.count = world.CreateObject("Count", &b.badge->GetTransform())->AddComponent<Text>();
    b.widget = o->AddComponent<NotificatorWidget>(type);
    // The layout has to be set before any Bind call, because binding updates the badge and its
    // text at once.
    b.widget->SetLayout(b.badge, b.count);
    return b;
}

} // namespace

// No frame runs in this test, so each change must reach the badge inside BindCounts or SetValue
// itself.
TEST(NotificatorWidget, FollowsACountUpAndDownAndHidesAtZero)
{
    World world;
    IntProperty count{3};
    Badge b = MakeBadge(world, NotificatorType::SheepFarm);
    // The property already holds 3, but nothing is bound yet, so the badge must be hidden.
    EXPECT_FALSE(b.Shown());
    b.widget->BindCounts({&count});
    EXPECT_TRUE(b.Shown());
    EXPECT_EQ(b.count->GetText(), "3");
    count.SetValue(0);
    EXPECT_FALSE(b.Shown());
    // Rising from 0 again shows that hiding the badge did not end the subscription.
    count.SetValue(2);
    EXPECT_TRUE(b.Shown());
    EXPECT_EQ(b.count->GetText(), "2");
}

// The badge shows the sum of the bound counts: 1 + 2 = 3 at binding, then 1 + 5 = 6 after one of
// them changes.
TEST(NotificatorWidget, TheMapAddsTheTwoOtherFarmsAndStopsWhenDestroyed)
{
    World world;
    IntProperty chicken{1}, cow{2};
    Badge b = MakeBadge(world, NotificatorType::Map);
    b.widget->BindCounts({&chicken, &cow});
    EXPECT_EQ(b.widget->Current(), 3);
    cow.SetValue(5);
    EXPECT_EQ(b.count->GetText(), "6");
    world.Destroy(b.widget->GetGameObject());
    // The subscriber counts are read after a frame has followed Destroy. A subscription left
    // behind would let a later SetValue call into a widget that is gone.
    world.Frame(0.016f);
    EXPECT_EQ(chicken.SubscriberCount(), 0u);
    EXPECT_EQ(cow.SubscriberCount(), 0u);
}

// The flag counts in reverse: not taken adds 1 and shows the badge, taken adds 0 and hides it. A
// new BoolProperty starts as not taken.
TEST(NotificatorWidget, TheShopCountsTheUntakenFreeDiamond)
{
    World world;
    BoolProperty taken;
    Badge b = MakeBadge(world, NotificatorType::Shop);
    b.widget->BindFreeDiamonds(taken);
    EXPECT_EQ(b.count->GetText(), "1");
    taken.SetValue(true);
    EXPECT_FALSE(b.Shown());
    taken.SetValue(false);
    EXPECT_TRUE(b.Shown());

    // Binding to a flag that is already true checks that the starting value is read, not only
    // later changes.
    BoolProperty alreadyTaken;
    alreadyTaken.SetValue(true);
    Badge other = MakeBadge(world, NotificatorType::Shop);
    other.widget->BindFreeDiamonds(alreadyTaken);
    EXPECT_FALSE(other.Shown());
}

namespace
{

class HintsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are shared by the whole process, so they are reset to keep one test from
        // affecting the next.
        StoredSettings::I().Reset();
        Model::Definitions::Localization::LocalizationManager::SetInstance(
            std::make_unique<Model::Definitions::Localization::LocalizationManager>(Tests::FixturesDir() /
                                                                                    "Locales"));
        GameObject* o = world.CreateObject("Hint");
        UI::Hints::HintWidget::Layout layout;
        layout.mainBg = o->AddComponent<Image>();
        // Walks over the addresses of the layout's pointers, so each part gets an Image on its own
        // child object.
        for (Image** part : {&layout.textBg, &layout.triangle, &layout.farmer})
            *part = world.CreateObject("Part", &o->GetTransform())->AddComponent<Image>();
        layout.text = world.CreateObject("Text", &o->GetTransform())->AddComponent<Text>();
        // The fade starts 2 seconds after a hint is shown and lasts 1 second, so it is half done
        // at 2.5 and over at 3.0.
        layout.delay = 2.0f;
        layout.duration = 1.0f;
        text = layout.text;
        mainBg = layout.mainBg;
        hint = o->AddComponent<UI::Hints::HintWidget>();
        hint->SetLayout(layout);
        hints = o->AddComponent<UI::Hints::HintsController>();
        hints->SetHint(hint);
    }
    void TearDown() override { Model::Definitions::Localization::LocalizationManager::SetInstance(nullptr); }

    // The world must stay declared before the backend, which takes a reference to it: members are
    // built in this order and destroyed in reverse.
    World world;
    HeadlessBackend backend{world, 0.1f};
    UI::Hints::HintWidget* hint = nullptr;
    UI::Hints::HintsController* hints = nullptr;
    Text* text = nullptr;
    Image* mainBg = nullptr;
};

} // namespace

// Follows one hint through the repeat rules: the same text is ignored while visible, another text
// restarts the fade, and the same text counts as new once the hint is hidden.
TEST_F(HintsTest, TheSameTextDoesNotRestartTheFadeButAnotherOneDoes)
{
    EXPECT_TRUE(hints->IsHidden());
    hints->ShowHint("improve");
    EXPECT_FALSE(hints->IsHidden());
    EXPECT_FLOAT_EQ(mainBg->GetColor().a, UI::Hints::HintWidget::MainBackgroundAlpha);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
    backend.RunSeconds(2.5); // half faded
    const float halfway = text->GetColor().a;
    // The limit is loose on purpose of the check: the fade must have clearly begun, but its exact
    // curve is not fixed here.
    EXPECT_LT(halfway, 0.9f);
    // No time passes between the two readings, so a restart would show as a jump back to 1.0.
    hints->ShowHint("improve");
    EXPECT_FLOAT_EQ(text->GetColor().a, halfway);

    hints->ShowHint("part");
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
    EXPECT_EQ(text->GetText(), Model::Definitions::Localization::LocalizationManager::I().Localize("part"));
    // Time counts from the second ShowHint, so 3.2 seconds lies just past the 2 + 1 seconds of
    // delay and fade.
    backend.RunSeconds(3.2);
    EXPECT_TRUE(hints->IsHidden());
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.0f);
    EXPECT_TRUE(hint->GetGameObject()->ActiveSelf()); // present, fully transparent

    hints->ShowHint("part"); // the same text once faded shows again
    EXPECT_FALSE(hints->IsHidden());
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
}
