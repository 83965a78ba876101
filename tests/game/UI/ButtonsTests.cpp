// The game's buttons and tabs: press tint of the parts, the center text taking the button over, the right
// text re-arranging the row only beyond 5 units, icons by type; a tab's active and inactive states.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/Buttons/CustomButton.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/Widgets/TabWidget.h"

#include <gtest/gtest.h>

using namespace Orvelle;
using namespace Orvelle::Engine;
using UI::Buttons::ButtonIconType;
using UI::Buttons::MeshProButton;

namespace
{

// Builds a canvas with one button whose row holds a left text, a center text, a right text and an
// icon. Tests call the button directly and step the backend when an effect needs a frame to show.
class ButtonsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.BeginBuild();
        GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = world.CreateObject("Button", &canvas->GetTransform());
        o->AddComponent<RectTransform>()->SetSizeDelta({400, 120});
        row = o->AddComponent<HorizontalLayoutGroup>();
        button = o->AddComponent<MeshProButton>();
        MeshProButton::Slots slots;
        slots.leftText = Slot(o, "Left", "Buy");
        slots.centerText = Slot(o, "Center", "");
        // The center text starts inactive, so the button begins in its normal state of left text,
        // right text and icon, and SetCenterText has to switch it on.
        slots.centerText->GetGameObject()->SetActive(false);
        slots.rightText = Slot(o, "Right", "10");
        GameObject* icon = world.CreateObject("Icon", &o->GetTransform());
        icon->AddComponent<RectTransform>()->SetSizeDelta({64, 64});
        slots.icon = icon->AddComponent<Image>();
        // The order must match ButtonIconType: Diamond has to reach the last of these five
        // sprites, while a type of 9 has no entry.
        slots.icons = {Sprite("ui/lock"), Sprite("ui/coin-sheep"), Sprite("ui/coin-chicken"),
                       Sprite("ui/coin-cow"), Sprite("ui/diamond")};
        slots.layoutGroup = row;
        button->SetSlots(slots);
        world.EndBuild();
        // Runs one frame after the build, so the tests start from a button that has already been
        // through a first update.
        backend.StepFrames(1);
    }
    // Makes a child of the given parent with a text on it. Its 100 by 60 size is only a starting
    // value, since the row later gives the text the width it needs.
    Text* Slot(GameObject* parent, const char* name, const char* text)
    {
        GameObject* o = world.CreateObject(name, &parent->GetTransform());
        o->AddComponent<RectTransform>()->SetSizeDelta({100, 60});
        auto* t = o->AddComponent<Text>();
        t->SetText(text);
        // Without wrapping the text stays on one line, so a longer string needs more width. "1 000
        // 000" contains spaces at which it could otherwise break.
        t->SetWrap(false);
        return t;
    }

    World world;
    HeadlessBackend backend{world};
    MeshProButton* button = nullptr;
    HorizontalLayoutGroup* row = nullptr;
};

} // namespace

// The tint is a value apart from the text's colour, so pressing can gray the parts and releasing
// can restore them without remembering any colours.
TEST_F(ButtonsTest, PressingTintsThePartsGrayAndReleasingWhite)
{
    PointerEventData e;
    button->OnPointerDown(e);
    // The tint is checked only after a frame, so the test does not require it to change inside the
    // event call.
    backend.StepFrames(1);
    EXPECT_EQ(button->LeftText()->Tint(), MeshProButton::PressedTint);
    EXPECT_EQ(button->RightText()->Tint(), MeshProButton::PressedTint);
    EXPECT_EQ(button->Icon()->Tint(), MeshProButton::PressedTint);
    EXPECT_EQ(button->LeftText()->GetColor(), Color::Black()); // the text's own colour is untouched
    button->OnPointerUp(e);
    backend.StepFrames(1);
    EXPECT_EQ(button->LeftText()->Tint(), Color::White());

    // The release above left the parts white, so they would turn gray here if the press were still
    // accepted.
    button->SetInteractable(false);
    backend.StepFrames(1);
    button->OnPointerDown(e);
    backend.StepFrames(1);
    EXPECT_EQ(button->LeftText()->Tint(), Color::White()); // a button that cannot be pressed keeps its parts
}

// SetCenterText switches the other parts off at once; no frame is needed before the checks.
TEST_F(ButtonsTest, TheCenterTextLeavesOnlyItselfAndALaterRightTextStaysHidden)
{
    button->SetCenterText("Max");
    EXPECT_TRUE(button->CenterText()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->LeftText()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->RightText()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->Icon()->GetGameObject()->ActiveSelf());
    // The new text is stored but its object stays inactive; otherwise "25" would appear beside
    // "Max".
    button->SetRightText("25");
    EXPECT_EQ(button->RightText()->GetText(), "25");
    EXPECT_FALSE(button->RightText()->GetGameObject()->ActiveSelf());
}

