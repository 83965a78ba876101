// Canvas scaling on window shapes, anchors through a resize, radial fills and the row layout.
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvelle::Engine;

TEST(Canvas, ScalesFromTheReferenceOnThreeWindowShapes)
{
    struct Case
    {
        int w, h;
        // 0 takes the scale from the width, 1 from the height, and a value between blends the two.
        float match;
        float scale;
        // The canvas size in its own units is the window divided by the scale: 1080 / 1.5 = 720
        // and 2340 / 1.5 = 1560.
        Vec2 size;
    } cases[] = {
        {720, 1280, 0, 1.0f, {720, 1280}},  // the reference itself
        {540, 960, 0, 0.75f, {720, 1280}},  // the default window: same shape, smaller
        {1080, 2340, 0, 1.5f, {720, 1560}}, // a tall phone, matching width: more height
        {1080, 2340, 1, 2340.0f / 1280, {1080 / (2340.0f / 1280), 1280}}, // matching height: less width
        {1280, 720, 0, 1280.0f / 720, {720, 405}},                        // a landscape window
    };
    World world;
    auto* canvas = world.CreateObject("Canvas")->AddComponent<Canvas>();
    // One canvas serves all the rows and no layout pass runs between them, so scale and size must
    // follow the window and the match value as soon as they are read.
    for (const Case& c : cases)
    {
        Screen::SetSize(c.w, c.h);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->ReferenceSize().x, c.size.x, 0.05) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->ReferenceSize().y, c.size.y, 0.05) << c.w << "x" << c.h;
    }
    // Halfway between width and height is the geometric mean of the two scales.
    Screen::SetSize(1080, 2340);
    canvas->SetMatchWidthOrHeight(0.5f);
    // The root of 1.5 * 1.828 is about 1.656. A plain average would give 1.664 and miss the
    // tolerance.
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(1.5f * 2340.0f / 1280), 1e-4);
}

TEST(Canvas, AnchoredElementsFollowTheirCornerThroughAResize)
{
    Screen::SetSize(720, 1280);
    World world;
    GameObject* c = world.CreateObject("Canvas");
    auto* canvas = c->AddComponent<Canvas>();
    GameObject* badge = world.CreateObject("Badge", &c->GetTransform());
    auto* rt = badge->AddComponent<RectTransform>();
    // Both anchors on (1, 1) pin the badge to the top right corner, and the negative position
    // below moves it inwards from there.
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({-60, -60});
    UISystem::LayoutAll();
    // At scale 1 the corner is (720, 1280), and 60 units inwards on both axes gives (660, 1220).
    EXPECT_EQ(canvas->CanvasToScreenPoint(badge->GetTransform().Position()), (Vec2{660, 1220}));

    Screen::SetSize(1080, 2340); // scale 1.5, canvas 720 x 1560
    UISystem::LayoutAll();
    EXPECT_EQ(rt->AnchoredPosition(), (Vec2{-60, -60}));
    Vec2 s = canvas->CanvasToScreenPoint(badge->GetTransform().Position());
    // The offset stays 60 canvas units, which at scale 1.5 are 90 pixels.
    EXPECT_NEAR(s.x, 1080 - 90, 1e-3);
    EXPECT_NEAR(s.y, 2340 - 90, 1e-3);

    // A stretched child covers its parent whatever the shape.
    GameObject* back = world.CreateObject("Back", &c->GetTransform());
    auto* stretched = back->AddComponent<RectTransform>();
    stretched->Stretch();
    // The size is read straight after Stretch, with no layout pass between, so it has to be worked
    // out from the parent's current size.
    EXPECT_EQ(stretched->Size(), (Vec2{720, 1560}));
}

