// 2D physics on a headless World: casts and point queries against masks, trigger and collision events, bodies
// moved by velocity and by their Transform, colliders on child objects.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Orvelle::Engine;

namespace
{
// These numbers also appear inside expected strings such as "hit:Closed/9" and "hit:Animal/8", so
// changing one means changing those strings too. Queries take masks, so a layer goes through
// Layers::MaskOf before it is passed to them.
constexpr int AnimalLayer = 8;
constexpr int ForestLayer = 9;
constexpr int ZoneLayer = 10;

// Records every contact event as "<kind>:<other object's name>".
class ContactLog : public Component, public IContactHandler
{
public:
    // Kept in order of arrival. Tests compare the whole list or its ends, and clear it between
    // phases so that later checks see only new events.
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D& other) override
    {
        events.push_back("enter:" + other.GetGameObject()->Name());
    }
    void OnTriggerStay2D(Collider2D& other) override
    {
        events.push_back("stay:" + other.GetGameObject()->Name());
    }
    void OnTriggerExit2D(Collider2D& other) override
    {
        events.push_back("exit:" + other.GetGameObject()->Name());
    }
    // Unlike the trigger events, this one records the other object's tag and layer number, as in
    // "hit:Closed/9", because a collision carries the object rather than the collider.
    void OnCollisionEnter2D(const Collision2D& c) override
    {
        events.push_back("hit:" + c.gameObject->Tag() + "/" + std::to_string(c.gameObject->Layer()));
    }
};

// A component that handles no contacts.
class Quiet : public Component
{
};

// GoogleTest builds a new fixture for each test, so no object or ignored layer pair carries over.
// The world is declared first because the backend and the physics system are built on it, and it
// is destroyed after them.
class PhysicsTest : public ::testing::Test
{
protected:
    World world;
    // A step is 0.02 s, so 25 frames make 0.5 s. The distances expected in the velocity tests rest
    // on this.
    HeadlessBackend backend{world, World::FixedDeltaTime}; // one fixed step per frame
    PhysicsSystem physics{world};

    // Layer and position are set before the collider is added, so it starts out where it belongs.
    // The object gets no body; a test that needs one adds it. The order of these calls is also the
    // enable order that some tests check.
    GameObject* Circle(const std::string& name, Vec2 at, float radius, int layer, bool trigger = false)
    {
        GameObject* o = world.CreateObject(name);
        o->SetLayer(layer);
        o->GetTransform().SetPosition(at);
        o->AddComponent<CircleCollider2D>(radius, Vec2{}, trigger);
        return o;
    }
    // The size is the full width and height: {2, 2} at the origin covers -1 to 1 on both axes.
    GameObject* Box(const std::string& name, Vec2 at, Vec2 size, int layer, bool trigger = false)
    {
        GameObject* o = world.CreateObject(name);
        o->SetLayer(layer);
        o->GetTransform().SetPosition(at);
        o->AddComponent<BoxCollider2D>(size, Vec2{}, trigger);
        return o;
    }
    // Keeps the order of the hits, so comparing the names checks the sorting as well as the
    // filtering.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits)
    {
        std::vector<std::string> names;
        for (auto& h : hits)
            names.push_back(h.Object()->Name());
        return names;
    }
};
} // namespace

