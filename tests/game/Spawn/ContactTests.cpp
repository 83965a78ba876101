// Contact components on real 2D physics: trigger entries filtered by layer and tag, collision entries by tag,
// and the touching flag.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Components/ColliderCheck.h"
#include "game/Components/EnterCollisionComponent.h"
#include "game/Components/EnterTriggerComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Orvelle;
using namespace Orvelle::Components;
using Engine::Vec2;

namespace
{

// The numbers only have to differ, so that a mask made for one layer leaves out the other.
constexpr int AnimalLayer = 8;
constexpr int ForestLayer = 9;

class Contacts : public ::testing::Test
{
protected:
    // The world is declared first because the backend and the physics system are built on it;
    // members are destroyed in reverse order, so it also outlives them.
    Engine::World world;
    Engine::HeadlessBackend backend{world, Engine::World::FixedDeltaTime};
    Engine::PhysicsSystem physics{world};

    Engine::GameObject* Zone(Vec2 at)
    {
        Engine::GameObject* zone = world.CreateObject("Zone");
        zone->GetTransform().SetPosition(at);
        // The box is 2 by 2 around the given point, so it reaches 1 unit to each side. The last
        // argument makes it a trigger, which reports entries without pushing bodies away.
        zone->AddComponent<Engine::BoxCollider2D>(Vec2{2, 2}, Vec2{}, true);
        return zone;
    }
    // A walker far away that is then moved into the zone.
    Engine::GameObject* Walker(const std::string& name, int layer, const std::string& tag, Vec2 at = {50, 50})
    {
        Engine::GameObject* o = world.CreateObject(name);
        o->SetLayer(layer);
        o->SetTag(tag);
        o->GetTransform().SetPosition(at);
        // A kinematic body is not moved by gravity or contacts, so a walker stays exactly where
        // the test puts it.
        o->AddComponent<Engine::Rigidbody2D>(Engine::BodyType::Kinematic);
        o->AddComponent<Engine::CircleCollider2D>(0.3f);
        return o;
    }
    // The handler keeps a reference to the list, so the list must live for as long as the event
    // can still be raised.
    static void Record(EnterEvent& event, std::vector<std::string>& names)
    {
        event.Connect([&names](Engine::GameObject* o) { names.push_back(o->Name()); });
    }
};

TEST_F(Contacts, TriggerEntriesAreFilteredByLayerAndTag)
{
    // The three walkers differ in layer or tag: the wolf shares the sheep's layer but not its tag,
    // and the tree shares the tag but not the layer. Each filter can therefore be seen working
    // alone and together.
    struct Case
    {
        const char* what;
        std::string tag;
        Engine::LayerMask mask;
        std::vector<std::string> entered;
    } cases[] = {
        {"empty tag, default mask: everything", "", Engine::Layers::All, {"sheep", "wolf", "tree"}},
        {"empty tag, animals only", "", Engine::Layers::MaskOf(AnimalLayer), {"sheep", "wolf"}},
        {"tag on every layer", "Animal", Engine::Layers::All, {"sheep", "tree"}},
        {"tag and layer", "Animal", Engine::Layers::MaskOf(AnimalLayer), {"sheep"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Engine::GameObject* zone = Zone({0, 0});
        auto* trigger = zone->AddComponent<EnterTriggerComponent>(c.tag, c.mask);
        std::vector<std::string> entered;
        Record(trigger->Action(), entered);
        std::vector<Engine::GameObject*> walkers = {Walker("sheep", AnimalLayer, "Animal"),
                                                    Walker("wolf", AnimalLayer, "Untagged"),
                                                    Walker("tree", ForestLayer, "Animal")};
        // One step with the walkers still at (50, 50) lets the physics see them outside first, so
        // the move to the centre counts as an entry.
        backend.Step();
        for (auto* w : walkers)
            w->GetTransform().SetPosition({0, 0});
        backend.StepFrames(3); // staying inside raises nothing more
        // All three arrive in the same step and the order of their events is not part of the rule,
        // so both lists are sorted before they are compared.
        std::sort(entered.begin(), entered.end());
        std::vector<std::string> expected = c.entered;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entered, expected);
        // The zone's handler refers to the list of this pass, so the zone must be gone before the
        // pass ends. The step afterwards lets the destruction finish, so the next case starts
        // without old walkers or zones.
        world.Destroy(zone);
        for (auto* w : walkers)
            world.Destroy(w);
        backend.Step();
    }
}

TEST_F(Contacts, CollisionEntriesNeedTheTag)
{
    Engine::GameObject* animal = world.CreateObject("animal");
    animal->AddComponent<Engine::Rigidbody2D>(Engine::BodyType::Dynamic);
    // The circle reaches 0.5 from the origin, while the stone starts at y = 0.8 - 0.5 = 0.3 and
    // the fence at x = 0.3. Both overlap the animal by 0.2 from the start, so the tag alone
    // decides which contact is recorded.
    animal->AddComponent<Engine::CircleCollider2D>(0.5f);
    auto* enter = animal->AddComponent<EnterCollisionComponent>("Fence");
    std::vector<std::string> hit;
    Record(enter->Action(), hit);

    Engine::GameObject* stone = world.CreateObject("stone");
    stone->GetTransform().SetPosition({0, 0.8f});
    stone->AddComponent<Engine::BoxCollider2D>(Vec2{1, 1});
    Engine::GameObject* fence = world.CreateObject("fence");
    fence->SetTag("Fence");
    fence->GetTransform().SetPosition({0.8f, 0});
    fence->AddComponent<Engine::BoxCollider2D>(Vec2{1, 1});
    backend.StepFrames(3);
    // One entry after three frames also shows that a lasting contact is not reported again.
    EXPECT_EQ(hit, (std::vector<std::string>{"fence"}));
}

TEST_F(Contacts, ColliderCheckTracksWhetherItsLayersStillTouch)
{
    Engine::GameObject* pen = Zone({0, 0});
    pen->AddComponent<Engine::Rigidbody2D>(Engine::BodyType::Kinematic);
    auto* check = pen->AddComponent<ColliderCheck>(Engine::Layers::MaskOf(AnimalLayer));
    // At x = 0.5 with a radius of 0.3 the tree lies wholly inside the pen, whose edge is at 1.
    Engine::GameObject* tree = Walker("tree", ForestLayer, "Untagged", {0.5f, 0});
    backend.StepFrames(2);
    EXPECT_FALSE(check->IsTouchingLayer()); // something stays inside, but not of its layers

    Engine::GameObject* sheep = Walker("sheep", AnimalLayer, "Untagged", {-0.5f, 0});
    backend.StepFrames(2);
    EXPECT_TRUE(check->IsTouchingLayer());

    // The tree is still inside when the sheep leaves, so the flag has to follow the animal layer
    // and not merely the presence of some collider.
    sheep->GetTransform().SetPosition({50, 0});
    backend.StepFrames(2);
    EXPECT_FALSE(check->IsTouchingLayer());
    (void)tree;
}

} // namespace
