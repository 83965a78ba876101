// Scripts that name objects: paths, what the probe sees (rectangles, cover, text, interactable), and the
// lines that tap, drag, wait for and check objects and the game's state, failing with their line and reason.
#include "engine/core/ObjectPath.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IStateProvider.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/ObjectProbe.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Orvelle::Engine;

namespace
{
// Put on both sheep so that a scripted drag has something to move: the object follows the
// pointer's world position, and the test then reads how many moves arrived and where the pointer
// let go.
class Dragged : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    Vec2 droppedAt{};
    int drags = 0;
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override
    {
        ++drags;
        GetTransform().SetPosition(e.worldPosition);
    }
    // The drop point is kept apart from the sheep's position, so a test can check where the
    // release itself landed and not just the last move.
    void OnEndDrag(PointerEventData& e) override { droppedAt = e.worldPosition; }
};

// The game state that scripts check. A script reaches a value by joining keys with dots, so
// sheep.money is 250, while sheep.animals is a group and cannot be compared. Numbers, a string and
// a bool are all here because expect-state lines compare all three kinds.
class FakeState : public IStateProvider
{
public:
    nlohmann::json state = {{"sheep", {{"money", 250}, {"part", 3}, {"animals", {{"count", 4}}}}},
                            {"user", {{"diamonds", 5}}},
                            {"activeFarm", "sheep"},
                            {"loaded", true}};
    nlohmann::json State() const override { return state; }
};

// A 540 x 960 screen (three quarters of the reference), a camera 12.8 world units high, a panel with an Ok
// button, a sheet on a higher canvas that can cover the button, and two sheep of the same name in the world.
class ScriptedScene : public ::testing::Test
{
protected:
    World world;
    UISystem ui;
    EventSystem events;
    // Members are initialised in the order of their declaration, so world has to stay above this
    // one, which is built from it.
    WorldRaycaster worldRaycaster{world};
    FakeState state;
    Button* ok = nullptr;
    Text* label = nullptr;
    GameObject* sheet = nullptr;
    GameObject* sheep[2] = {};
    int clicks = 0;

    void SetUp() override
    {
        // Screen and Input are static: without these two calls, a size or a press left by an
        // earlier test would carry over into this one.
        Screen::SetSize(540, 960);
        Input::Reset();
        events.AddRaycaster(&ui);
        events.AddRaycaster(&worldRaycaster);
        world.AddSystem(&ui);
        world.AddSystem(&events);
        // The orthographic size is half the visible height: 6.4 gives 12.8 world units over 1280
        // reference pixels, so one unit is 100 of them.
        world.CreateObject("Camera")->AddComponent<Camera>()->SetOrthographicSize(6.4f);

        GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        // Positions are offsets from the parent's centre, with y up. The button's centre is
        // therefore 300 - 50 = 250 above the screen's, and the rectangles the tests expect follow
        // from that.
        RectTransform* panel = Box(canvas, "Panel", {0, 300}, {400, 300});
        RectTransform* button = Box(panel->GetGameObject(), "Ok", {0, -50}, {200, 80});
        ok = button->GetGameObject()->AddComponent<Button>();
        ok->OnClick().Connect([this] { ++clicks; });
        RectTransform* text = Box(button->GetGameObject(), "Label", {0, 0}, {180, 60}, false);
        label = text->GetGameObject()->AddComponent<Text>();
        label->SetText("Take");
        // The label lies over the middle of the button. As it is no raycast target, a press there
        // goes through to the button.
        label->SetRaycastTarget(false);

        GameObject* overlay = world.CreateObject("Overlay");
        overlay->AddComponent<Canvas>()->SetSortOrder(10);
        // The sheet is as wide as the screen and spans 100 to 500 above the centre. The button
        // spans 210 to 290, so the sheet hides all of it once shown.
        sheet = Box(overlay, "Sheet", {0, 300}, {720, 400})->GetGameObject();
        // Hidden at first, so Ok is open to presses until a test activates the sheet.
        sheet->SetActive(false);

        GameObject* field = world.CreateObject("Field");
        for (int i = 0; i < 2; ++i)
        {
            // Both sheep have the same name and the same parent, so a path needs an index to tell
            // them apart.
            sheep[i] = world.CreateObject("Sheep_3", &field->GetTransform());
            sheep[i]->GetTransform().SetPosition({i == 0 ? -2.0f : 2.0f, -3.0f});
            auto* sprite = sheep[i]->AddComponent<SpriteRenderer>();
            sprite->SetSprite(Sprite("no/such/picture"));
            // Set by hand, so the rectangle does not depend on the picture: 1 x 1 units is 100 x
            // 100 reference pixels.
            sprite->SetSize({1, 1});
            sheep[i]->AddComponent<Dragged>();
        }
        // One frame runs before the test's own code. Tests that add or resize boxes run another
        // one before they look at the result.
        world.Frame(1.0f / 60.0f);
    }

