// The farm camera on a headless world: taps against scrolls (the event system's drag decides), which drags
// reach the camera, the flags a release clears, what blocks a scroll, the field's limits, ScrollToY, the
// camera catching up, and the constant-width sizes.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/Layouts/Animations/CameraRigLayout.h"
#include "game/Utils/Cameras/CameraConstantWidth.h"
#include "game/Utils/Cameras/FollowPointController.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orvelle;
using Engine::EventSystem;
using Engine::Vec2;
using Layouts::Animations::CameraRigLayout;
using Utils::Cameras::InterfaceState;

namespace
{

// Whatever the test puts under the pointer, as the world's or the interface's raycaster.
struct FixedRaycaster : Engine::IRaycaster
{
    Engine::GameObject* hit = nullptr;
    bool ui = false;
    Engine::GameObject* Raycast(Vec2) override { return hit; }
    bool IsInterface() const override { return ui; }
};

// A cell: it only counts its taps.
struct Tappable : Engine::Component, Engine::IPointerClickHandler
{
    int taps = 0;
    void OnPointerClick(Engine::PointerEventData&) override { ++taps; }
};

// An animal that may be carried: it takes its own drags.
struct Carried : Engine::Component, Engine::IBeginDragHandler, Engine::IDragHandler, Engine::IEndDragHandler
{
    int drags = 0;
    void OnBeginDrag(Engine::PointerEventData&) override { ++drags; }
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData&) override {}
};

// 720 x 1280 at a size of 6.4: 100 pixels per world unit, the screen's centre on the camera.
class FarmCamera : public ::testing::Test
{
protected:
    Engine::World world;
    Engine::HeadlessBackend backend{world, 1.0f / 60.0f};
    Engine::PhysicsSystem physics{world};
    EventSystem events;
    CameraRigLayout::Rig rig;
    static constexpr Vec2 Centre{360, 640};

    void SetUp() override
    {
        Engine::Screen::SetSize(720, 1280);
        Engine::Input::Reset();
        InterfaceState::Of(world).Tutorial = false;
        world.AddSystem(&events);
    }
    void TearDown() override
    {
        world.RemoveSystem(&events);
        Engine::Input::Reset();
    }
    void Build(CameraRigLayout::Values v = {})
    {
        rig = CameraRigLayout::Build(world, v);
        backend.StepFrames(2);
    }
    float PointY() const { return rig.followPoint->GetTransform().Position().y; }
    float CameraY() const { return rig.camera->GetTransform().Position().y; }
    // Presses at the centre, then holds the pointer dy pixels higher (screen y up) for some frames.
    void DragBy(float dy, int frames = 20)
    {
        events.QueuePointer(EventSystem::Action::Down, Centre);
        backend.Step();
        events.QueuePointer(EventSystem::Action::Move, {Centre.x, Centre.y + dy});
        backend.StepFrames(frames);
    }
    void Release(float dy = 0)
    {
        events.QueuePointer(EventSystem::Action::Up, {Centre.x, Centre.y + dy});
        backend.Step();
    }
};

// The event system's drag threshold (10 reference pixels, 0.1 units here) alone tells a tap from a scroll.
TEST_F(FarmCamera, ATouchScrollsOnlyOnceTheEventSystemCallsItADrag)
{
    Build();
    const float rest = PointY();
    DragBy(5); // under the threshold: a tap, and the field stays put
    EXPECT_FALSE(InterfaceState::Of(world).Moving);
    EXPECT_FALSE(rig.followPoint->Scrolling());
    EXPECT_NEAR(PointY(), rest, 1e-4f);
    Release(5);

    DragBy(15); // a drag: a scroll
    EXPECT_TRUE(InterfaceState::Of(world).Moving);
    EXPECT_LT(PointY(), rest - 0.1f);
    events.QueuePointer(EventSystem::Action::Move, Centre); // back where it began: still a scroll
    backend.StepFrames(5);
    EXPECT_TRUE(InterfaceState::Of(world).Moving);
    Release();
    EXPECT_FALSE(InterfaceState::Of(world).Moving);
    EXPECT_FALSE(rig.followPoint->Scrolling());
}