TEST_F(PhysicsTest, CircleCastAllOrdersHitsByDistanceAndFiltersByMask)
{
    // Created out of distance order on purpose: if the cast returned hits in creation order, "far"
    // would come first.
    Circle("far", {6, 0}, 0.5f, AnimalLayer);
    Circle("near", {2, 0}, 0.5f, AnimalLayer);
    Box("middle", {4, 0}, {1, 1}, AnimalLayer, true); // triggers are hit too
    Circle("forest", {3, 0}, 0.5f, ForestLayer);
    // Its lowest point is at y 2.5, while the swept circle covers only y -0.25 to 0.25.
    Circle("beside", {4, 3}, 0.5f, AnimalLayer);  // off the path
    Circle("beyond", {20, 0}, 0.5f, AnimalLayer); // past the distance

    auto hits = physics.CircleCastAll({0, 0}, 0.25f, {1, 0}, 10.0f, Layers::MaskOf(AnimalLayer));
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "middle", "far"}));
    // The distance is how far the circle's centre travels before the edges meet, here 1.25, and
    // not the gap between the centres.
    EXPECT_NEAR(hits[0].distance, 2 - 0.5f - 0.25f, 0.02f);
    EXPECT_NEAR(hits[1].distance, 4 - 0.5f - 0.25f, 0.03f);
    // The point lies on the collider's surface, at 6 - 0.5 = 5.5, while the cast circle's centre
    // has stopped at 5.25.
    EXPECT_NEAR(hits[2].point.x, 5.5f, 0.02f);
    // The fraction is the part of the full cast length used up: 5.25 / 10 = 0.525.
    EXPECT_NEAR(hits[2].fraction, hits[2].distance / 10.0f, 1e-4f);

    auto both = physics.CircleCastAll({0, 0}, 0.25f, {1, 0}, 10.0f,
                                      Layers::MaskOf(AnimalLayer) | Layers::MaskOf(ForestLayer));
    // With the forest let in, the distances are 1.25, 2.25, 3.25 and 5.25, so it sorts between
    // "near" and "middle".
    EXPECT_EQ(Names(both), (std::vector<std::string>{"near", "forest", "middle", "far"}));
    EXPECT_TRUE(physics.CircleCastAll({0, 0}, 0.25f, {1, 0}, 10.0f, Layers::MaskOf(ZoneLayer)).empty());
}

TEST_F(PhysicsTest, CircleCastStartingInsideAColliderHitsItAtDistanceZero)
{
    // The start point (0.2, 0.1) is about 0.22 from this centre, well inside the radius of 1. The
    // other circle begins at y -2.5, but the short cast ends near y -0.4 and must not report it.
    Circle("under", {0, 0}, 1.0f, AnimalLayer);
    Circle("next", {0, -3}, 0.5f, AnimalLayer);
    // The drop test of a dragged animal: a tiny circle moved a short way down.
    auto hits = Physics2D::CircleCastAll({0.2f, 0.1f}, 0.005f, {0, -1}, 0.5f, Layers::All);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"under"}));
    // Compared exactly, because an overlap at the start has to give a plain zero and not a small
    // remainder. The static call names no system, yet it answers for the fixture's world.
    EXPECT_EQ(hits[0].distance, 0.0f);
    // The longer cast reports the collider it starts in and goes on to the next one, which it
    // meets after 2.5 - 0.1 = 2.4 units.
    EXPECT_EQ(Names(physics.CircleCastAll({0, 0}, 0.1f, {0, -1}, 5.0f)),
              (std::vector<std::string>{"under", "next"}));
}

TEST_F(PhysicsTest, OverlapPointFindsCollidersOnTheMaskInEnableOrder)
{
    // The three are enabled in the order cell, animal, cell2, and the results are expected in that
    // order, whatever the layer or trigger flag.
    Box("cell", {0, 0}, {2, 2}, ZoneLayer);
    Circle("animal", {0.5f, 0}, 0.5f, AnimalLayer);
    Box("cell2", {0, 0}, {4, 4}, ZoneLayer, true);

    auto all = physics.OverlapPointAll({0.6f, 0.1f}, Layers::All);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->GetGameObject()->Name(), "cell");
    EXPECT_EQ(all[2]->GetGameObject()->Name(), "cell2");
    // "cell" was enabled earlier and holds the point too, so only the mask can make "animal" the
    // answer.
    EXPECT_EQ(physics.OverlapPoint({0.6f, 0.1f}, Layers::MaskOf(AnimalLayer))->GetGameObject()->Name(),
              "animal");
    // The point is outside the small cell, which ends at 1, and inside the large one, which ends
    // at 2.
    EXPECT_EQ(physics.OverlapPoint({1.5f, 1.5f}, Layers::MaskOf(ZoneLayer))->GetGameObject()->Name(),
              "cell2");
    // A point that hits nothing gives null, so callers must check the result before using it.
    EXPECT_EQ(physics.OverlapPoint({5, 5}), nullptr);

    // A collider moved through its Transform answers at its new place before any step.
    all[1]->GetGameObject()->GetTransform().SetPosition({10, 10});
    // The point is 0.2 from the new centre. No step has run since the move, so the query itself
    // has to take the new Transform into account.
    EXPECT_EQ(physics.OverlapPoint({10, 10.2f})->GetGameObject()->Name(), "animal");
    EXPECT_EQ(physics.OverlapPoint({0.6f, 0.1f}, Layers::MaskOf(AnimalLayer)), nullptr);
}