    // With image false the box gets no picture, which suits the boxes that are given a Text
    // instead.
    RectTransform* Box(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, bool image = true)
    {
        GameObject* o = world.CreateObject(name, &parent->GetTransform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        if (image)
            o->AddComponent<Image>();
        return rt;
    }

    // Plays a script to its end (or its failure) at 60 frames a second; the error, "" when it ran through.
    std::string Play(const std::string& text, int maxFrames = 2000, std::function<void(int)> everyFrame = {})
    {
        std::vector<ScriptCommand> commands;
        std::string error;
        if (!InputScript::Parse(text, commands, error))
            return "parse: " + error;
        // No clock is handed to the player, which is why an away line fails in these tests.
        InputScriptPlayer player(commands, events, &world, &state);
        for (int frame = 0; frame < maxFrames && !player.Finished(); ++frame)
        {
            // The callback comes before the player's update, so a change made in frame 30 is
            // already in place when the script looks in frame 30.
            if (everyFrame)
                everyFrame(frame);
            // The script acts first and the world's frame follows, in which the event system runs
            // as one of the world's systems.
            player.Update(1.0f / 60.0f, Screen::Size());
            world.Frame(1.0f / 60.0f);
        }
        // Running out of frames has a text of its own, so an unfinished script cannot pass for a
        // good one. The default of 2000 frames is about 33 seconds of script time.
        return player.Failed() ? player.Error() : player.Finished() ? "" : "did not finish";
    }
};
} // namespace

// A path that finds its object must leave the reason empty; one that does not gives null and says
// why. Indices count from 0, so with two sheep [2] is the first that is missing.
TEST_F(ScriptedScene, PathsFindObjectsByRootNameUniqueNameAndIndex)
{
    struct Case
    {
        const char* path;
        GameObject* expected;
        const char* why;
    } cases[] = {
        {"Canvas/Panel/Ok", ok->GetGameObject(), ""},
        {"Ok", ok->GetGameObject(), ""},                // a name alone
        {"Panel/Ok/Label", label->GetGameObject(), ""}, // starting below a root
        {"Sheep_3[0]", sheep[0], ""},
        {"Field/Sheep_3[1]", sheep[1], ""},
        {"Sheep_3", nullptr, "Sheep_3 names 2 objects: add [k] to pick one"},
        {"Sheep_3[2]", nullptr, "Sheep_3[2] is missing (2 named Sheep_3)"},
        {"Canvas/Panel/Cancel", nullptr, "Canvas/Panel/Cancel is missing"},
        {"Canvas//Ok", nullptr, "\"Canvas//Ok\" is not an object path"},
        {"Sheep_3[x]", nullptr, "\"Sheep_3[x]\" is not an object path"},
    };
    for (const Case& k : cases)
    {
        // A fresh string for each case, so a reason from an earlier path cannot show up in a later
        // one.
        std::string why;
        EXPECT_EQ(ObjectPath::Resolve(world, k.path, &why), k.expected) << k.path;
        EXPECT_EQ(why, k.why) << k.path;
    }
    // Every object's own path leads back to it; equal siblings carry their index.
    EXPECT_EQ(ObjectPath::Of(*sheep[1]), "Field/Sheep_3[1]");
    EXPECT_EQ(ObjectPath::Of(*label->GetGameObject()), "Canvas/Panel/Ok/Label");
    // The sheet is inactive at this point, so the lookup has to find hidden objects too.
    for (GameObject* o : {ok->GetGameObject(), label->GetGameObject(), sheep[0], sheep[1], sheet})
        EXPECT_EQ(ObjectPath::Resolve(world, ObjectPath::Of(*o)), o) << ObjectPath::Of(*o);
}