// A drag scrolls the field only when nothing under the finger takes it: over a cell it scrolls and the cell
// gets no tap, a tap still reaches the cell, an animal keeps its own drag, and the interface hides the field.
TEST_F(FarmCamera, DragsNoObjectTakesScrollTheFieldAndTapsStillReachTheCell)
{
    FixedRaycaster under;
    events.AddRaycaster(&under);
    Build();
    auto* cell = world.CreateObject("Cell")->AddComponent<Tappable>();
    auto* animal = world.CreateObject("Sheep")->AddComponent<Carried>();
    auto* widget = world.CreateObject("Widget")->AddComponent<Tappable>();
    struct Case
    {
        const char* what;
        Engine::GameObject* hit;
        bool ui;
        float dy;
        bool scrolls;
        int cellTaps, animalDrags, widgetTaps;
    } cases[] = {
        {"tap on a cell", cell->GetGameObject(), false, 0, false, 1, 0, 0},
        {"drag over a cell", cell->GetGameObject(), false, -100, true, 1, 0, 0},
        {"drag over nothing", nullptr, false, -100, true, 1, 0, 0},
        {"drag of an animal", animal->GetGameObject(), false, -100, false, 1, 1, 0},
        {"drag over the interface", widget->GetGameObject(), true, -100, false, 1, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        under.hit = c.hit;
        under.ui = c.ui;
        const float before = PointY();
        DragBy(c.dy, 30);
        Release(c.dy);
        if (c.scrolls)
            EXPECT_GT(PointY(), before + 0.5f);
        else
            EXPECT_NEAR(PointY(), before, 1e-3f);
        EXPECT_EQ(cell->taps, c.cellTaps);
        EXPECT_EQ(animal->drags, c.animalDrags);
        EXPECT_EQ(widget->taps, c.widgetTaps);
        backend.RunSeconds(2.0); // the point settles before the next touch
    }
    events.RemoveRaycaster(&under);
}

TEST_F(FarmCamera, AReleaseClearsDraggedAndMovingInTheSameFrame)
{
    Build();
    events.QueuePointer(EventSystem::Action::Down, Centre);
    backend.Step();
    InterfaceState::Of(world).Dragged = true; // an animal took the press
    InterfaceState::Of(world).Moving = true;
    backend.StepFrames(3);
    EXPECT_TRUE(InterfaceState::Of(world).Dragged);
    Release();
    EXPECT_FALSE(InterfaceState::Of(world).Dragged);
    EXPECT_FALSE(InterfaceState::Of(world).Moving);
}

TEST_F(FarmCamera, ADragMovesTheFieldTheOtherWayAndTheCameraFollows)
{
    Build();
    DragBy(-100, 60); // finger down by one unit: the view goes up
    EXPECT_GT(PointY(), 0.9f);
    Release(-100);
    backend.RunSeconds(2.0);
    EXPECT_NEAR(CameraY(), PointY(), 0.01f);
    const float rested = PointY();

    DragBy(100, 60); // and back down
    EXPECT_LT(PointY(), rested - 0.9f);
}

TEST_F(FarmCamera, NoScrollWhileAnAnimalIsDraggedAWindowIsOpenOrATutorialRuns)
{
    struct Case
    {
        const char* what;
        bool InterfaceState::*flag;
        bool setsMoving;
    } cases[] = {
        {"dragged animal", &InterfaceState::Dragged, false},
        {"open window", &InterfaceState::Modal, false},
        {"tutorial", &InterfaceState::Tutorial, false},
    };
    Build();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const float before = PointY();
        InterfaceState::Of(world).*c.flag = true;
        DragBy(-150, 30);
        EXPECT_EQ(InterfaceState::Of(world).Moving, c.setsMoving);
        EXPECT_NEAR(PointY(), before, 1e-4f);
        InterfaceState::Of(world).*c.flag = false;
        Release(-150);
    }
}

TEST_F(FarmCamera, ScrollToYIsIgnoredInATutorialAndFollowedOtherwise)
{
    Build();
    InterfaceState::Of(world).Tutorial = true;
    rig.followPoint->ScrollToY(4.0f);
    backend.RunSeconds(1.0);
    EXPECT_NEAR(PointY(), 0.0f, 1e-4f);

    InterfaceState::Of(world).Tutorial = false;
    rig.followPoint->ScrollToY(4.0f);
    backend.RunSeconds(3.0);
    EXPECT_NEAR(PointY(), 4.0f, 0.01f);
    EXPECT_NEAR(CameraY(), 4.0f, 0.05f);
}

TEST_F(FarmCamera, AtTheBottomLimitOnlyADragDownwardsMovesThePoint)
{
    CameraRigLayout::Values v;
    v.fieldBottom = -6.4f; // the view's lower edge starts on the limit
    Build(v);
    ASSERT_TRUE(rig.followPoint->HitBottom());
    const float rest = PointY();

    DragBy(100, 40); // finger up would show more below: blocked
    EXPECT_NEAR(PointY(), rest, 1e-3f);
    Release(100);

    DragBy(-100, 40); // finger down shows more above
    EXPECT_GT(PointY(), rest + 0.5f);
    Release(-100);
}

