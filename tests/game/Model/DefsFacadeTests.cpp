// Loading the definitions: the JSON contract, defaults for missing members, clear errors, loading once.
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Utils/AnimalUtils.h"
#include "game/Utils/SessionUtils.h"
#include "game/fixtures/GameFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using namespace Orvelle::Model;
using namespace Orvelle::Model::Definitions;
using Orvelle::Model::Data::TerritoriesType;

// Follows the definitions from JSON text to the helpers that read them. Loading from text or a
// file either gives a complete DefsFacade or throws a DefsError that names the source and the
// member. DefsFacade::I() loads once into a process-wide instance from the path in ORVELLE_DEFS,
// and SetInstance(nullptr) drops it so that the next access loads again. The price and session
// helpers read that shared instance, so their test installs the fixture data first. The last test
// applies the same loading to the data shipped with the game.
TEST(DefsFacade, ReadsEveryRecordOfTheFixture)
{
    const auto defs = DefsFacade::LoadFromFile(Orvelle::Tests::FixturesDir() / "DefsFixture.json");
    const auto& general = defs->GeneralSettings();
    EXPECT_EQ(general.AutosaveSpeed, 30);
    EXPECT_EQ(general.AnimalPrice, 100u);
    EXPECT_EQ(general.CowBadPercent, 0); // missing: default

    const auto& sheep = defs->PartsSettings().SheepFarm;
    ASSERT_EQ(sheep.size(), 3u);
    EXPECT_FLOAT_EQ(sheep[0].Collector.Speed, 1.5f);
    EXPECT_EQ(sheep[0].Territory.MaxRepositoryVolume, 40);
    EXPECT_EQ(sheep[1].Collector.ImprovePrice, 1000u);
    EXPECT_EQ(sheep[1].Territory.Cooldown, 0);
    // The largest 64-bit value fits neither a double nor a signed integer, so it comes back exact
    // only if it is parsed as unsigned all the way.
    EXPECT_EQ(sheep[2].Territory.ImproveFairPrice, std::numeric_limits<uint64_t>::max());
    // Chapters are numbered from 1: with three rows, 1 to 3 are valid, and both 0 and 4 give null.
    EXPECT_EQ(defs->PartRow(FarmType::Sheep, 2)->Exchange, 200);
    EXPECT_EQ(defs->PartRow(FarmType::Sheep, 4), nullptr);
    EXPECT_EQ(defs->PartRow(FarmType::Sheep, 0), nullptr);
    EXPECT_EQ(defs->FarmParts(FarmType::Chicken).size(), 2u);

    EXPECT_EQ(defs->Animal(FarmType::Sheep, 1)->Eating, 2);
    EXPECT_EQ(defs->Animal(FarmType::Sheep, 2), nullptr);
    EXPECT_TRUE(defs->FarmAnimals(FarmType::Cow).empty()); // null member

    const auto& unlocks = defs->FarmUnlocks(FarmType::Sheep);
    // The result is a pointer, null when no unlock is listed for the position, so it is checked
    // before use.
    const auto* repository = Settings::UnlockTerritoriesSettings::Find(unlocks, {0, 4});
    ASSERT_NE(repository, nullptr);
    EXPECT_EQ(repository->PartUnlock, 2);
    EXPECT_EQ(repository->Type, TerritoriesType::Repository);

    const auto& grid = defs->FarmBasicTerritories(FarmType::Sheep);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0]->Type(), TerritoriesType::House);
    EXPECT_TRUE(grid[0]->Resources().empty()); // no resource list
    EXPECT_EQ(grid[1]->BoughtType(), TerritoriesType::Grass);
    ASSERT_EQ(grid[2]->Resources().size(), 2u);
    EXPECT_FLOAT_EQ(grid[2]->Resources()[1]->Y, 4.0f);
    EXPECT_EQ(grid[2]->Volume.Value(), 1000);

    const auto& first = defs->Tasks().SheepTasks[0].Tasks[0];
    EXPECT_EQ(first.Id, "1-1");
    EXPECT_EQ(first.Type, Tasks::TaskType::BuyAnimal);
    EXPECT_EQ(first.Icon, "tasks/buy_animal");
    EXPECT_EQ(defs->Tasks().CowTasks[0].Tasks[0].Type, Tasks::TaskType::SaveMilk);

    const auto& packs = defs->PackagesSettings().Packages;
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_FLOAT_EQ(packs[0].Dollars, 0.99f);
    EXPECT_TRUE(packs[1].Top);
}

