// Spawners: the holder of spawned objects, the copied place and scale, named lists, delayed runs.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "game/Components/Animations/SpawnFlyResource.h"
#include "game/Components/DestroyObjectComponent.h"
#include "game/Components/SpawnComponent.h"
#include "game/Components/SpawnListComponent.h"
#include "game/Components/SpawnWithDelayComponent.h"
#include "game/Utils/SpawnUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Orvelle;
using namespace Orvelle::Components;
using Engine::Vec2;

namespace
{

// Records the game time at which each spawned heart was made.
class BirthTime : public Engine::Component
{
public:
    // The list is borrowed, not owned, so it must outlive every heart that holds this component.
    explicit BirthTime(std::vector<double>* births) : _births(births) {}

protected:
    // Each heart adds one entry as it awakes, so the list's size is also the number of hearts made
    // so far.
    void Awake() override { _births->push_back(GetGameObject()->GetWorld().GameTime()); }

private:
    std::vector<double>* _births;
};

// The target is a scaled child of a scaled parent, so copying only its local values would give
// wrong results. Its place is (3, 4 + 2 * 0.5) = (3, 5) and its overall scale is (2 * 0.5, 2 *
// 1.5) = (1, 3).
class Spawners : public ::testing::Test
{
protected:
    // Declared before the world, so it is destroyed after it and the hearts' pointers to it stay
    // valid until they are gone.
    std::vector<double> births;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 0.01f};
    Engine::GameObject* target = nullptr;

    void SetUp() override
    {
        Engine::Random::Seed(3);
        world.RegisterTemplate("Heart",
                               [this](Engine::World& w, Engine::Transform* parent)
                               {
                                   Engine::GameObject* heart = w.CreateObject("Heart", parent);
                                   // The template is turned on purpose: a spawned heart with
                                   // rotation 0 then proves that the spawner resets it.
                                   heart->GetTransform().SetLocalRotation(45.0f);
                                   heart->AddComponent<BirthTime>(&births);
                                   return heart;
                               });
        Engine::GameObject* animal = world.CreateObject("Animal");
        animal->GetTransform().SetLocalScale({2, 2});
        animal->GetTransform().SetPosition({3, 4});
        target = world.CreateObject("Head", &animal->GetTransform());
        target->GetTransform().SetLocalPosition({0, 0.5f});
        target->GetTransform().SetLocalScale({0.5f, 1.5f});
    }
    // Reads the target at the time of the call, so it can be used only after SetUp has made it.
    SpawnComponent::Settings At() { return {target, "Heart"}; }
    // Looks the holder up by name on each call and gives null as long as no spawner has made one.
    Engine::GameObject* Holder() const { return world.Find(Utils::SpawnUtils::ContainerName); }
};

TEST_F(Spawners, InstancesGoIntoOneHolderAtTheTargetWithItsOverallScaleAndNoRotation)
{
    auto* spawner = world.CreateObject("Spawner")->AddComponent<SpawnComponent>(At());
    // The holder is made by the first spawn, not when the spawner is created. The second spawn
    // must reuse it, hence two children below.
    ASSERT_EQ(Holder(), nullptr);
    Engine::GameObject* a = spawner->SpawnInstance();
    spawner->Spawn();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_EQ(Holder()->GetTransform().ChildCount(), 2);
    EXPECT_EQ(a->GetTransform().Parent(), &Holder()->GetTransform());
    EXPECT_EQ(a->GetTransform().Position(), (Vec2{3, 5}));
    EXPECT_EQ(a->GetTransform().LocalScale(), (Vec2{1, 3}));
    EXPECT_EQ(a->GetTransform().Rotation(), 0.0f);
    EXPECT_TRUE(a->ActiveSelf());
}

// Only the parent differs from an ordinary spawn: the place still comes from the target at (3, 5),
// not from the widget at (-1, -1), and no holder is made.
TEST_F(Spawners, SpawnOnParentPutsTheObjectUnderTheSpawner)
{
    Engine::GameObject* widget = world.CreateObject("CollectorWidget");
    widget->GetTransform().SetPosition({-1, -1});
    auto* spawner = widget->AddComponent<SpawnComponent>(At());
    Engine::GameObject* reward = spawner->SpawnOnParent();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetTransform().Parent(), &widget->GetTransform());
    EXPECT_EQ(reward->GetTransform().Position(), (Vec2{3, 5}));
    EXPECT_EQ(Holder(), nullptr);
}