TEST(Image, RadialFillSweepsClockwiseFromTheTop)
{
    Screen::SetSize(720, 1280);
    World world;
    GameObject* c = world.CreateObject("Canvas");
    c->AddComponent<Canvas>();
    GameObject* o = world.CreateObject("Ring", &c->GetTransform());
    o->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    auto* image = o->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(Image::Origin::Top);

    std::vector<Vec2> points, uvs;
    image->SetFillAmount(0.25f);
    image->FillGeometry(points, uvs);
    // Centre, top middle, the top-right corner, right middle: the upper right quarter.
    ASSERT_EQ(points.size(), 4u);
    auto near = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };
    // Points are relative to the middle of the rectangle, so a side of 100 reaches 50 each way.
    // The outline starts at the centre and goes round from the fill origin.
    EXPECT_TRUE(near(points[0], {0, 0}));
    EXPECT_TRUE(near(points[1], {0, 50}));
    EXPECT_TRUE(near(points[2], {50, 50}));
    EXPECT_TRUE(near(points[3], {50, 0}));

    image->SetFillClockwise(false);
    image->FillGeometry(points, uvs);
    // Turning the other way mirrors the quarter, so the corner it passes is the top left one.
    EXPECT_TRUE(near(points[2], {-50, 50}));

    image->SetFillAmount(0);
    image->FillGeometry(points, uvs);
    // The same vectors are passed in again and again, so FillGeometry must replace their contents;
    // appending would leave the earlier quarter here.
    EXPECT_TRUE(points.empty());
    image->SetFillAmount(1);
    image->FillGeometry(points, uvs);
    EXPECT_EQ(points.size(), 4u); // the whole rectangle
}

TEST(HorizontalLayoutGroup, PlacesChildrenByTheirTextAndFollowsAGrowingText)
{
    Screen::SetSize(720, 1280);
    World world;
    GameObject* c = world.CreateObject("Canvas");
    c->AddComponent<Canvas>();
    GameObject* rowObject = world.CreateObject("Row", &c->GetTransform());
    rowObject->AddComponent<RectTransform>()->SetSizeDelta({600, 80});
    auto* row = rowObject->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildAlignment(TextAlign::MiddleLeft);
    row->SetPadding({20, 0, 0, 0});

    GameObject* icon = world.CreateObject("Icon", &rowObject->GetTransform());
    icon->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
    GameObject* label = world.CreateObject("Label", &rowObject->GetTransform());
    label->AddComponent<RectTransform>();
    auto* text = label->AddComponent<Text>();
    text->SetText("12");
    text->SetFontSize(40);
    text->SetWrap(false);

    UISystem::LayoutAll();
    // Gives the left edge relative to the row's middle: the local position is that of the pivot,
    // so the pivot's share of the width is taken off.
    auto left = [](GameObject* o)
    {
        auto* rt = o->GetComponent<RectTransform>();
        return o->GetTransform().LocalPosition().x - rt->Pivot().x * rt->Size().x;
    };
    EXPECT_NEAR(left(icon), -300 + 20, 1e-3);
    // The row's left edge is -300. Padding 20 puts the icon at -280, and its width of 50 plus the
    // spacing of 10 puts the label at -220.
    EXPECT_NEAR(left(label), -300 + 20 + 50 + 10, 1e-3);
    float narrow = label->GetComponent<RectTransform>()->Size().x;
    // The test gives the label no size; its width comes from the group, which asks the text.
    EXPECT_NEAR(narrow, text->PreferredWidth(), 1e-3);
    EXPECT_GT(narrow, 20);

    text->SetText("12 345");
    UISystem::LayoutAll();
    EXPECT_GT(label->GetComponent<RectTransform>()->Size().x, narrow + 40);

    // Switched off it leaves things alone; switched on again it lays out at once.
    icon->GetComponent<RectTransform>()->SetSizeDelta({80, 50});
    row->SetEnabled(false);
    UISystem::LayoutAll();
    // The icon is already 80 wide, but the label stays at -220 because the disabled group ignores
    // the layout pass.
    EXPECT_NEAR(left(label), -300 + 20 + 50 + 10, 1e-3);
    row->SetEnabled(true);
    // No LayoutAll runs after the switch, so enabling the group must itself move the label to
    // -190.
    EXPECT_NEAR(left(label), -300 + 20 + 80 + 10, 1e-3);
}
