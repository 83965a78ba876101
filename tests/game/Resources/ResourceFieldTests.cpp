// Produce on the field: stored pieces scattered once and kept, pieces laid during a pause shown at once, a
// tapped egg paying the farm with three coins one by one, collected pieces flying only into a repository with
// room, diamond flights capped at three, and eating and drinking under the animals.
#include "game/Territories/FieldFixture.h"

#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Resources/ResourceComponent.h"
#include "game/Components/Territories/EatingTerritoryComponent.h"
#include "game/Layouts/Farm/FarmLayout.h"

namespace Orvelle::Tests
{
namespace
{

using Components::Resources::FlyingResourcesSpawner;
using Components::Resources::ResourceComponent;
using Layouts::Farm::FarmLayout;

class ResourceField : public FieldWorld
{
protected:
    // A flight is counted for as long as it is a child of the spawner's transform, so the number
    // falls again when flights end. A world without a spawner counts as zero flights.
    size_t Flying() const
    {
        size_t n = 0;
        auto* flights = world.FindObjectOfType<FlyingResourcesSpawner>();
        if (flights)
            n = flights->GetTransform().Children().size();
        return n;
    }
    // Views are matched by the address of their record, not by its values, so two eggs with equal
    // contents are still told apart. A null result means that no view shows the record, which the
    // tests use to check that a piece has left the field.
    ResourceComponent* ViewOf(const Model::Data::ResourceData* data) const
    {
        for (auto* view : world.FindObjectsOfType<ResourceComponent>())
            if (view->Data().get() == data)
                return view;
        return nullptr;
    }
};

TEST_F(ResourceField, AStoredPieceWithoutAPlaceIsScatteredOnceAndKeptForTheNextVisit)
{
    auto pasture = Cell(1, 1, TerritoriesType::Grass);
    // This egg is created without coordinates. A record with both X and Y at zero counts as not
    // yet placed, which is why the check after Build rejects only the pair and allows one of them
    // to be zero.
    auto egg = std::make_shared<Model::Data::ResourceData>(1);
    pasture->AddResource(egg);
    Build();
    // Columns run along positive x and rows along negative y, so cell (1, 1) is centred one cell
    // size right and one down. The scatter is limited on each axis separately, giving a square
    // around that point.
    const Engine::Vec2 centre{FarmLayout::CellSize, -FarmLayout::CellSize};
    EXPECT_FALSE(egg->X == 0.0f && egg->Y == 0.0f);
    EXPECT_LE(std::abs(egg->X - centre.x), FarmLayout::ResourceScatter);
    EXPECT_LE(std::abs(egg->Y - centre.y), FarmLayout::ResourceScatter);
    const float x = egg->X, y = egg->Y;
    ASSERT_NE(ViewOf(egg.get()), nullptr);
    EXPECT_EQ(ViewOf(egg.get())->GetTransform().Position().x, x);
    EXPECT_NE(world.Find(ResourceComponent::ContainerName), nullptr);

    // The record outlives the rebuild while its view is looked up afresh. Exact equality is
    // intended here: a second scatter would move the egg, and the stored place must be used
    // unchanged.
    Rebuild();
    EXPECT_EQ(egg->X, x);
    EXPECT_EQ(egg->Y, y);
    ASSERT_NE(ViewOf(egg.get()), nullptr);
    EXPECT_EQ(ViewOf(egg.get())->GetTransform().Position().y, y);
}

TEST_F(ResourceField, APieceLaidWithoutAPlaceOnTheShownFieldIsPutOnItAtOnce)
{
    // The catch-up after a pause lays eggs on the records of a field that is already built.
    auto pasture = Cell(1, 1, TerritoriesType::Grass);
    Build();
    auto egg = std::make_shared<Model::Data::ResourceData>(1);
    pasture->AddResource(egg);
    backend.StepFrames(1);
    EXPECT_FALSE(egg->X == 0.0f && egg->Y == 0.0f);
    ASSERT_NE(ViewOf(egg.get()), nullptr);
    // Further frames must not create another view for an egg that already has one.
    backend.StepFrames(3);
    EXPECT_EQ(world.FindObjectsOfType<ResourceComponent>().size(), 1u);
}

TEST_F(ResourceField, TappingAnEggPaysPriceTimesBoostAndFliesThreeCoinsOneByOne)
{
    auto pasture = Cell(1, 1, TerritoriesType::Grass);
    auto egg = std::make_shared<Model::Data::ResourceData>(1.0f, -1.0f, 1);
    pasture->AddResource(egg);
    farm->FeedBoostMultiply.SetValue(2);
    Build();
    ResourceComponent* view = ViewOf(egg.get());
    ASSERT_NE(view, nullptr);
    // The tap takes effect inside the call: the money and the empty pasture are checked before any
    // frame is stepped. With the boost at 2, the 20 paid means a price of 10, and a second payment
    // would show as 40.
    view->OnTap();
    view->OnTap(); // a second tap in the same frame pays nothing
    EXPECT_EQ(farm->Money.Value(), 20u);
    EXPECT_EQ(pasture->ResourceCount(), 0u);
    std::vector<size_t> counts;
    // Each step lasts a tenth of a second and releases one coin, up to three. The fourth count
    // shows that no fourth coin follows and that none has finished its flight by then.
    for (int i = 0; i < 4; ++i)
    {
        backend.Step(0.1f);
        counts.push_back(Flying());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 3}));
    EXPECT_EQ(ViewOf(egg.get()), nullptr);
}