TEST_F(FarmCamera, AScrollPastTheTopStopsWithTheViewOnTheLimit)
{
    CameraRigLayout::Values v;
    v.fieldTop = 10.0f;
    Build(v);
    rig.followPoint->ScrollToY(50.0f);
    backend.RunSeconds(3.0);
    EXPECT_TRUE(rig.followPoint->HitTop());
    EXPECT_NEAR(PointY(), 10.0f - 6.4f, 1e-3f); // the box's upper edge on the marker
    backend.RunSeconds(1.0);
    EXPECT_NEAR(PointY(), 10.0f - 6.4f, 1e-3f);
    // And a scroll back down leaves the limit.
    rig.followPoint->ScrollToY(0.0f);
    backend.RunSeconds(3.0);
    EXPECT_FALSE(rig.followPoint->HitTop());
    EXPECT_NEAR(PointY(), 0.0f, 0.01f);
}

// The wheel, a touchpad, the arrow keys and the page keys scroll like a drag: a share of the 12.8-unit view,
// within the field's limits, never while a window is open.
TEST_F(FarmCamera, WheelAndKeysScrollWithinTheLimits)
{
    using Engine::Key;
    struct Case
    {
        const char* what;
        std::function<void()> act;
        float expected; // world units, positive towards the top
    } cases[] = {
        {"wheel up", [&] { events.QueueScroll(1.0f); }, 0.15f * 12.8f},
        {"touchpad down", [&] { events.QueueScroll(-0.5f); }, -0.075f * 12.8f},
        {"page up", [&] { events.QueueKey(Key::PageUp, true); }, 0.8f * 12.8f},
        {"page down", [&] { events.QueueKey(Key::PageDown, true); }, -0.8f * 12.8f},
        {"arrow down held half a second",
         [&]
         {
             events.QueueKey(Key::Down, true);
             backend.RunSeconds(0.5);
             events.QueueKey(Key::Down, false);
         },
         -0.5f * 12.8f},
    };
    CameraRigLayout::Values v;
    v.fieldTop = 40.0f;
    v.fieldBottom = -40.0f;
    Build(v);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const float before = PointY();
        c.act();
        backend.Step();
        events.QueueKey(Key::PageUp, false);
        events.QueueKey(Key::PageDown, false);
        backend.RunSeconds(3.0);
        EXPECT_NEAR(PointY() - before, c.expected, 0.25f);
    }

    // At the top limit the wheel and the keys stop where a drag stops; with a window open nothing moves.
    for (int i = 0; i < 40; ++i)
        events.QueueScroll(1.0f);
    backend.RunSeconds(4.0);
    EXPECT_TRUE(rig.followPoint->HitTop());
    EXPECT_NEAR(PointY(), 40.0f - 6.4f, 1e-3f);
    events.QueueKey(Key::PageUp, true);
    backend.RunSeconds(1.0);
    EXPECT_NEAR(PointY(), 40.0f - 6.4f, 1e-3f);
    Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Modal = true;
    events.QueueScroll(-3.0f);
    backend.RunSeconds(1.0);
    EXPECT_NEAR(PointY(), 40.0f - 6.4f, 1e-3f);
}

TEST(CameraConstantWidth, SizesForScreenShapesAndBlends)
{
    struct Case
    {
        int w, h;
        float widthOrHeight;
        float size;
    } cases[] = {
        {1080, 2340, 0.0f, 12.1875f}, // a tall phone keeps the design width
        {720, 1280, 0.0f, 10.0f},     // the design shape itself
        {540, 960, 0.0f, 10.0f},
        {1080, 2340, 1.0f, 10.0f}, // keeping the height: the size never changes
        {1080, 2340, 0.5f, 11.09375f},
        {1080, 2340, 3.0f, 10.0f}, // outside 0..1 counts as the nearer end
        {1080, 2340, -2.0f, 12.1875f},
        {1280, 720, 0.0f, 3.1640625f}, // landscape: 10 x 0.5625 x 720 / 1280
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " blend " << c.widthOrHeight);
        Engine::Screen::SetSize(c.w, c.h);
        Engine::World world;
        Engine::HeadlessBackend backend{world};
        Engine::GameObject* cameraObject = world.CreateObject("Camera");
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(10.0f);
        Engine::GameObject* area = world.CreateObject("Area");
        area->GetTransform().SetLocalScale({2, 2});
        auto* box = area->AddComponent<Engine::BoxCollider2D>();
        Utils::Cameras::CameraConstantWidth::Settings s;
        s.widthOrHeight = c.widthOrHeight;
        s.collider = box;
        cameraObject->AddComponent<Utils::Cameras::CameraConstantWidth>(s);
        backend.StepFrames(3); // the same every frame: no creeping from the changed size
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f);
        // The box covers the visible area in the world (its object is scaled by 2).
        const float aspect = static_cast<float>(c.w) / static_cast<float>(c.h);
        EXPECT_NEAR(box->Size().x * 2.0f, 2.0f * c.size * aspect, 1e-3f);
        EXPECT_NEAR(box->Size().y * 2.0f, 2.0f * c.size, 1e-3f);
    }
    Engine::Screen::SetSize(720, 1280);
}

} // namespace