TEST_F(ScriptedScene, ProbeGivesReferenceRectanglesCoverTextAndInteractable)
{
    ObjectProbe probe(events);
    ObjectView v = probe.Look(*ok->GetGameObject());
    // The button's centre is 250 reference pixels above the screen's centre, whatever the screen's size.
    EXPECT_TRUE(v.interface);
    EXPECT_TRUE(v.visible);
    EXPECT_FALSE(v.covered);
    // The rectangle is in a 720 x 1280 reference screen with y counted down from the top: left is
    // 360 - 100 = 260, top is 640 - 250 - 40 = 350.
    EXPECT_NEAR(v.rect.x, 260, 0.5);
    EXPECT_NEAR(v.rect.y, 350, 0.5);
    EXPECT_NEAR(v.rect.width, 200, 0.5);
    EXPECT_NEAR(v.rect.height, 80, 0.5);
    // The button has no Text component of its own; the word comes from the label below it.
    EXPECT_EQ(v.text, "Take");
    EXPECT_TRUE(v.interactable);

    // A sheep: one world unit is 100 reference pixels; its centre is 300 pixels below the screen's centre.
    v = probe.Look(*sheep[0]);
    EXPECT_FALSE(v.interface);
    // The sheep stands at (-2, -3): left is 360 - 200 - 50 = 110, top is 640 + 300 - 50 = 890.
    EXPECT_NEAR(v.rect.x, 110, 0.5);
    EXPECT_NEAR(v.rect.y, 890, 0.5);
    EXPECT_NEAR(v.rect.width, 100, 0.5);
    EXPECT_TRUE(v.interactable);

    // Covering and disabling happen together to show that they are reported apart: the button
    // still counts as visible while it is both covered and not interactable.
    sheet->SetActive(true);
    ok->SetInteractable(false);
    world.Frame(1.0f / 60.0f);
    v = probe.Look(*ok->GetGameObject());
    EXPECT_TRUE(v.visible);
    EXPECT_TRUE(v.covered);
    EXPECT_EQ(v.coveredBy, "Overlay/Sheet");
    EXPECT_FALSE(v.interactable);
    // The sheet is topmost at its own place, so what covers the button is not itself reported as
    // covered.
    EXPECT_FALSE(probe.Look(*sheet).covered);
    // A label that takes no press is not covered by the picture drawn under it, though a press goes there.
    sheet->SetActive(false);
    GameObject* panel = ok->GetTransform().Parent()->GetGameObject();
    // Plate and badge share a centre 380 above the screen's, clear of the button, whose upper edge
    // is at 290.
    Box(panel, "Plate", {0, 80}, {300, 80});
    Box(panel, "Badge", {0, 80}, {100, 40}, false)
        ->GetGameObject()
        ->AddComponent<Text>()
        ->SetText("<b>New</b>");
    world.Frame(1.0f / 60.0f);
    v = probe.Look(*ObjectPath::Resolve(world, "Panel/Badge"));
    EXPECT_FALSE(v.covered) << v.coveredBy;
    EXPECT_EQ(v.text, "New");               // as shown, without its tags
    EXPECT_EQ(probe.Look(*panel).text, ""); // two labels: none is the panel's own
}

TEST_F(ScriptedScene, TapPressesTheObjectThroughTheEventSystem)
{
    EXPECT_EQ(Play("tap Canvas/Panel/Ok\nwait 0.1\ntap Ok/Label\n"), "");
    EXPECT_EQ(clicks, 2); // the label takes no press: its button does
}