TEST_F(Spawners, AnUnknownTemplateMakesNothing)
{
    auto* spawner =
        world.CreateObject("Spawner")->AddComponent<SpawnComponent>(SpawnComponent::Settings{target, "Nope"});
    EXPECT_EQ(spawner->SpawnInstance(), nullptr);
    EXPECT_EQ(spawner->SpawnOnParent(), nullptr);
}

TEST_F(Spawners, ListSpawnsByNameOrAllInOrder)
{
    Engine::GameObject* o = world.CreateObject("Produce");
    auto* wool = o->AddComponent<SpawnComponent>(At());
    auto* milk = o->AddComponent<SpawnComponent>(At());
    // The name "wool" is listed twice, with different spawners, to tell a lookup by name from a
    // run over the whole list.
    auto* list = o->AddComponent<SpawnListComponent>(
        std::vector<SpawnData>{{"wool", wool}, {"milk", milk}, {"wool", milk}});
    EXPECT_EQ(list->Spawn("eggs"), nullptr);
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_NE(list->Spawn("wool"), nullptr);
    // A name that occurs twice still spawns a single object. SpawnAll then runs all three entries,
    // repeated name included, which makes 1 + 3 = 4.
    EXPECT_EQ(Holder()->GetTransform().ChildCount(), 1);
    list->SpawnAll();
    EXPECT_EQ(Holder()->GetTransform().ChildCount(), 4);
}

TEST_F(Spawners, DelayedRunMakesItsCountDelayApartBesideTheTargetAndCanRunAgain)
{
    auto* spawner = world.CreateObject("Hearts")->AddComponent<SpawnWithDelayComponent>(
        At(), SpawnWithDelayComponent::DelaySettings{0.5f, 3});
    // A frame passes before the start time is read, so the births are measured from a world that
    // is already running.
    backend.Step();
    const double start = world.GameTime();
    spawner->SpawnWithDelay();
    backend.RunSeconds(2.0);
    ASSERT_EQ(births.size(), 3u);
    // Heart i is due 0.5 * i seconds after the start. A wait ends on a whole frame of 0.01
    // seconds, so lateness can add up and the tolerance grows with i: the third heart is due at
    // 1.0, give or take 0.033.
    for (size_t i = 0; i < births.size(); ++i)
        EXPECT_NEAR(births[i] - start, 0.5 * static_cast<double>(i), 0.011 * static_cast<double>(i + 1))
            << i;                   // a frame per wait
    EXPECT_EQ(spawner->Count(), 0); // the run ended one delay after the last heart
    for (Engine::Transform* heart : Holder()->GetTransform().Children())
    {
        // The hearts are scattered sideways by at most 0.2 around the target's x of 3, while their
        // height is exactly the target's.
        EXPECT_LE(std::abs(heart->Position().x - 3.0f), 0.2f);
        EXPECT_EQ(heart->Position().y, 5.0f);
    }

    spawner->SpawnWithDelay();
    backend.RunSeconds(2.0);
    // The second run adds its own three hearts to the first three, so the counter was ready for
    // reuse.
    EXPECT_EQ(births.size(), 6u);
}

TEST_F(Spawners, DestroyObjectDestroysItsObjectOnce)
{
    Engine::GameObject* victim = world.CreateObject("Merged");
    // The reference turns false once the object is gone, so it can be tested where the raw pointer
    // could no longer be used.
    Engine::Ref<Engine::GameObject> ref(victim);
    auto* destroyer = world.CreateObject("Merge")->AddComponent<DestroyObjectComponent>(victim);
    destroyer->DestroyObject();
    backend.Step();
    EXPECT_FALSE(ref);
    destroyer->DestroyObject(); // already gone: nothing
    backend.Step();
}

// No frame is stepped here: the heart must exist as soon as the component has been added. It lands
// in the same holder that the other spawners use.
TEST_F(Spawners, FlyResourceSpawnsItsTemplateAtItsOwnPlaceWhenCreated)
{
    Engine::GameObject* point = world.CreateObject("Reward");
    point->GetTransform().SetPosition({-2, 7});
    point->AddComponent<Components::Animations::SpawnFlyResource>("Heart");
    ASSERT_NE(Holder(), nullptr);
    ASSERT_EQ(Holder()->GetTransform().ChildCount(), 1);
    EXPECT_EQ(Holder()->GetTransform().GetChild(0)->Position(), (Vec2{-2, 7}));
}

} // namespace