TEST(DefsFacade, BadDataIsAClearErrorNamingTheMember)
{
    struct Case
    {
        const char* text;
        // A fragment looked for anywhere in the message, so the wording around it may change.
        const char* mentions;
    };
    // Indexes in a member path count from 0: the empty first row of SheepFarm is accepted and the
    // error names row [1]. AnimalPrice is unsigned, so -5 is refused instead of turning into a
    // huge price. 3000000000 is above 2147483647, the largest value of a 32-bit int.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"PartsSettings":{"SheepFarm":[{},{"Collector":{"Speed":"fast"}}]}})",
         "PartsSettings.SheepFarm[1].Collector.Speed"},
        {R"({"Tasks":{"SheepTasks":[{"Tasks":[{"Type":13}]}]}})", "unknown task type 13"},
        {R"({"BasicTerritories":{"CowFarm":[{"Type":9}]}})", "BasicTerritories.CowFarm[0].Type"},
        {R"({"GeneralSettings":{"AnimalPrice":-5}})", "GeneralSettings.AnimalPrice"},
        {R"({"GeneralSettings":{"AutosaveSpeed":3000000000}})", "out of range"},
        {R"({"AnimalsSettings":{"SheepFarm":{}}})", "expected an array"},
        {R"({"Tasks":{"SheepTasks":[{"Tasks":[{"AwardType":2}]}]}})", "unknown award type"},
    };
    for (const auto& c : cases)
    {
        try
        {
            DefsFacade::LoadFromText(c.text, "fixture");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        }
        catch (const DefsError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            // rfind with position 0 can match only at the start, which makes this a prefix check
            // on the source name.
            EXPECT_EQ(std::string(e.what()).rfind("fixture: ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(DefsFacade::LoadFromFile("/nonexistent/DefsFacade.json"), DefsError);
}

TEST(DefsFacade, InstanceLoadsTheFileOnce)
{
    // With an instance left by an earlier test, I() would return it and not read the variable set
    // below.
    DefsFacade::SetInstance(nullptr);
    const auto fixture = (Orvelle::Tests::FixturesDir() / "DefsFixture.json").string();
    ::setenv("ORVELLE_DEFS", fixture.c_str(), 1);
    // The counter runs for the whole process, so only its growth is compared.
    const int before = DefsFacade::LoadCount();
    const DefsFacade& a = DefsFacade::I();
    const DefsFacade& b = DefsFacade::I();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(DefsFacade::LoadCount(), before + 1);
    EXPECT_EQ(a.GeneralSettings().DiamondAnimalTime, 900);
    ::unsetenv("ORVELLE_DEFS");
    // Later tests must not find the fixture data in the shared instance.
    DefsFacade::SetInstance(nullptr);
}

TEST(DefsFacade, PricesAndLookupsBuiltOnTheDefinitions)
{
    Orvelle::Tests::DefsFixtureScope defs;
    using Orvelle::Utils::AnimalUtils;
    EXPECT_EQ(AnimalUtils::GetAnimalPrice(1), 100u);
    // Breeds 1 and 3 cost 100 and 400, which fits a price that doubles with each breed. At breed
    // 70 that would be 100 x 2^69, too large for 64 bits, so the price stays at the maximum.
    EXPECT_EQ(AnimalUtils::GetAnimalPrice(3), 400u); // breed 3 costs 4 x AnimalPrice
    EXPECT_EQ(AnimalUtils::GetAnimalPrice(0), 0u);
    EXPECT_EQ(AnimalUtils::GetAnimalPrice(70), std::numeric_limits<uint64_t>::max());
    // The breed for sale stays two below the given one: 3 gives 1, 4 gives 2 and 6 gives 4.
    EXPECT_EQ(AnimalUtils::GetMaxTypeForBuy(3), 1); // BuyBetterBreedAnimal 2
    EXPECT_EQ(AnimalUtils::GetMaxTypeForBuy(6), 4);
    EXPECT_EQ(AnimalUtils::GetMaxTypeForBuy(4), 2);

    using Orvelle::Utils::SessionUtils;
    EXPECT_EQ(SessionUtils::GetFarmPartsSettings(FarmType::Chicken)->size(), 2u);
    // A farm value outside the three known ones gives null, so callers have to check before they
    // dereference.
    EXPECT_EQ(SessionUtils::GetFarmPartsSettings(static_cast<FarmType>(3)), nullptr);
    EXPECT_EQ(SessionUtils::GetAnimalSettings(FarmType::Sheep, 1)->ResourcePrice, 10);
    EXPECT_EQ(SessionUtils::GetAnimalSettings(static_cast<FarmType>(3), 1), nullptr);

    Models::FarmModel farm;
    farm.IncrementPart(3);
    // With no saved entries the chapter's tasks come straight from the definitions; chapter 3 has
    // a single one.
    farm.PartTasks = farm.SetCurrentPartTask(std::vector<Tasks::Task>{});
    ASSERT_EQ(farm.PartTasks.size(), 1u);
    farm.PartTasks[0].Done = farm.PartTasks[0].AwardTaken = true;
    // Chapters already passed count in full from the definitions, three tasks and one; the current
    // chapter counts by the flags of its own tasks.
    EXPECT_EQ(SessionUtils::DoneTasksCount(farm), 3 + 1 + 1); // chapters 1 and 2, then the paid task
}

TEST(DefsFacade, TheShippedDataSetLoads)
{
    const auto path = DefsFacade::DefaultPath();
    ASSERT_TRUE(std::filesystem::exists(path)) << path << " ships with the game";
    const auto defs = DefsFacade::LoadFromFile(path); // a DefsError here names the member at fault
    for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
    {
        EXPECT_FALSE(defs->FarmParts(farm).empty()) << static_cast<int>(farm);
        // Each chapter needs its own task group: a farm that reaches a chapter without one gets an
        // empty task list.
        EXPECT_EQ(defs->FarmTasks(farm).size(), defs->FarmParts(farm).size()) << static_cast<int>(farm);
        EXPECT_FALSE(defs->FarmBasicTerritories(farm).empty()) << static_cast<int>(farm);
    }
    // Breed prices are multiples of this value, so zero would make the animals free.
    EXPECT_GT(defs->GeneralSettings().AnimalPrice, 0u);
    EXPECT_GT(defs->GeneralSettings().AutosaveSpeed, 0);
}