TEST_F(ResourceField, ACollectedPieceFliesOnlyIntoARepositoryWithRoom)
{
    auto pasture = Cell(1, 1, TerritoriesType::Grass);
    // A volume of 40 fills this repository, so the first piece finds no room. Lowering it to 39
    // further down makes room for the second.
    auto repository = Cell(0, 1, TerritoriesType::Repository, 1, 40);
    auto first = std::make_shared<Model::Data::ResourceData>(1.0f, -1.0f, 1);
    auto second = std::make_shared<Model::Data::ResourceData>(2.0f, -1.5f, 1);
    pasture->AddResource(first);
    pasture->AddResource(second);
    Build();
    ResourceComponent* full = ViewOf(first.get());
    ASSERT_NE(full, nullptr);
    first->Collected.SetValue(true); // every repository is full
    backend.StepFrames(1);
    EXPECT_EQ(ViewOf(first.get()), nullptr);

    repository->Volume.SetValue(39);
    // The view is fetched before the piece is marked as collected. Setting the value starts the
    // flight at once, so Flying is true with no frame stepped, and the tap that follows hits a
    // piece already on its way.
    ResourceComponent* flying = ViewOf(second.get());
    second->Collected.SetValue(true);
    EXPECT_TRUE(flying->Flying());
    flying->OnTap();
    EXPECT_EQ(farm->Money.Value(), 0u) << "a piece on its way to the repository is not paid again";
    backend.RunSeconds(FarmLayout::ResourceFlight + 0.05);
    EXPECT_EQ(ViewOf(second.get()), nullptr);
}

TEST_F(ResourceField, DiamondFlightsAreCappedAtThree)
{
    Cell(0, 0, TerritoriesType::House, 0, 0);
    Build();
    auto* flights = world.FindObjectOfType<FlyingResourcesSpawner>();
    ASSERT_NE(flights, nullptr);
    // Seven diamonds are asked for and three flights appear, all within the call, unlike the coins
    // of a tapped egg, which appear over several steps.
    flights->CollectDiamonds({100, 100}, 7);
    EXPECT_EQ(Flying(), 3u);
    backend.RunSeconds(flights->Duration() + 0.1);
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(ResourceField, AnimalsEatFromPasturesAndDrinkFromPondsButNotWhereverElse)
{
    auto pasture = Cell(0, 1, TerritoriesType::Grass, 1, 3);
    auto pond = Cell(1, 1, TerritoriesType::Water, 1, 1000);
    auto repository = Cell(2, 1, TerritoriesType::Repository, 1, 0);
    Build();
    auto* eating =
        world.CreateObject("Eating")->AddComponent<Components::Territories::EatingTerritoryComponent>();
    eating->SetGameSession(session);
    auto* animals = world.FindObjectOfType<Components::Animals::AnimalSpawner>();
    auto* onGrass = animals->Spawn(Engine::Vec2{0, -FarmLayout::CellSize}, 1);
    auto* onWater = animals->Spawn(Engine::Vec2{FarmLayout::CellSize, -FarmLayout::CellSize}, 1);
    auto* onStore = animals->Spawn(Engine::Vec2{2 * FarmLayout::CellSize, -FarmLayout::CellSize}, 1);
    backend.StepFrames(1);
    for (auto* a : {onGrass, onWater, onStore})
        a->SetActive(true);
    // The animals are put back on their cells after the frame and the activation, so that each
    // stands over its own territory when the meal is taken, wherever the step left it.
    onGrass->GetTransform().SetPosition({0, -FarmLayout::CellSize});
    onWater->GetTransform().SetPosition({FarmLayout::CellSize, -FarmLayout::CellSize});
    onStore->GetTransform().SetPosition({2 * FarmLayout::CellSize, -FarmLayout::CellSize});
    // One call is one meal for the animals present. Grass loses 5 and water 3, so the pond goes
    // from 1000 to 997, while the pasture holding 3 stops at zero instead of going negative.
    eating->EatingTerritory();
    EXPECT_EQ(pasture->Volume.Value(), 0) << "3 less 5 stops at 0";
    EXPECT_EQ(pond->Volume.Value(), 997);
    EXPECT_EQ(repository->Volume.Value(), 0);
    // A second meal on the emptied pasture must leave it at zero.
    eating->EatingTerritory();
    EXPECT_EQ(pasture->Volume.Value(), 0);
}

} // namespace
} // namespace Orvelle::Tests