TEST_F(ScriptedScene, ASeeThroughCatcherAnswersForTheControlLyingInsideIt)
{
    // A clear catcher laid over the Ok button, on a higher canvas, as a tutorial's hole over its target.
    GameObject* catcher = Box(world.Find("Overlay"), "Catch", {0, 250}, {220, 100})->GetGameObject();
    catcher->GetComponent<Image>()->SetColor(Color::Clear());
    int caught = 0;
    catcher->AddComponent<Button>()->OnClick().Connect([&caught] { ++caught; });
    world.Frame(1.0f / 60.0f);
    ObjectProbe probe(events);
    EXPECT_TRUE(probe.Look(*ok->GetGameObject()).covered) << "an untagged catcher covers what lies under it";

    // The tag changes what the probe reports, not where a press goes: the tap on Ok is now
    // allowed, yet the catcher's own button gets the click.
    catcher->SetTag(ObjectProbe::StandInTag);
    EXPECT_FALSE(probe.Look(*ok->GetGameObject()).covered);
    EXPECT_EQ(Play("tap Canvas/Panel/Ok\n"), "");
    EXPECT_EQ(caught, 1) << "the press lands on the catcher, as a finger's would";
    EXPECT_EQ(clicks, 0);
    // A catcher smaller than the control does not answer for it: the press goes beside the catcher.
    catcher->GetComponent<RectTransform>()->SetSizeDelta({100, 60});
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(Play("tap Canvas/Panel/Ok\n"), "");
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedScene, LinesFailWithTheirNumberAndReason)
{
    sheet->SetActive(true);
    struct Case
    {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 0.1\ntap Canvas/Panel/Ok\n", "line 2: Canvas/Panel/Ok is covered by Overlay/Sheet"},
        {"tap Canvas/Panel/Cancel\n", "line 1: Canvas/Panel/Cancel is missing"},
        {"\n\ntap Sheep_3\n", "line 3: Sheep_3 names 2 objects: add [k] to pick one"},
        {"drag Sheep_3[0] Nowhere 0.5\n", "line 1: Nowhere is missing"},
        {"wait-for Ok 0.25\n", "line 1: Ok is covered by Overlay/Sheet after 0.25 s"},
        {"expect Ok/Label text \"Give\"\n", "line 1: Ok/Label shows \"Take\", not \"Give\""},
        {"expect Sheet hidden\n", "line 1: Sheet is visible"},
        {"expect Cancel visible\n", "line 1: Cancel is missing"},
        {"expect Ok disabled\n", "line 1: Ok is enabled"},
        {"expect-state sheep.money >= 300\n", "line 1: sheep.money is 250, not >= 300"},
        {"expect-state activeFarm == cow\n", "line 1: activeFarm is sheep, not == cow"},
        {"expect-state sheep.animals > 3\n",
         "line 1: sheep.animals is a group of values ({\"count\":4}), not one value"},
        {"expect-state sheep.wool == 1\n", "line 1: the state has no sheep.wool"},
        {"away 60\n", "line 1: away needs the program's clock"},
    };
    // Play builds a new player for each case, so one failure does not stop the next script. The
    // scene is shared, and the sheet stays up throughout.
    for (const Case& k : cases)
        EXPECT_EQ(Play(k.script), k.error) << k.script;
    // The tap on Ok must be refused before it presses anything, not merely reported as covered
    // afterwards.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptedScene, PassingChecksRunThroughInOneFrame)
{
    ok->SetInteractable(true);
    // The limit of one frame is the point: all ten checks must pass within a single update, or
    // Play answers "did not finish". A missing object counts as hidden, so Cancel passes here
    // although "expect Cancel visible" fails.
    EXPECT_EQ(
        Play("expect Ok/Label text \"Take\"\nexpect Ok visible\nexpect Ok enabled\nexpect Sheet hidden\n"
             "expect Cancel hidden\nexpect-state sheep.money >= 100\nexpect-state user.diamonds == 5\n"
             "expect-state sheep.part != 2\nexpect-state activeFarm == sheep\nexpect-state loaded == true\n",
             1),
        "");
}

TEST_F(ScriptedScene, WaitForWaitsUntilTheObjectIsUncovered)
{
    sheet->SetActive(true);
    // Frame 30 is half a second in, well within the 2 seconds the script allows.
    int frameUncovered = 30;
    EXPECT_EQ(Play("wait-for Ok 2\ntap Ok\n", 2000,
                   [&](int frame)
                   {
                       if (frame == frameUncovered)
                           sheet->SetActive(false);
                   }),
              "");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedScene, DragByPathCarriesOneObjectOntoAnother)
{
    EXPECT_EQ(Play("drag Sheep_3[0] Sheep_3[1] 0.5\n"), "");
    auto* dragged = sheep[0]->GetComponent<Dragged>();
    // Half a second is about 30 frames. More than ten moves show that the pointer travelled
    // instead of jumping, without tying the test to an exact count.
    EXPECT_GT(dragged->drags, 10);
    // The target is the second sheep's centre, (2, -3). The tolerance of 0.05 units is 5 reference
    // pixels.
    EXPECT_NEAR(dragged->droppedAt.x, 2.0f, 0.05f);
    EXPECT_NEAR(dragged->droppedAt.y, -3.0f, 0.05f);
}

TEST_F(ScriptedScene, DumpWritesObjectsAndState)
{
    // The process id keeps test runs going on at the same time from writing to one another's file.
    const auto file =
        std::filesystem::temp_directory_path() / ("orvelle-dump-" + std::to_string(::getpid()) + ".json");
    sheet->SetActive(true);
    EXPECT_EQ(Play("dump " + file.string() + "\n"), "");
    std::ifstream in(file);
    const nlohmann::json document = nlohmann::json::parse(in);
    // Removed before the checks, so a failed one does not leave the file behind.
    std::filesystem::remove(file);
    EXPECT_EQ(document["state"]["sheep"]["money"], 250);
    // Points into document, which outlives it and is not changed. Null means that no entry had the
    // path, and the assertion stops the test before it is dereferenced.
    const nlohmann::json* button = nullptr;
    for (const auto& o : document["objects"])
        if (o["path"] == "Canvas/Panel/Ok")
            button = &o;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*button)["kind"], "interface");
    EXPECT_EQ((*button)["text"], "Take");
    EXPECT_EQ((*button)["covered"], true);
    EXPECT_EQ((*button)["coveredBy"], "Overlay/Sheet");
    EXPECT_NEAR((*button)["rect"]["x"].get<double>(), 260, 0.5);
}

