// Pointer routing: interface over world, the drag threshold, click against drag (and a declined drag), the
// drags no object takes, release elsewhere, groups that let the pointer through, and the button's pressed
// tint.
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/UnclaimedDrag.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvelle::Engine;

namespace
{
// Sends pointer actions to a world holding one large sprite and two interface panels, and compares
// the handler calls that result. Actions are only queued by Send; Frame runs the world, whose
// event system finds the object under the point through its raycasters and calls the handlers on
// it or on its parents. Recorders write their name and the call to one shared log, so a comparison
// covers both who was called and in what order. A test with several gestures clears the log
// between them.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler
{
public:
    // Not owned, and used without a null check, so it must be set before the first event arrives;
    // Record does that.
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool declineDrag = false;
    void OnPointerDown(PointerEventData& e) override
    {
        log->push_back(name + ":down");
        // Clearing the drag target during the press is how a handler declines the drag. The press
        // then remains a click, however far it moves.
        if (declineDrag)
            e.pointerDrag.Reset();
    }
    void OnPointerUp(PointerEventData&) override { log->push_back(name + ":up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name + ":click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back(name + ":begindrag"); }
    void OnDrag(PointerEventData&) override { log->push_back(name + ":drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(name + ":enddrag"); }
};

// Something that is only tapped, as a field cell.
struct Tapper : Component, IPointerClickHandler
{
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(PointerEventData&) override { log->push_back("cell:click"); }
};

// A 720 x 1280 screen (one reference pixel per pixel), a camera showing 7.2 x 12.8 world units (100 px per
// unit), a world sprite at the centre and two interface panels.
class PointerRouting : public ::testing::Test
{
protected:
    // Comes before the raycaster, which is built from it.
    World world;
    UISystem ui;
    EventSystem events;
    WorldRaycaster worldRaycaster{world};
    std::vector<std::string> log;
    GameObject* field = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* other = nullptr;

    void SetUp() override
    {
        Screen::SetSize(720, 1280);
        // Input is static and outlives a test, so a pointer left down by an earlier test would
        // otherwise carry over.
        Input::Reset();
        // Both raycasters feed the same event system, which lets a press be decided between the
        // interface and the world.
        events.AddRaycaster(&ui);
        events.AddRaycaster(&worldRaycaster);
        world.AddSystem(&ui);
        world.AddSystem(&events);
        // The orthographic size is half the visible height: 6.4 gives 12.8 units over 1280 pixels.
        world.CreateObject("Camera")->AddComponent<Camera>()->SetOrthographicSize(6.4f);

        field = world.CreateObject("Field");
        auto* sprite = field->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite("no/such/picture")); // 100 x 100 px: one world unit
        // 700 x 1200 pixels on screen, which reaches behind both panels at 300 pixels above and
        // below the centre.
        sprite->SetSize({7, 12});                     // under the whole interface
        Record(field, "world");

        GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        // The panels stand 600 pixels apart and are 100 high, so the centre of the screen between
        // them shows only the field.
        panel = MakePanel(canvas, "panel", {0, 300});
        other = MakePanel(canvas, "other", {0, -300});
    }

    RectTransform* MakePanel(GameObject* canvas, const std::string& name, Vec2 at)
    {
        GameObject* o = world.CreateObject(name, &canvas->GetTransform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta({200, 100});
        rt->SetAnchoredPosition(at);
        o->AddComponent<Image>();
        Record(o, name);
        return rt;
    }

    void Record(GameObject* o, const std::string& name)
    {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        r->name = name;
    }

    // Screen point of a canvas point (the canvas is the screen, centred).
    static Vec2 At(float x, float y) { return {360 + x, 640 + y}; }
    // Nothing is delivered until the next Frame, and actions queued together are handled in order
    // within it.
    void Send(EventSystem::Action a, Vec2 p) { events.QueuePointer(a, p); }
    void Frame() { world.Frame(1.0f / 60.0f); }
};
} // namespace

TEST_F(PointerRouting, InterfaceTakesThePressBeforeTheWorldBehindIt)
{
    // The field spans the whole middle of the screen; the panel sits over it.
    Send(EventSystem::Action::Down, At(0, 300));
    // Press and release in the same frame must still produce the full down, up and click.
    Send(EventSystem::Action::Up, At(0, 300));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"panel:down", "panel:up", "panel:click"}));