TEST_F(PhysicsTest, BodyMovedByItsTransformEntersStaysAndLeavesATrigger)
{
    // The zone covers x 4 to 6. It has no body of its own; the animal's body is enough for both
    // objects to hear the events.
    GameObject* zone = Box("zone", {5, 0}, {2, 2}, ZoneLayer, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* animal = Circle("animal", {0, 0}, 0.5f, AnimalLayer);
    animal->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    auto* animalLog = animal->AddComponent<ContactLog>();

    // The circle reaches only x 0.5 here, so this step must leave both logs empty.
    backend.Step();
    animal->GetTransform().SetPosition({4.8f, 0.3f}); // dragged by the pointer
    // The first of the three steps gives the enter and the other two a stay each.
    backend.StepFrames(3);
    animal->GetTransform().SetPosition({9, 0});
    // The exit comes once, in the first step; the second shows that nothing follows it.
    backend.StepFrames(2);

    std::vector<std::string> expected{"enter:zone", "stay:zone", "stay:zone", "exit:zone"};
    EXPECT_EQ(animalLog->events, expected);
    EXPECT_EQ(zoneLog->events,
              (std::vector<std::string>{"enter:animal", "stay:animal", "stay:animal", "exit:animal"}));
}

TEST_F(PhysicsTest, VelocityMovesTheBodyAndItsTransformWithoutGravity)
{
    GameObject* animal = Circle("animal", {0, 0}, 0.25f, AnimalLayer);
    auto* body = animal->AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    auto* log = animal->AddComponent<ContactLog>();
    // The zone begins at x 1. The circle's front edge gets there when its centre is at 0.75,
    // before the run ends at x 1.
    Box("zone", {1.5f, 0}, {1, 1}, ZoneLayer, true);

    body->SetVelocity({2, 0});
    backend.StepFrames(25); // 0.5 s
    // 2 units per second for 0.5 s gives 1.0. The y check below would fail if gravity pulled the
    // body.
    EXPECT_NEAR(animal->GetTransform().Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(animal->GetTransform().Position().y, 0.0f, 1e-6f);
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front(), "enter:zone");

    body->SetVelocity({});
    Vec2 before = animal->GetTransform().Position();
    backend.StepFrames(10);
    // Compared exactly: a body at rest must not drift, nor have its Transform rewritten with a
    // slightly different value.
    EXPECT_EQ(animal->GetTransform().Position(), before);
}

TEST_F(PhysicsTest, CollisionEnterReachesBothObjectsWithTheOtherTagAndLayer)
{
    GameObject* wall = Box("wall", {2, 0}, {1, 4}, ForestLayer);
    wall->SetTag("Closed");
    auto* wallLog = wall->AddComponent<ContactLog>();
    GameObject* animal = Circle("animal", {0, 0}, 0.5f, AnimalLayer);
    animal->SetTag("Animal");
    // In 0.6 s a free body would cover 1.8 units. The wall's face is at 1.5, so the circle of
    // radius 0.5 meets it when its centre nears x 1.
    animal->AddComponent<Rigidbody2D>()->SetVelocity({3, 0});
    auto* animalLog = animal->AddComponent<ContactLog>();

    backend.StepFrames(30);
    // A single entry, although steps go on after the contact: the enter event must not repeat.
    EXPECT_EQ(animalLog->events, (std::vector<std::string>{"hit:Closed/9"}));
    EXPECT_EQ(wallLog->events, (std::vector<std::string>{"hit:Animal/8"}));
    EXPECT_LT(animal->GetTransform().Position().x, 1.0f); // stopped by the wall
}

TEST_F(PhysicsTest, ChildSensorOfABodyTouchesLayersAndHearsWhenATouchedColliderGoes)
{
    GameObject* forest = Box("forest", {3, 0}, {2, 2}, ForestLayer);
    GameObject* animal = Circle("animal", {0, 0}, 0.3f, AnimalLayer);
    auto* body = animal->AddComponent<Rigidbody2D>();
    // The sensor is a child without a body of its own, so its collider belongs to the body on the
    // parent.
    GameObject* sensor = world.CreateObject("sensor", &animal->GetTransform());
    sensor->SetLayer(ZoneLayer);
    // The sensor's front edge starts at x 1.5 and the forest at x 2, so nothing touches before the
    // body moves.
    sensor->GetTransform().SetLocalPosition({1, 0});
    auto* sensorCollider = sensor->AddComponent<CircleCollider2D>(0.5f, Vec2{}, true);
    auto* sensorLog = sensor->AddComponent<ContactLog>();

    backend.Step();
    EXPECT_EQ(sensorCollider->AttachedRigidbody(), body);
    EXPECT_FALSE(sensorCollider->IsTouchingLayers(Layers::MaskOf(ForestLayer)));

    body->SetVelocity({1, 0}); // the sensor leads the animal by one unit
    // 0.8 s at 1 unit per second puts the sensor's front edge at 2.3, inside the forest, while the
    // animal's own edge is only at 1.1 and does not bump into it.
    backend.StepFrames(40);
    EXPECT_TRUE(sensorCollider->IsTouchingLayers(Layers::MaskOf(ForestLayer)));
    // The sensor is itself on the zone layer, so this also checks that a collider does not count
    // itself.
    EXPECT_FALSE(sensorCollider->IsTouchingLayers(Layers::MaskOf(ZoneLayer)));
    EXPECT_FALSE(
        sensorCollider->IsTouchingLayers(Layers::MaskOf(AnimalLayer))); // its own body does not count
    ASSERT_FALSE(sensorLog->events.empty());
    EXPECT_EQ(sensorLog->events.front(), "enter:forest");

    body->SetVelocity({});
    // Cleared so that the exit checked below can only come from the forest's removal.
    sensorLog->events.clear();
    world.Destroy(forest); // the forest is bought
    backend.Step();
    ASSERT_FALSE(sensorLog->events.empty());
    // The log reads the other object's name while handling the event, so that name must still be
    // available when the exit for a destroyed object is delivered.
    EXPECT_EQ(sensorLog->events.back(), "exit:forest");
    EXPECT_FALSE(sensorCollider->IsTouchingLayers(Layers::MaskOf(ForestLayer)));
}

// A touching test gives the same answer whether the mask's layers hold a few colliders or a crowd, and sees
// an object that changed its layer at once.
TEST_F(PhysicsTest, TouchingFollowsLayerChangesWithFewOrManyCollidersOnTheLayer)
{
    constexpr int FarLayer = 11;
    GameObject* sensor = Circle("sensor", {0, 0}, 0.5f, ZoneLayer, true);
    sensor->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    auto* sensorCollider = sensor->GetComponent<CircleCollider2D>();
    // Its left edge is at 0.4 and the sensor reaches 0.5, an overlap of 0.1.
    GameObject* forest = Box("forest", {0.9f, 0}, {1, 1}, ForestLayer);
    for (int i = 0; i < 100; ++i)
        Circle("far" + std::to_string(i), {20.0f + static_cast<float>(i), 0}, 0.5f, FarLayer);
    // The nearest of these has its top at y -0.7 and the sensor's bottom is at -0.5, so the crowd
    // is close but 0.2 short of touching.
    for (int i = 0; i < 100; ++i)
        Circle("near" + std::to_string(i), {0, -1.2f - 0.01f * static_cast<float>(i)}, 0.5f, ZoneLayer);
    backend.Step();
    EXPECT_TRUE(sensorCollider->IsTouchingLayers(Layers::MaskOf(ForestLayer)));
    EXPECT_FALSE(sensorCollider->IsTouchingLayers(Layers::MaskOf(AnimalLayer)));
    EXPECT_FALSE(sensorCollider->IsTouchingLayers(Layers::MaskOf(ZoneLayer)));
    EXPECT_FALSE(sensorCollider->IsTouchingLayers(Layers::MaskOf(FarLayer)));

    // No step runs from here on: each answer must follow the layer or Transform change just made.
    forest->SetLayer(AnimalLayer);
    EXPECT_FALSE(sensorCollider->IsTouchingLayers(Layers::MaskOf(ForestLayer)));
    EXPECT_TRUE(sensorCollider->IsTouchingLayers(Layers::MaskOf(AnimalLayer)));
    forest->GetTransform().SetPosition({2.0f, 0});
    EXPECT_FALSE(sensorCollider->IsTouchingLayers(Layers::MaskOf(AnimalLayer)));
    // The sensor's centre is now 0.7 from the nearest circle of the crowd, less than the two radii
    // together, which make 1.
    sensor->GetTransform().SetPosition({0, -0.5f});
    EXPECT_TRUE(sensorCollider->IsTouchingLayers(Layers::MaskOf(ZoneLayer)));
}

TEST_F(PhysicsTest, DisabledCollidersAndIgnoredLayersReportNothing)
{
    GameObject* zone = Box("zone", {0, 0}, {2, 2}, ZoneLayer, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* a = Circle("a", {0, 0}, 0.5f, AnimalLayer);
    a->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    backend.Step();
    ASSERT_EQ(zoneLog->events, (std::vector<std::string>{"enter:a"}));

    // Disabling the collider reports the exit at once; no step runs before the check below.
    a->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(zoneLog->events.back(), "exit:a");
    EXPECT_TRUE(physics.OverlapPointAll({0, 0}, Layers::MaskOf(AnimalLayer)).empty());

    zoneLog->events.clear();
    // Set before the collider is enabled again, since otherwise the next step could report the
    // overlap.
    physics.IgnoreLayerCollision(AnimalLayer, ZoneLayer);
    a->GetComponent<CircleCollider2D>()->SetEnabled(true);
    backend.StepFrames(3);
    EXPECT_TRUE(zoneLog->events.empty());
    // Passing false lets the layers meet again. The overlap was not followed while they were
    // ignored, so it now begins with an enter and not a stay.
    physics.IgnoreLayerCollision(AnimalLayer, ZoneLayer, false);
    backend.Step();
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter:a"}));
}

TEST_F(PhysicsTest, ScaledObjectsScaleTheirShapes)
{
    GameObject* o = Circle("big", {0, 0}, 0.5f, AnimalLayer);
    EXPECT_EQ(physics.OverlapPoint({0.9f, 0}), nullptr);
    // Scaling by 2 makes the radius 1.0, which takes in the point at 0.9 that was outside before.
    o->GetTransform().SetLocalScale({2, 2});
    EXPECT_NE(physics.OverlapPoint({0.9f, 0}), nullptr);
}

TEST_F(PhysicsTest, HandlersAddedRemovedOrDisabledDuringAnOverlapAreHeardFromTheNextStep)
{
    GameObject* zone = Box("zone", {0, 0}, {2, 2}, ZoneLayer, true);
    GameObject* animal = Circle("animal", {0, 0}, 0.5f, AnimalLayer);
    animal->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    // The overlap begins during these steps, so a log added later must hear a stay and not an
    // enter.
    backend.StepFrames(2); // nobody listens yet

    auto* zoneLog = zone->AddComponent<ContactLog>();
    backend.Step();
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"stay:animal"}));
    auto* animalLog = animal->AddComponent<ContactLog>();
    backend.Step();
    EXPECT_EQ(animalLog->events, (std::vector<std::string>{"stay:zone"}));

    zoneLog->events.clear();
    // Disabling a handler does not end the overlap: once enabled again it hears a stay, with no
    // exit or second enter.
    zoneLog->SetEnabled(false);
    backend.Step();
    EXPECT_TRUE(zoneLog->events.empty());
    zoneLog->SetEnabled(true);
    backend.Step();
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"stay:animal"}));

    // The log goes at the end of a frame and a new one takes its place: as many components as before.
    world.Destroy(zoneLog);
    backend.Step();
    auto* second = zone->AddComponent<ContactLog>();
    backend.Step();
    EXPECT_EQ(second->events, (std::vector<std::string>{"stay:animal"}));
    // A component that handles nothing leaves the handlers as they were.
    zone->AddComponent<Quiet>();
    backend.Step();
    EXPECT_EQ(second->events.size(), 2u);
    // One stay for each of the six steps since this log was added. Changes to the other object's
    // handlers must neither drop nor repeat an event here.
    EXPECT_EQ(animalLog->events.size(), 6u);

    animal->GetTransform().SetPosition({9, 0});
    backend.Step();
    EXPECT_EQ(second->events.back(), "exit:animal");
    EXPECT_EQ(animalLog->events.back(), "exit:zone");
}