// Counts the row's layout passes to tell a real re-arrangement from a skipped one. The row is
// re-arranged by disabling it and enabling it again a frame later.
TEST_F(ButtonsTest, ARightTextRearrangesTheRowOnlyWhenItsWidthChangesByMoreThanFiveUnits)
{
    row->Layout(); // the row gives the right text the width it needs
    const float width = button->RightText()->GetRectTransform()->Size().x;
    // The later steps compare widths against this one, so the test stops here if the row has not
    // fitted the text.
    ASSERT_NEAR(width, button->RightText()->PreferredWidth(), 0.5f);

    // Earlier layouts, including the explicit one above, are already in the counter, so only the
    // difference from this value matters.
    const int before = row->LayoutCount();
    // The width differs by 0, which is within the 5 units. Two frames are run so that a delayed
    // re-arrangement would show up as well.
    button->SetRightText("10"); // the same width
    backend.StepFrames(2);
    EXPECT_EQ(row->LayoutCount(), before);
    EXPECT_TRUE(row->Enabled());

    // This text is wider by far more than 5 units, and the whole change must cost exactly one more
    // layout.
    button->SetRightText("1 000 000");
    EXPECT_FALSE(row->Enabled()); // switched off now, on again one frame later
    backend.StepFrames(1);
    EXPECT_TRUE(row->Enabled());
    EXPECT_EQ(row->LayoutCount(), before + 1);
}

TEST_F(ButtonsTest, IconsFollowTheirTypeAndOutOfRangeTypesAreIgnored)
{
    button->SetIconSprite(ButtonIconType::Diamond);
    EXPECT_EQ(button->Icon()->GetSprite().name, "ui/diamond");
    // The value 9 is outside the sprite list. The diamond must stay in place, which shows that the
    // call neither cleared nor replaced the icon.
    button->SetIconSprite(static_cast<ButtonIconType>(9));
    EXPECT_EQ(button->Icon()->GetSprite().name, "ui/diamond");
    button->SetActiveIcon(false);
    EXPECT_FALSE(button->Icon()->GetGameObject()->ActiveSelf());
}

// Only the center slot is filled, so the left text and icon setters have nothing to write to and
// must return without using a null pointer.
TEST(CustomButton, SettersOnlyTouchTheSlotsThatExist)
{
    World world;
    world.BeginBuild();
    GameObject* o = world.CreateObject("Button");
    auto* button = o->AddComponent<UI::Buttons::CustomButton>();
    auto* center = world.CreateObject("Center", &o->GetTransform())->AddComponent<Text>();
    UI::Buttons::CustomButton::Slots slots;
    slots.centerText = center;
    button->SetSlots(slots);
    world.EndBuild();
    button->SetLeftText("left");
    button->SetCenterText("<b>x</b>");
    button->SetIconSprite(ButtonIconType::Lock);
    EXPECT_EQ(center->GetText(), "<b>x</b>");
    EXPECT_FALSE(center->RichText()); // the plain twin shows tags as they are
}

// Takes a tab from inactive to active and back, checking that sprite, button and page change
// together each time.
TEST(TabWidget, AnActiveTabCannotBePressedAndHidingAnInactiveOneDoesNothing)
{
    World world;
    world.BeginBuild();
    GameObject* o = world.CreateObject("Tab");
    auto* image = o->AddComponent<Image>();
    auto* buttonComponent = o->AddComponent<Button>();
    GameObject* page = world.CreateObject("Page");
    auto* tab = o->AddComponent<UI::Windows::Widgets::TabWidget>();
    UI::Windows::Widgets::TabWidget::Layout layout;
    layout.imageButton = image;
    layout.activeSprite = Sprite("ui/tab-active");
    layout.inactiveSprite = Sprite("ui/tab-inactive");
    layout.buttonComponent = buttonComponent;
    layout.content = page;
    layout.setIconByFarm = true;
    // The entries are in the order sheep, chicken, cow. Only the chicken entry sets its own scale.
    layout.icons = {
        {Sprite("ui/coin-sheep")}, {Sprite("ui/coin-chicken"), 1.2f, 0.8f}, {Sprite("ui/coin-cow")}};
    layout.icon = world.CreateObject("Icon", &o->GetTransform())->AddComponent<Image>();
    tab->SetLayout(layout);
    world.EndBuild();

    // The page starts hidden to match a tab that has not been shown, so ShowElements must be what
    // activates it.
    page->SetActive(false);
    tab->HideElements();
    EXPECT_EQ(image->GetSprite().name, ""); // inactive already: untouched
    // The active tab's button is switched off, so it cannot be selected a second time; hiding the
    // tab switches it back on.
    tab->ShowElements();
    EXPECT_TRUE(tab->Active());
    EXPECT_FALSE(buttonComponent->Interactable());
    EXPECT_EQ(image->GetSprite().name, "ui/tab-active");
    EXPECT_TRUE(page->ActiveSelf());
    tab->HideElements();
    EXPECT_FALSE(tab->Active());
    EXPECT_TRUE(buttonComponent->Interactable());
    EXPECT_EQ(image->GetSprite().name, "ui/tab-inactive");
    EXPECT_FALSE(page->ActiveSelf());

    // Chicken must pick the second entry and copy its scale to the icon. The two factors differ,
    // so swapping x and y would fail.
    tab->ApplyFarmIcon(Model::FarmType::Chicken);
    EXPECT_EQ(layout.icon->GetSprite().name, "ui/coin-chicken");
    EXPECT_EQ(layout.icon->GetTransform().LocalScale(), (Vec2{1.2f, 0.8f}));
}
