// Lifecycle order of components across creation, builds, activation, scene loads and destruction.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Orvelle::Engine;

namespace
{
// The log shared by all probes, in the order the calls arrive. The tests compare it whole, so one
// extra, missing or misplaced call fails them.
std::vector<std::string> g_calls;

// Writes its lifecycle calls to g_calls as "name.Call", so the order across several objects can be
// read from one list. Updates and fixed updates are also counted, for tests that ask how often
// rather than when.
class Probe : public Component
{
public:
    explicit Probe(std::string name) : _name(std::move(name)) {}
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { g_calls.push_back(_name + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_name + ".OnEnable"); }
    void Start() override { g_calls.push_back(_name + ".Start"); }
    void Update() override
    {
        // Only the first Update is logged, which keeps the expected lists short however many
        // frames a test runs. The counter still goes up on each call.
        if (updates++ == 0)
            g_calls.push_back(_name + ".Update");
    }
    // Counted but not logged, since the number of fixed steps in a frame depends on the frame's
    // length and would clutter the expected lists.
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { g_calls.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_name + ".OnDestroy"); }

public:
    void OnApplicationPause(bool paused) override
    {
        // The parentheses are needed: + binds tighter than ?:, so without them the condition would
        // be the joined string and not the flag.
        g_calls.push_back(_name + (paused ? ".Pause" : ".Resume"));
    }

private:
    std::string _name;
};

using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test
{
protected:
    // The log is global and outlives each test's world, so it is emptied before a test begins.
    // Whatever an earlier test left behind goes with it.
    void SetUp() override { g_calls.clear(); }
    // Declared before the backend, which is built with a reference to it. Members are destroyed in
    // reverse order, so the backend goes first and never outlives its world.
    World world;
    HeadlessBackend backend{world};
};
} // namespace

TEST_F(LifecycleTest, CreationRunsAwakeAndOnEnableAtOnceAndStartBeforeFirstUpdate)
{
    auto* o = world.CreateObject("a");
    o->AddComponent<Probe>("a");
    // No frame has run yet: AddComponent alone has caused both calls.
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
    backend.Step();
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

// Between BeginBuild and EndBuild no lifecycle call runs, so fields, children and the active flag
// can be set first. EndBuild then wakes only what is active.
TEST_F(LifecycleTest, BuildDefersAwakeUntilFieldsAreSet)
{
    world.BeginBuild();
    auto* o = world.CreateObject("a");
    o->AddComponent<Probe>("a");
    auto* child = world.CreateObject("b", &o->GetTransform());
    child->AddComponent<Probe>("b");
    child->SetActive(false);
    EXPECT_TRUE(g_calls.empty());
    world.EndBuild();
    // The inactive child waits for its first activation.
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
    // The postponed Awake comes now, together with OnEnable, and needs no frame to pass.
    child->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivationDoesNotAwakeAgain)
{
    auto* parent = world.CreateObject("p");
    auto* child = world.CreateObject("c", &parent->GetTransform());
    child->AddComponent<Probe>("c");
    // This frame gets Start and the first Update logged and cleared away, so that only calls
    // caused by the switching remain.
    backend.Step();
    g_calls.clear();
    parent->SetActive(false);
    // The child's own flag stays true and only its state in the hierarchy changes. That is how it
    // comes back with its parent without being switched on itself.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    backend.Step();
    // Update does run again in the second frame but is missing here, because the probe logs only
    // its first one.
    EXPECT_EQ(g_calls, (Calls{"c.OnDisable", "c.OnEnable"})); // Start and Awake only ever once
}

namespace
{
// Makes an object with a probe in its own Start, and a child of its object when it is enabled again.
class Maker : public Component
{
public:
    // Counts OnEnable calls: the first comes from AddComponent, the later ones from switching the
    // root back on.
    int enables = 0;

protected:
    // Adds a new root object while the world is busy running Starts, so the world has to cope with
    // its set of components growing at that moment.
    void Start() override { GetGameObject()->GetWorld().CreateObject("made")->AddComponent<Probe>("made"); }
    void OnEnable() override
    {
        // The old value is compared: 0 when the component is added, 1 on the first reactivation, 2
        // on the second. So "late" is made exactly once, while the hierarchy above is still being
        // switched on.
        if (enables++ == 1)
            GetGameObject()->GetWorld().CreateObject("late", &GetTransform())->AddComponent<Probe>("late");
    }
};
} // namespace

TEST_F(LifecycleTest, ComponentsMadeWhileStartingOrTurningOnAreStartedAndTurnedOnInTheSameFrame)
{
    auto* root = world.CreateObject("root");
    auto* middle = world.CreateObject("middle", &root->GetTransform());
    middle->AddComponent<Maker>();
    auto* leaf = world.CreateObject("leaf", &middle->GetTransform());
    leaf->AddComponent<Probe>("leaf");
    // The three objects share the name "deep", but their probes are deep0 to deep2, so the log can
    // tell them apart.
    for (int i = 0; i < 3; ++i)
        world.CreateObject("deep", &leaf->GetTransform())->AddComponent<Probe>("deep" + std::to_string(i));
    backend.Step();
    // Made in a Start: started before the first Update of the frame.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "made.Start"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "made.Update"), 1);
    // Turned off and on again a few levels deep, twice: every level below follows, and the child the
    // middle object makes on the way is turned on and started too.
    for (int round = 0; round < 2; ++round)
    {
        g_calls.clear();
        root->SetActive(false);
        root->SetActive(true);
        backend.Step();
        // Exactly one call of each kind is wanted. A count of 0 would mean a level was passed
        // over, and 2 that it was switched twice while the list of children changed.
        for (const char* name : {"leaf", "deep0", "deep1", "deep2"})
        {
            EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), std::string(name) + ".OnDisable"), 1)
                << name;
            EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), std::string(name) + ".OnEnable"), 1) << name;
        }
        // "late" is made and started in round 0. In round 1 it is only switched off and on, which
        // must not start it again.
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.Start"), round == 0 ? 1 : 0);
    }
    // The two children are "leaf" and the single "late"; a third would mean that the maker had
    // made another one.
    EXPECT_EQ(middle->GetTransform().Children().size(), 2u);
}