// Two moving sensors nobody listens on are not followed, yet a listener that comes later hears them as any
// other pair: a stay for what already overlapped, an enter for what comes, an exit for what leaves.
TEST_F(PhysicsTest, MovingSensorsNobodyHearsAreHeardOnceAListenerComes)
{
    // The centres of a and b are 0.5 apart with radii of 0.5, so they overlap from the start; c is
    // far from both.
    GameObject* a = Circle("a", {0, 0}, 0.5f, AnimalLayer, true);
    a->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    GameObject* b = Circle("b", {0.5f, 0}, 0.5f, AnimalLayer, true);
    b->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    GameObject* c = Circle("c", {5, 0}, 0.5f, AnimalLayer, true);
    c->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    backend.StepFrames(2); // nobody listens yet

    auto* log = a->AddComponent<ContactLog>();
    backend.Step();
    EXPECT_EQ(log->events, (std::vector<std::string>{"stay:b"}));
    log->events.clear();
    // c now overlaps a from the left while b leaves, so one step holds both an enter and an exit.
    c->GetTransform().SetPosition({-0.5f, 0});
    b->GetTransform().SetPosition({9, 0});
    backend.Step();
    std::vector<std::string> events = log->events;
    // Sorted because this test does not fix which of the two comes first.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"enter:c", "exit:b"}));
    log->events.clear();
    backend.Step();
    EXPECT_EQ(log->events, (std::vector<std::string>{"stay:c"}));
}