TEST_F(ScriptedScene, AFrozenSceneAnswersEveryRayAsAnOpenOne)
{
    // The sheet covers the button; a group on a patch of it passes rays on to the sheet itself.
    sheet->SetActive(true);
    GameObject* hole = Box(sheet, "Hole", {-100, 0}, {200, 200})->GetGameObject();
    hole->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Box(hole, "Inside", {0, 0}, {100, 100});
    world.Frame(1.0f / 60.0f);
    std::vector<Vec2> points;
    // 41 rows of 31 points cover the whole screen, so the sheet, the patch, both sheep and empty
    // places are all compared.
    for (float y = 0; y <= 960; y += 24)
        for (float x = 0; x <= 540; x += 18)
            points.push_back({x, y});
    std::vector<GameObject*> open;
    for (Vec2 p : points)
        open.push_back(events.RaycastAll(p));
    {
        EventSystem::FrozenScene frozen(events);
        // The second round asks for the same points again, so an answer must not depend on what
        // was asked before it.
        for (int round = 0; round < 2; ++round)
            for (size_t i = 0; i < points.size(); ++i)
            {
                // Starts as true, so a call that left it untouched would fail wherever the ray
                // meets nothing or a sheep.
                bool overInterface = true;
                ASSERT_EQ(events.RaycastAll(points[i], &overInterface), open[i])
                    << points[i].x << "," << points[i].y;
                EXPECT_EQ(overInterface, open[i] && open[i]->GetComponent<RectTransform>() != nullptr);
            }
    }
    // Once thawed, a change is seen at once (the button's right half, beside the patch; screen y is up).
    const Vec2 okRight{307.5f, 667.5f};
    EXPECT_EQ(events.RaycastAll(okRight), sheet);
    sheet->SetActive(false);
    EXPECT_EQ(events.RaycastAll(okRight), ok->GetGameObject());
}

TEST_F(ScriptedScene, ADumpListsWhatEachObjectOnItsOwnShows)
{
    sheet->SetActive(true);
    world.Frame(1.0f / 60.0f);
    const nlohmann::json objects = InputScriptPlayer::Dump(world, events, &state)["objects"];
    // The scene has ten objects; without this check an empty list would pass the loop below with
    // nothing compared.
    ASSERT_GT(objects.size(), 8u);
    ObjectProbe probe(events);
    for (const auto& entry : objects)
    {
        const std::string path = entry["path"];
        GameObject* o = ObjectPath::Resolve(world, path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_EQ(ObjectPath::Of(*o), path);
        const ObjectView v = probe.Look(*o);
        EXPECT_EQ(entry["visible"], v.visible) << path;
        EXPECT_EQ(entry["covered"], v.covered) << path;
        // The key may be absent from an entry, which then has to match a probe that names no
        // cover.
        EXPECT_EQ(entry.value("coveredBy", ""), v.coveredBy) << path;
        EXPECT_EQ(entry["rect"]["x"], v.rect.x) << path;
        EXPECT_EQ(entry["rect"]["height"], v.rect.height) << path;
        EXPECT_EQ(entry["text"], v.text) << path;
        EXPECT_EQ(entry["interactable"], v.interactable) << path;
    }
}

TEST_F(ScriptedScene, SpeedIsCapped)
{
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("speed 4\nwait 1\nspeed 100\n", commands, error));
    InputScriptPlayer player(commands, events, &world, &state);
    player.Update(1.0f / 60.0f, Screen::Size());
    // One update runs the first line and stops at the wait, so the later speed line has not taken
    // effect yet.
    EXPECT_FLOAT_EQ(player.Speed(), 4.0f);
    // The caller multiplies the time step by the speed. At 4 the step is 1/15 s, so the wait of
    // one second takes about 15 updates instead of 60.
    while (!player.Finished())
        player.Update(1.0f / 60.0f * player.Speed(), Screen::Size());
    EXPECT_FLOAT_EQ(player.Speed(), InputScript::MaxSpeed);
}