    log.clear();
    Send(EventSystem::Action::Down, At(0, 0));
    Send(EventSystem::Action::Up, At(0, 0));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"world:down", "world:up", "world:click"}));
}

TEST_F(PointerRouting, SmallMovesStayAClickLongerOnesBecomeADrag)
{
    Send(EventSystem::Action::Down, At(0, 0));
    // 4 pixels stay under the drag threshold, while the 30 pixels of the next gesture pass it.
    Send(EventSystem::Action::Move, At(4, 0));
    Send(EventSystem::Action::Up, At(4, 0));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"world:down", "world:up", "world:click"}));

    log.clear();
    Send(EventSystem::Action::Down, At(0, 0));
    Send(EventSystem::Action::Move, At(30, 0));
    Send(EventSystem::Action::Move, At(60, 0));
    Send(EventSystem::Action::Up, At(60, 0));
    Frame();
    // The move that crosses the threshold gives both the begin and the first drag, so two moves
    // make one begin and two drags. The release is heard before the end of the drag, and no click
    // follows.
    EXPECT_EQ(log, (std::vector<std::string>{"world:down", "world:begindrag", "world:drag", "world:drag",
                                             "world:up", "world:enddrag"}));

    // A press whose handler declines the drag stays a click however far it moves over its object.
    field->GetComponent<Recorder>()->declineDrag = true;
    log.clear();
    Send(EventSystem::Action::Down, At(0, 0));
    Send(EventSystem::Action::Move, At(60, 0));
    Send(EventSystem::Action::Up, At(60, 0));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"world:down", "world:up", "world:click"}));
}

// A drag that nothing from the hit upwards takes goes to the World's unclaimed-drag object (the field's
// scroll), and is then no tap; a declined drag and a press on the interface never reach it.
TEST_F(PointerRouting, DragsNoObjectTakesGoToTheUnclaimedDragObject)
{
    auto* recorder = field->GetComponent<Recorder>();
    // A disabled component receives no events, which leaves the field with a click handler and
    // nothing that takes a drag.
    recorder->SetEnabled(false);
    field->AddComponent<Tapper>()->log = &log;
    GameObject* backstop = world.CreateObject("Backstop");
    Record(backstop, "backstop");
    UnclaimedDrag::Of(world).target = backstop;
    // One whole gesture in one frame: its 30 pixel move is enough to pass the threshold.
    auto drag = [&](Vec2 from)
    {
        log.clear();
        Send(EventSystem::Action::Down, from);
        Send(EventSystem::Action::Move, from + Vec2{0, 30});
        Send(EventSystem::Action::Up, from + Vec2{0, 30});
        Frame();
    };

    drag(At(0, 0));
    // The cell gets no click, because the drag was taken by the unclaimed-drag object.
    EXPECT_EQ(log, (std::vector<std::string>{"backstop:begindrag", "backstop:drag", "backstop:enddrag"}));
    log.clear();
    Send(EventSystem::Action::Down, At(0, 0));
    Send(EventSystem::Action::Up, At(0, 0));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"cell:click"}));

    recorder->SetEnabled(true);
    recorder->declineDrag = true;
    drag(At(0, 0));
    // Two click handlers sit on the same object and both are called. The recorder had the drag and
    // declined it, so it is not offered to the backstop.
    EXPECT_EQ(log, (std::vector<std::string>{"world:down", "world:up", "world:click", "cell:click"}));

    panel->GetGameObject()->GetComponent<Recorder>()->SetEnabled(false);
    // The gesture runs from 285 to 315, so both ends lie on the panel. With its recorder off
    // nobody hears it, neither the field behind nor the backstop.
    drag(At(0, 285));
    EXPECT_TRUE(log.empty());

    world.Destroy(backstop); // a dead object takes nothing: the moved press is a tap again
    recorder->SetEnabled(false);
    // Lets a frame pass after the destruction before the next press.
    Frame();
    drag(At(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"cell:click"}));
}