// Events come in the order the colliders were enabled, however many pairs a step holds.
TEST_F(PhysicsTest, AStepWithManyPairsReportsThemInTheOrderTheCollidersCame)
{
    // The zones lie between about x -13 and 14 and y -3 and 3, so a radius of 20 takes in each of
    // them, and the first step must report 90 enters.
    GameObject* sweeper = Circle("sweeper", {0, 0}, 20.0f, AnimalLayer, true);
    sweeper->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    auto* log = sweeper->AddComponent<ContactLog>();
    std::vector<std::string> expected;
    // 37 and 90 share no factor, so i * 37 % 90 uses each of the 90 slots once. The first four
    // zones land at x -13, -1.9, 9.2 and -6.7.
    for (int i = 0; i < 90; ++i)
    {
        // Placed against the order they come in, so that the broad phase finds them in another order.
        const float x = static_cast<float>((i * 37) % 90) * 0.3f - 13.0f;
        Box("zone" + std::to_string(i), {x, static_cast<float>(i % 7) - 3.0f}, {0.5f, 0.5f}, ZoneLayer, true);
        expected.push_back("enter:zone" + std::to_string(i));
    }
    backend.Step();
    EXPECT_EQ(log->events, expected);
}

TEST_F(PhysicsTest, TheBodysObjectHearsTheTriggersOfItsChildColliders)
{
    Box("zone", {2, 0}, {1, 1}, ZoneLayer, true);
    GameObject* animal = world.CreateObject("animal");
    // This object has a body and a log but no collider; the only shape is on the child. Events
    // must therefore reach the body's object as well as the collider's.
    animal->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    auto* log = animal->AddComponent<ContactLog>();
    GameObject* feet = world.CreateObject("feet", &animal->GetTransform());
    feet->AddComponent<CircleCollider2D>(0.25f, Vec2{}, false);
    backend.Step();
    animal->GetTransform().SetPosition({2, 0});
    // The child moves with its parent into the zone, giving an enter and then a stay.
    backend.StepFrames(2);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:zone", "stay:zone"}));
}