TEST_F(LifecycleTest, DisabledComponentGetsStartWhenFirstEnabledAndNoUpdateMeanwhile)
{
    auto* o = world.CreateObject("a");
    auto* probe = o->AddComponent<Probe>("a");
    // Awake and OnEnable have already run inside AddComponent, so this adds OnDisable. Start is
    // still owed and waits until the component is enabled.
    probe->SetEnabled(false);
    backend.StepFrames(3);
    EXPECT_EQ(probe->updates, 0);
    probe->SetEnabled(true);
    backend.Step();
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update"}));
}

// Destroy works in two steps: handles to the object, its component and its child turn false at
// once, while OnDisable, OnDestroy and the removal itself wait for the end of the frame.
TEST_F(LifecycleTest, DestroyIsDeferredButHandlesAreNullAtOnce)
{
    auto* o = world.CreateObject("a");
    auto* probe = o->AddComponent<Probe>("a");
    auto* child = world.CreateObject("child", &o->GetTransform());
    Ref<GameObject> ref(o);
    Ref<Probe> probeRef(probe);
    Ref<GameObject> childRef(child);
    backend.Step();
    g_calls.clear();

    world.Destroy(o);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(g_calls.empty()); // nothing runs until the frame ends
    backend.Step();
    // The child carries no probe and so leaves no trace in the log. That it went too is shown by
    // the object count below.
    EXPECT_EQ(g_calls, (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
    // A new object may reuse the slot; the old handle still tests false.
    auto* again = world.CreateObject("b");
    // Were the handle to look only at the slot, it would now point to "b". It has to tell the old
    // occupant from the new one.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(again));
}

TEST_F(LifecycleTest, DestroyedDuringUpdateGetsNoFurtherCalls)
{
    // Destroys its victim from inside Update, which is when the world is walking through its
    // components.
    class Killer : public Component
    {
    public:
        GameObject* victim = nullptr;

    protected:
        void Update() override
        {
            if (victim)
                GetGameObject()->GetWorld().Destroy(victim);
            // Cleared so that a later frame does not pass the pointer of an object that is already
            // gone to Destroy.
            victim = nullptr;
        }
    };
    auto* killer = world.CreateObject("killer")->AddComponent<Killer>();
    auto* victim = world.CreateObject("victim");
    victim->AddComponent<Probe>("v");
    killer->victim = victim; // the killer updates first, so the victim's Update must be skipped
    backend.Step();
    // "v.Start" is there because Starts run before the first Update of the frame. "v.Update" is
    // not, and the two closing calls come at the end of that same frame.
    EXPECT_EQ(g_calls, (Calls{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(LifecycleTest, SceneLoadDestroysAllButKeptObjectsAtTheEndOfTheFrame)
{
    world.RegisterScene("First", [](World& w) { w.CreateObject("first")->AddComponent<Probe>("first"); });
    world.RegisterScene("Second", [](World& w) { w.CreateObject("second")->AddComponent<Probe>("second"); });
    auto* kept = world.CreateObject("kept");
    kept->AddComponent<Probe>("kept");
    // Has to be set before the first load, or "kept" would go with that one already.
    kept->DontDestroyOnLoad();
    world.LoadSceneNow("First");
    // Gets the Start and first Update of "first" and "kept" out of the way before the log is
    // cleared.
    backend.Step();
    g_calls.clear();

    world.LoadScene("Second");
    // LoadScene only makes a note of the request, so the old scene is still there until the frame
    // ends.
    EXPECT_TRUE(world.Find("first"));
    backend.Step();
    // There is no "second.Start", because the new scene is built after this frame's Starts and
    // Updates. "kept" adds nothing: it is neither destroyed nor woken a second time.
    EXPECT_EQ(g_calls, (Calls{"first.OnDisable", "first.OnDestroy", "second.Awake", "second.OnEnable"}));
    EXPECT_EQ(world.ActiveScene(), "Second");
    EXPECT_TRUE(world.Find("kept"));
    EXPECT_FALSE(world.Find("first"));
    world.LoadScene("Nowhere"); // unknown: logged, nothing happens
    backend.Step();
    EXPECT_EQ(world.ActiveScene(), "Second");
}

// Time left over from a frame is carried to the next, so the number of fixed steps follows the
// total time and not the number of frames.
TEST_F(LifecycleTest, FixedUpdateRunsOnTheFixedStepAndStopsWhilePaused)
{
    auto* probe = world.CreateObject("a")->AddComponent<Probe>("a");
    backend.Step(0.1f); // five fixed steps of 0.02 s
    EXPECT_EQ(probe->fixedUpdates, 5);
    backend.Step(0.01f);
    backend.Step(0.01f); // the remainder adds up to one more
    // Neither frame of 0.01 s fills a step of 0.02 s by itself; together they make the sixth.
    EXPECT_EQ(probe->fixedUpdates, 6);
    world.SetPaused(true);
    double before = world.GameTime();
    // A full second would be 50 fixed steps if the world were not paused. Afterwards neither the
    // counter nor the game time may have moved.
    backend.Step(1.0f);
    EXPECT_EQ(probe->fixedUpdates, 6);
    EXPECT_EQ(world.GameTime(), before);
    world.SetPaused(false);
    EXPECT_EQ(g_calls.back(), "a.Resume");
}

TEST_F(LifecycleTest, LookupsSeeOnlyLiveActiveObjects)
{
    auto* a = world.CreateObject("a");
    a->SetTag("Animal");
    a->AddComponent<Probe>("a");
    auto* b = world.CreateObject("b", &a->GetTransform());
    b->SetTag("Animal");
    auto* bProbe = b->AddComponent<Probe>("b");
    EXPECT_EQ(world.FindGameObjectsWithTag("Animal").size(), 2u);
    // The search begins at the object itself, so "a" answers with its own probe before its
    // child's. The search through parents below starts at the object in the same way.
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), a->GetComponent<Probe>());
    EXPECT_EQ(a->GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(b->GetComponentInParent<Probe>(), bProbe);
    EXPECT_EQ(a->Find("b"), &b->GetTransform());
    b->SetActive(false);
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
    // Passing true takes in inactive objects, so the switched-off "b" is counted again.
    EXPECT_EQ(a->GetComponentsInChildren<Probe>(true).size(), 2u);
    world.Destroy(a);
    // No frame has passed since Destroy, yet neither lookup may return an object that is waiting
    // to be removed.
    EXPECT_EQ(world.FindWithTag("Animal"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
}

namespace
{
struct Pressable
{
    // The virtual destructor makes this a polymorphic class although it is no Component, so
    // run-time casts between it and a component's other parts are possible.
    virtual ~Pressable() = default;
    int presses = 0;
};
struct Counter : Component
{
    // Starts at something other than 0, so a write that lands in the wrong part of Pad can be
    // noticed.
    int value = 7;
};
// Its interface lies after its component part: a lookup by the interface must land on that part.
struct Pad final : Counter, Pressable
{
};
struct Frame : Component
{
    using KeptOnObject = Frame;
    int id = 0;
};
} // namespace

// A class answers for its bases and interfaces too, and where several components fit, the one
// added first is returned.
TEST_F(LifecycleTest, LookupsByClassOrInterfaceAnswerAsTheClassTreeDoes)
{
    auto* o = world.CreateObject("o");
    auto* counter = o->AddComponent<Counter>();
    auto* pad = o->AddComponent<Pad>();
    // Asked twice: the second answer comes from what the first one learnt.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ(o->GetComponent<Counter>(), counter);
        // The cast moves the pointer to the Pressable part of the object, and the lookup must
        // return that same address, not the start of the Pad.
        EXPECT_EQ(o->GetComponent<Pressable>(), static_cast<Pressable*>(pad));
        EXPECT_EQ(o->GetComponent<Pad>(), pad);
        EXPECT_EQ(o->GetComponent<Frame>(), nullptr);
        // Both count: the plain Counter and the Pad, which is derived from it.
        EXPECT_EQ(o->GetComponents<Counter>().size(), 2u);
    }
    o->GetComponent<Pressable>()->presses = 3;
    EXPECT_EQ(pad->presses, 3);
    // The write through the interface reached presses and left the Counter part alone. A pointer
    // to the wrong part could have overwritten this value.
    EXPECT_EQ(pad->value, 7);

    // The kept component: the first of its class while it lives, then whichever is next, then none.
    auto* first = o->AddComponent<Frame>();
    auto* second = o->AddComponent<Frame>();
    first->id = 1;
    second->id = 2;
    EXPECT_EQ(o->GetComponent<Frame>(), first);
    world.Destroy(first);
    // The answer changes as soon as "first" is marked for destruction, and must still be the same
    // once the frame has really removed it.
    EXPECT_EQ(o->GetComponent<Frame>(), second);
    backend.StepFrames(1);
    EXPECT_EQ(o->GetComponent<Frame>(), second);
    auto* third = o->AddComponent<Frame>();
    // A newly added Frame does not displace the one already being returned.
    EXPECT_EQ(o->GetComponent<Frame>(), second);
    world.Destroy(second);
    backend.StepFrames(1);
    EXPECT_EQ(o->GetComponent<Frame>(), third);
    world.Destroy(third);
    EXPECT_EQ(o->GetComponent<Frame>(), nullptr);
}

TEST_F(LifecycleTest, WorldPlacesFollowEveryChangeAboveThem)
{
    auto* root = world.CreateObject("root");
    auto* mid = world.CreateObject("mid", &root->GetTransform());
    auto* leaf = world.CreateObject("leaf", &mid->GetTransform());
    auto* other = world.CreateObject("other");
    mid->GetTransform().SetLocalPosition({1, 0});
    leaf->GetTransform().SetLocalPosition({1, 0});
    // The leaf is never moved again; only the objects above it change. Its place is read between
    // the changes, so a stored result that was not renewed would show up.
    Transform& t = leaf->GetTransform();
    // Rotation brings rounding with it, so places are compared with a small tolerance instead of
    // exactly.
    auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; };
    EXPECT_TRUE(near(t.Position(), {2, 0}));
    root->GetTransform().SetLocalScale({2, 2});
    // The root's scale stretches the whole way down to the leaf: 2 * (1 + 1) = 4. The rotation
    // below then turns (4, 0) into (0, 4).
    EXPECT_TRUE(near(t.Position(), {4, 0}));
    EXPECT_TRUE(near(t.LossyScale(), {2, 2}));
    root->GetTransform().SetLocalRotation(90);
    EXPECT_TRUE(near(t.Position(), {0, 4}));
    EXPECT_NEAR(t.Rotation(), 90, 1e-4);
    other->GetTransform().SetLocalPosition({10, 10});
    mid->GetTransform().SetParent(&other->GetTransform());
    // Without a second argument SetParent keeps the local values, so the middle sits at (11, 10)
    // and the leaf one further at (12, 10). The old root's scale and rotation no longer count.
    EXPECT_TRUE(near(t.Position(), {12, 10}));
    EXPECT_NEAR(t.Rotation(), 0, 1e-4);
    EXPECT_TRUE(near(t.InverseTransformPoint({13, 10}), {1, 0}));
}

TEST_F(LifecycleTest, TemplatesBuildUnderAParentAndUnknownOnesGiveNull)
{
    world.RegisterTemplate("Coin",
                           [](World& w, Transform* parent)
                           {
                               auto* o = w.CreateObject("Coin", parent);
                               o->AddComponent<Probe>("coin");
                               // Holds because nothing was logged before in this test. Instantiate
                               // keeps the calls back until the builder has returned.
                               EXPECT_TRUE(g_calls.empty()); // fields can be set before Awake
                               return o;
                           });
    auto* root = world.CreateObject("root");
    GameObject* coin = world.Instantiate("Coin", &root->GetTransform());
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->GetTransform().Parent(), &root->GetTransform());
    EXPECT_EQ(g_calls, (Calls{"coin.Awake", "coin.OnEnable"}));
    EXPECT_EQ(world.Instantiate("Nothing"), nullptr);
}

// Needs neither frames nor probes, so it makes its own world instead of using the fixture.
TEST(TransformTest, WorldPositionFollowsParentsAndReparentingCanKeepIt)
{
    World world;
    auto* parent = world.CreateObject("p");
    parent->GetTransform().SetLocalPosition({10, 0});
    parent->GetTransform().SetLocalScale({2, 2});
    auto* child = world.CreateObject("c", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({1, 1});
    // The local place is scaled and then shifted by the parent: 10 + 2 * 1 = 12 across and 0 + 2 *
    // 1 = 2 up.
    EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 12.0f);
    EXPECT_FLOAT_EQ(child->GetTransform().Position().y, 2.0f);
    auto version = child->GetTransform().Version();
    parent->GetTransform().SetLocalPosition({0, 0});
    // The child itself was not touched. Its version must change all the same, so that code which
    // compares versions notices a move made further up.
    EXPECT_NE(child->GetTransform().Version(), version);
    // With true the world place is kept and the local values are worked out anew. The child was at
    // (2, 2) with a world scale of 2, so that scale becomes its own.
    child->GetTransform().SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 2.0f);
    EXPECT_FLOAT_EQ(child->GetTransform().LocalScale().x, 2.0f);
}

TEST(SignalTest, DisconnectDuringEmitStopsLaterHandlers)
{
    Signal<int> signal;
    std::vector<int> seen;
    // Declared before the first handler, which captures it by reference and uses it only during
    // Emit, when it has been filled in.
    Connection second;
    signal.Connect(
        [&](int v)
        {
            seen.push_back(v);
            // Cuts the second handler in the middle of the first Emit, before its turn comes. The
            // second Emit calls this again on a connection that is already cut, which must do
            // nothing.
            second.Disconnect();
        });
    second = signal.Connect([&](int v) { seen.push_back(v * 10); });
    signal.Emit(1);
    signal.Emit(2);
    // Had the second handler still run during the first Emit, a 10 would stand between the 1 and
    // the 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}