TEST_F(PointerRouting, ReleasedOverAnotherObjectIsNoClick)
{
    Send(EventSystem::Action::Down, At(0, 300));
    Send(EventSystem::Action::Up, At(0, -300));
    Frame();
    // The press's object hears the release; neither object gets a click.
    EXPECT_EQ(log, (std::vector<std::string>{"panel:down", "panel:up"}));
}

TEST_F(PointerRouting, GroupThatLetsThePointerThroughUncoversTheWorld)
{
    // The panel keeps its recorder and its place but is no longer hit, so the press falls through
    // to the field.
    panel->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Send(EventSystem::Action::Down, At(0, 300));
    Send(EventSystem::Action::Up, At(0, 300));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"world:down", "world:up", "world:click"}));
}

TEST_F(PointerRouting, HandlersAreFoundOnParentsOfTheHitObject)
{
    // The label lies over the press point and has no handlers of its own, so the events have to
    // climb to the panel.
    GameObject* child = world.CreateObject("Label", &panel->GetTransform());
    auto* rt = child->AddComponent<RectTransform>();
    rt->SetSizeDelta({50, 50});
    child->AddComponent<Image>();
    Send(EventSystem::Action::Down, At(0, 300));
    Send(EventSystem::Action::Up, At(0, 300));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"panel:down", "panel:up", "panel:click"}));
}

TEST_F(PointerRouting, PrimaryPointerStateFollowsTheFrames)
{
    Send(EventSystem::Action::Down, At(100, -200));
    Frame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    // 100 pixels right of and 200 below the centre, at 100 pixels per unit, is (1, -2) in the
    // world.
    EXPECT_FLOAT_EQ(Input::PointerWorldPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(Input::PointerWorldPosition().y, -2.0f);
    // Nothing is queued here: the down state lasts one frame, while held stays until the release.
    Frame();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    Send(EventSystem::Action::Up, At(100, -200));
    // Escape is read as the back key.
    events.QueueKey(Key::Escape, true);
    Frame();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::BackKeyDown());
}

TEST_F(PointerRouting, ButtonTintsWhilePressedAndClicksOnlyWhenInteractable)
{
    auto* button = panel->GetGameObject()->AddComponent<Button>();
    ColorBlock colors;
    // Without a fade the tint has its final colour within the same frame and can be compared
    // exactly.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    int clicks = 0;
    std::vector<SelectionState> states;
    button->OnClick().Connect([&] { ++clicks; });
    button->OnStateChanged().Connect([&](SelectionState s) { states.push_back(s); });

    Send(EventSystem::Action::Down, At(0, 300));
    Frame();
    EXPECT_EQ(button->State(), SelectionState::Pressed);
    EXPECT_EQ(button->TargetGraphic()->Tint(), colors.pressed);
    Send(EventSystem::Action::Up, At(0, 300));
    Frame();
    EXPECT_EQ(clicks, 1);
    // Says only that the press has ended, not which state follows it.
    EXPECT_NE(button->State(), SelectionState::Pressed);

    button->SetInteractable(false);
    // The disabled tint is checked after a frame has run.
    Frame();
    EXPECT_EQ(button->TargetGraphic()->Tint(), colors.disabled);
    Send(EventSystem::Action::Down, At(0, 300));
    Send(EventSystem::Action::Up, At(0, 300));
    Frame();
    EXPECT_EQ(clicks, 1);
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), SelectionState::Disabled);
}

TEST_F(PointerRouting, ObjectDestroyedDuringThePressGetsNothingMore)
{
    Send(EventSystem::Action::Down, At(0, 300));
    Frame();
    world.Destroy(panel->GetGameObject());
    Frame();
    // The release now falls on the field behind the lost panel. The field was never pressed, so it
    // hears neither a release nor a click.
    Send(EventSystem::Action::Up, At(0, 300));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"panel:down"}));
}