TEST_F(PhysicsTest, TouchingFollowsTheShapesNotTheirBoundsAtEdgesAndCorners)
{
    struct Case
    {
        const char* what;
        bool box;      // the other shape: a 2 x 2 box at the origin, else a circle of radius 0.5 there
        float degrees; // the other shape's rotation
        // The offset puts the circle's centre at x + 0.25: 0.74 becomes 0.99, just under the 1.0
        // at which two radii of 0.5 meet, and 0.76 becomes 1.01.
        Vec2 at;       // a circle of radius 0.5, drawn 0.25 off its object
        bool touching;
    };
    // The slanted circles are 1.06 apart, though only 0.75 on each axis. At the box's side the
    // gaps are 0.45 and 0.55 against a radius of 0.5. At its corner, offsets of 0.3 and 0.4 on
    // both axes give 0.42 and 0.57. Turned by 45 degrees, the box has a corner at x 1.41, which is
    // 0.39 from the centre at 1.8; its slanted side is 0.41 from (1, 1) and 0.56 from (1.1, 1.1).
    const Case cases[] = {
        {"circles just meeting", false, 0, {0.74f, 0}, true},
        {"circles just apart", false, 0, {0.76f, 0}, false},
        {"circles apart on a slant, their bounds overlapping", false, 0, {0.5f, 0.75f}, false},
        {"inside the box", true, 0, {-0.25f, 0.2f}, true},
        {"at the box's side", true, 0, {1.2f, 0.4f}, true},
        {"off the box's side", true, 0, {1.3f, 0.4f}, false},
        {"near the box's corner", true, 0, {1.05f, 1.3f}, true},
        {"inside the corner's bounds only", true, 0, {1.15f, 1.4f}, false},
        {"at a turned box's corner", true, 45, {1.55f, 0}, true},
        {"at a turned box's side", true, 45, {0.75f, 1.0f}, true},
        {"off a turned box's side, inside its bounds", true, 45, {0.85f, 1.1f}, false},
    };
    for (const Case& c : cases)
    {
        // A new world for each case keeps the shapes of earlier cases out of the answer.
        World caseWorld;
        PhysicsSystem casePhysics(caseWorld);
        GameObject* other = caseWorld.CreateObject("other");
        other->SetLayer(ZoneLayer);
        other->GetTransform().SetRotation(c.degrees);
        // The cast gives both branches of the conditional one type; pointers to two different
        // derived classes would not compile there.
        Collider2D* otherCollider =
            c.box ? static_cast<Collider2D*>(other->AddComponent<BoxCollider2D>(Vec2{2, 2}))
                  : other->AddComponent<CircleCollider2D>(0.5f);
        GameObject* animal = caseWorld.CreateObject("animal");
        animal->SetLayer(AnimalLayer);
        animal->GetTransform().SetPosition(c.at);
        auto* circle = animal->AddComponent<CircleCollider2D>(0.5f, Vec2{0.25f, 0}, true);
        EXPECT_EQ(circle->IsTouchingLayers(Layers::MaskOf(ZoneLayer)), c.touching) << c.what;
        // The answer must not depend on which collider is asked, so each pair is tested from both
        // sides. No step is run first.
        EXPECT_EQ(otherCollider->IsTouchingLayers(Layers::MaskOf(AnimalLayer)), c.touching)
            << c.what << ", asked the other way";
    }
}

// A trigger carried far by its body's velocity is found where the body is now, and no longer where it was,
// by every query and by a solid collider's trigger pass; the crowd on the layer makes the touching test ask
// the broad phase.
TEST_F(PhysicsTest, ATriggerCarriedFarByItsBodyIsFoundWhereItIsNow)
{
    GameObject* animal = Circle("animal", {0, 0}, 0.4f, AnimalLayer, true);
    auto* body = animal->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    auto* trigger = animal->GetComponent<CircleCollider2D>();
    GameObject* wall = Box("wall", {6, 0}, {0.5f, 0.5f}, ForestLayer);
    auto* wallLog = wall->AddComponent<ContactLog>();
    // The row spans y 2.8 to 3.2, out of reach of the trigger on its way along y 0.
    for (int i = 0; i < 80; ++i)
        Box("forest" + std::to_string(i), {static_cast<float>(i) * 0.5f, 3.0f}, {0.4f, 0.4f}, ForestLayer);
    backend.Step();
    EXPECT_EQ(physics.OverlapPoint({0, 0}), trigger);
    EXPECT_FALSE(trigger->IsTouchingLayers(Layers::MaskOf(ForestLayer)));

    body->SetVelocity({5, 0});
    backend.StepFrames(60); // 1.2 s: through the wall, past it to x 6
    body->SetVelocity({});
    backend.Step();
    // Read back from the Transform so that the queries below use the place actually reached; 60
    // steps at 5 units per second make about 6.
    const float x = animal->GetTransform().Position().x;
    ASSERT_NEAR(x, 6.0f, 0.15f);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    // The mask is needed because the wall covers this point too.
    EXPECT_EQ(physics.OverlapPoint({x, 0}, Layers::MaskOf(AnimalLayer)), trigger);
    EXPECT_TRUE(trigger->OverlapPoint({x + 0.3f, 0}));
    EXPECT_EQ(Names(physics.CircleCastAll({x, -5}, 0.1f, {0, 1}, 10, Layers::MaskOf(AnimalLayer))),
              (std::vector<std::string>{"animal"}));
    // What it touches here is the wall, which spans x 5.75 to 6.25 and is on the forest layer; the
    // row at y 3 is too far away.
    EXPECT_TRUE(trigger->IsTouchingLayers(Layers::MaskOf(ForestLayer)));
    ASSERT_FALSE(wallLog->events.empty());
    EXPECT_EQ(wallLog->events.front(), "enter:animal");

    animal->GetTransform().SetPosition({0, 3}); // put among the forests by hand
    // Both queries come before the step: a move by Transform must also clear the old place, even
    // after the body's velocity had carried the trigger there.
    EXPECT_EQ(physics.OverlapPoint({x, 0}, Layers::MaskOf(AnimalLayer)), nullptr);
    EXPECT_EQ(physics.OverlapPoint({0, 3}, Layers::MaskOf(AnimalLayer)), trigger);
    backend.Step();
    // Events, unlike queries, wait for a step, so the exit is checked only after one.
    EXPECT_EQ(wallLog->events.back(), "exit:animal");
}
