// Checks that the definitions data set covers everything the game can reach and plays as designed.
#include <gtest/gtest.h>

#include "data/DataFixture.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace Orvelle::Tests::Data
{
namespace
{

using nlohmann::json;

// Takes the bare farm name, so "Sheep" reads "SheepFarm". Entry i belongs to chapter i + 1. The
// helpers index a const json, which never adds an absent key: the key has to be there.
const json& Rows(const std::string& farm)
{
    return Defs()["PartsSettings"][farm + "Farm"];
}
// The index is the breed number. Entry 0 is the diamond animal, and ordinary breeds start at 1.
const json& Breeds(const std::string& farm)
{
    return Defs()["AnimalsSettings"][farm + "Farm"];
}
// Entry c holds the task list of chapter c + 1; the key here ends in "Tasks", not "Farm".
const json& Chapters(const std::string& farm)
{
    return Defs()["Tasks"][farm + "Tasks"];
}
// A flat list of cells, each carrying its own position, so the order of the entries says nothing
// about the place.
const json& Grid(const std::string& farm)
{
    return Defs()["BasicTerritories"][farm + "Farm"];
}
// Each entry gives a position, the use its plot can get and the first chapter in which it opens.
const json& Unlocks(const std::string& farm)
{
    return Defs()["UnlockTerritoriesSettings"][farm + "Farm"];
}

// A pair can be compared and ordered, which lets positions serve as keys of the maps and sets
// below.
std::pair<int, int> Pos(const json& position)
{
    return {position["X"].get<int>(), position["Y"].get<int>()};
}

// Task kinds that some game action reports; the others never progress.
const std::set<int> ReportedTypes = {1, 2, 3, 4, 5, 6, 7, 11, 14, 15, 18, 19, 20, 21, 23, 26, 27, 28};
// Values of a task's Type for the kinds that the checks below treat by name; they are all among
// the reported ones above.
constexpr int BuyAnimal = 1, MergeAnimal = 2, GetAnimal = 4, BuyTerritory = 5, CollectMoney = 6,
              ImproveFair = 7;
constexpr int SpendDiamonds = 15, SellResource = 20, ImproveCollector = 23, SaveMilk = 26;
constexpr int ImproveAllTerritory = 27, ExchangeDiamonds = 28;

TEST(DefsFacadeData, HasEveryRecordAndOneChapterRowPerChapter)
{
    // Asserted first, because the helpers below index these members without looking whether they
    // exist.
    for (const char* member : {"PartsSettings", "Tasks", "PackagesSettings", "GeneralSettings",
                               "AnimalsSettings", "UnlockTerritoriesSettings", "BasicTerritories"})
        ASSERT_TRUE(Defs().contains(member)) << member;
    for (const auto& farm : FarmNames)
    {
        EXPECT_GE(Rows(farm).size(), 20u) << farm;
        // One task list per chapter: the chapter flow reads entry Part - 1 of both.
        EXPECT_EQ(Chapters(farm).size(), Rows(farm).size()) << farm;
        // Every farm uses the sheep farm's number of breeds for its merge limits.
        EXPECT_EQ(Breeds(farm).size(), Breeds("Sheep").size()) << farm;
    }
    // Breeds run from 0 to 12, so the highest breed in the checks below is 12. Adding a breed
    // means changing this number and extending all three farms.
    EXPECT_EQ(Breeds("Sheep").size(), 13u);
}

TEST(DefsFacadeData, EveryChapterHasThreeToSixTasksOfReportedKinds)
{
    for (const auto& farm : FarmNames)
    {
        for (size_t c = 0; c < Chapters(farm).size(); ++c)
        {
            const json& tasks = Chapters(farm)[c]["Tasks"];
            EXPECT_GE(tasks.size(), 3u) << farm << " chapter " << c + 1;
            EXPECT_LE(tasks.size(), 6u) << farm << " chapter " << c + 1;
            // Starts empty for each chapter, so a kind and state may return in a later one. Within
            // a chapter the same kind may appear with different states: {5, 1} and {5, 2} are two
            // tasks, a second {5, 1} fails.
            std::set<std::pair<int, int>> seen;
            for (const json& task : tasks)
            {
                const int type = task["Type"];
                EXPECT_TRUE(ReportedTypes.count(type))
                    << task["Id"] << " type " << type << " never progresses";
                if (type == SaveMilk)
                {
                    EXPECT_EQ(farm, "Cow") << task["Id"] << ": milk is only reported on the cow farm";
                }
                // A report advances the first task of its kind and state only, so a twin would never count.
                EXPECT_TRUE(seen.insert({type, task["State"].get<int>()}).second)
                    << task["Id"] << " repeats a task";
            }
        }
    }
}

TEST(DefsFacadeData, TaskIdsAreUniqueAndTasksStartFresh)
{
    // Both sets live outside the loops, so an id may not be used again in another chapter or on
    // another farm.
    std::set<std::string> ids;
    std::set<int> uniqueIds;
    for (const auto& farm : FarmNames)
        for (const json& chapter : Chapters(farm))
            for (const json& task : chapter["Tasks"])
            {
                const std::string id = task["Id"];
                EXPECT_TRUE(ids.insert(id).second) << "duplicate id " << id;
                EXPECT_TRUE(uniqueIds.insert(task["UniqueId"].get<int>()).second) << id;
                EXPECT_GT(task["Count"].get<long long>(), 0) << id;
                // The limit is 2 to the power of 31, one more than the largest signed 32-bit
                // number. Count is read as long long, since reading it as int would cut a too
                // large value before the comparison.
                EXPECT_LT(task["Count"].get<long long>(), 2147483648LL)
                    << id << ": progress is a 32-bit number";
                EXPECT_GT(task["Award"].get<int>(), 0) << id;
                // Type 1 is the award that the diamond balance further down adds up.
                EXPECT_TRUE(task["AwardType"] == 0 || task["AwardType"] == 1) << id;
                EXPECT_EQ(task["Progress"], 0) << id;
                EXPECT_FALSE(task["Done"].get<bool>()) << id;
                EXPECT_FALSE(task["AwardTaken"].get<bool>()) << id;
                // Searching backwards from position 0 can match only at the start, so this asks
                // whether the path begins with "tasks/".
                EXPECT_EQ(task["Icon"].get<std::string>().rfind("tasks/", 0), 0u) << id;
                EXPECT_FALSE(task["Locale"].get<std::string>().empty()) << id;
            }
}

// The task help of the board points at these sheep tasks by id.
TEST(DefsFacadeData, SheepTasksTheBoardHelpNames)
{
    // Holds copies, which may be indexed with [] although the definitions themselves are const.
    std::map<std::string, json> byId;
    for (const json& chapter : Chapters("Sheep"))
        for (const json& task : chapter["Tasks"])
            byId[task["Id"]] = task;
    // Asserted before the lookups, because [] on the map would create a null entry for an absent
    // id.
    ASSERT_TRUE(byId.count("1-4") && byId.count("2-1") && byId.count("2-2") && byId.count("2-6"));
    EXPECT_EQ(byId["1-4"]["Type"], SellResource);
    EXPECT_EQ(byId["2-1"]["Type"], BuyTerritory);
    EXPECT_EQ(byId["2-1"]["State"], NotPurchased);
    EXPECT_EQ(byId["2-2"]["Type"], BuyTerritory);
    // For buying land the state is the use the plot gets, so this task asks for a plot with one of
    // the three uses, while 2-1 above asks for bare land.
    EXPECT_TRUE(std::set<int>({Grass, Water, Repository}).count(byId["2-2"]["State"].get<int>()));
    EXPECT_EQ(byId["2-6"]["Type"], ImproveCollector);
}

// Each task asks for something that can exist in its chapter: a breed on offer or one merge away,
// a fair or collector level the chapter allows, land that is unlocked by then.
TEST(DefsFacadeData, EveryTaskCanBeDoneInItsChapter)
{
    const int better = Defs()["GeneralSettings"]["BuyBetterBreedAnimal"];
    // The index of the last breed: 13 breeds give 12. The sheep farm's count serves for all farms,
    // as the first test requires the counts to be equal.
    const int highestBreed = static_cast<int>(Breeds("Sheep").size()) - 1;
    for (const auto& farm : FarmNames)
    {
        for (size_t c = 0; c < Chapters(farm).size(); ++c)
        {
            const int chapter = static_cast<int>(c) + 1;
            const int fairCap = Rows(farm)[c]["Territory"]["MaxFairLevel"];
            // Uses that at least one plot can have by this chapter. An entry with PartUnlock 3
            // counts in chapter 3 and in all later ones.
            std::set<int> usesOpen;
            for (const json& u : Unlocks(farm))
                if (u["PartUnlock"].get<int>() <= chapter)
                    usesOpen.insert(u["Type"].get<int>());
            for (const json& task : Chapters(farm)[c]["Tasks"])
            {
                const int type = task["Type"], state = task["State"];
                const std::string id = task["Id"];
                switch (type)
                {
                case BuyAnimal:
                    // The breeds on sale lag behind the fair level by the setting, but breed 1 is
                    // always allowed. With a setting of 2, a fair cap of 5 allows breeds 1 to 3,
                    // and a cap of 1 gives max(1, -1) = 1.
                    EXPECT_TRUE(state >= 1 && state <= std::max(1, fairCap - better)) << id;
                    break;
                case MergeAnimal:
                    // The state is the breed that comes out of the merge, so it starts at 2. One
                    // merge can go one above the fair cap, but not past the last breed: a cap of
                    // 12 gives min(13, 12) = 12.
                    EXPECT_TRUE(state >= 2 && state <= std::min(fairCap + 1, highestBreed)) << id;
                    break;
                case GetAnimal:
                    // Getting an animal has the same upper limit as merging, but it may also ask
                    // for breed 0, which no merge produces.
                    EXPECT_TRUE(state >= 0 && state <= std::min(fairCap + 1, highestBreed)) << id;
                    break;
                case ImproveFair:
                    // The fair starts at level 1, so 2 is the first level an improvement can
                    // reach.
                    EXPECT_TRUE(state >= 2 && state <= fairCap) << id;
                    break;
                case ImproveCollector:
                    // The collector can be no higher than the chapter. In chapter 1 the range from
                    // 2 to 1 is empty, so such a task there always fails the check.
                    EXPECT_TRUE(state >= 2 && state <= chapter) << id;
                    break;
                case ImproveAllTerritory:
                    // Plots follow the same limit as the collector: level 3 for all of them can be
                    // asked from chapter 3 on.
                    EXPECT_TRUE(state >= 2 && state <= chapter) << id;
                    break;
                case BuyTerritory:
                    // Buying bare land is accepted in every chapter; a task that names a use needs
                    // a plot whose entry for that use has opened.
                    EXPECT_TRUE(state == NotPurchased || usesOpen.count(state))
                        << id << ": no land of that use is open";
                    break;
                default:
                    // A task of any other kind with a non-zero state would wait for a report that
                    // never comes.
                    EXPECT_EQ(state, 0) << id << ": this kind is reported with state 0";
                    break;
                }
            }
        }
    }
}

TEST(DefsFacadeData, EveryBreedHasItsRowAndBetterBreedsEarnMore)
{
    for (const auto& farm : FarmNames)
    {
        const json& breeds = Breeds(farm);
        // Breed 0 is checked for growth alone; the loop below starts at 1, so its price and its
        // needs are left free.
        EXPECT_GT(breeds[0]["ResourceGrowth"].get<int>(), 0) << farm << ": the diamond animal must ripen";
        for (size_t b = 1; b < breeds.size(); ++b)
        {
            EXPECT_GT(breeds[b]["ResourcePrice"].get<int>(), 0) << farm << " breed " << b;
            EXPECT_GT(breeds[b]["ResourceGrowth"].get<int>(), 0) << farm << " breed " << b;
            EXPECT_LE(breeds[b]["ResourceGrowth"].get<int>(), 1000) << farm << " breed " << b;
            EXPECT_GE(breeds[b]["Eating"].get<int>(), 1) << farm << " breed " << b;
            EXPECT_GE(breeds[b]["Drinking"].get<int>(), 1) << farm << " breed " << b;
            // Breed 1 is not the result of a merge, so the comparison starts with breed 2 against
            // two of breed 1. If breed 1 sells for 10, breed 2 must sell for at least 21.
            if (b > 1)
            {
                // One merged animal must beat the two it was made of, or merging would not pay.
                EXPECT_GT(breeds[b]["ResourcePrice"].get<int>(),
                          2 * breeds[b - 1]["ResourcePrice"].get<int>())
                    << farm << " breed " << b;
                // On whole numbers this means at most twice the breed below: after 3, an appetite
                // of 6 passes and 7 fails. Merging therefore never raises what the animals eat.
                EXPECT_LT(breeds[b]["Eating"].get<int>(), 2 * breeds[b - 1]["Eating"].get<int>() + 1)
                    << farm << " breed " << b;
            }
        }
    }
}

TEST(DefsFacadeData, PricesAndCapacitiesGrowWithTheChapter)
{
    for (const auto& farm : FarmNames)
    {
        const json& rows = Rows(farm);
        // The last non-zero fair price seen so far. A zero marks a chapter that brings no new fair
        // price and is skipped, so 0, 100, 0, 150 passes as two rising prices. Starting at 0 also
        // rules out a negative first price.
        long long lastFair = 0;
        int fairPrices = 0;
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const json& t = rows[i]["Territory"];
            const json& c = rows[i]["Collector"];
            EXPECT_GT(t["Regeneration"].get<int>(), 0) << farm << " row " << i;
            EXPECT_GT(t["MaxRepositoryVolume"].get<int>(), 0) << farm << " row " << i;
            EXPECT_GT(c["Speed"].get<double>(), 0.0) << farm << " row " << i;
            EXPECT_GT(c["Time"].get<int>(), 0) << farm << " row " << i;
            EXPECT_GT(rows[i]["Exchange"].get<int>(), 0) << farm << " row " << i;
            if (t["ImproveFairPrice"].get<long long>() != 0)
            {
                EXPECT_GT(t["ImproveFairPrice"].get<long long>(), lastFair) << farm << " row " << i;
                lastFair = t["ImproveFairPrice"];
                ++fairPrices;
            }
            // The first row has no row before it to compare with; the checks above still cover it.
            if (i == 0)
                continue;
            const json& pt = rows[i - 1]["Territory"];
            const json& pc = rows[i - 1]["Collector"];
            // Land has to become dearer with each chapter, whereas the values in the list below
            // may also stay the same.
            EXPECT_GT(t["ImproveTerritoryPrice"].get<long long>(),
                      pt["ImproveTerritoryPrice"].get<long long>())
                << farm << i;
            for (const char* f : {"ImproveRepositoryPrice", "Regeneration", "MaxRepositoryVolume", "Cooldown",
                                  "MaxFairLevel"})
                EXPECT_GE(t[f].get<long long>(), pt[f].get<long long>()) << farm << " row " << i << " " << f;
            EXPECT_GE(c["Time"].get<int>(), pc["Time"].get<int>()) << farm << " row " << i;
            EXPECT_GE(c["Speed"].get<double>(), pc["Speed"].get<double>()) << farm << " row " << i;
            // The price of the collector must rise each time, although its speed and time may
            // stand still.
            EXPECT_GT(c["ImprovePrice"].get<long long>(), pc["ImprovePrice"].get<long long>())
                << farm << " row " << i;
            EXPECT_GE(rows[i]["Exchange"].get<int>(), rows[i - 1]["Exchange"].get<int>())
                << farm << " row " << i;
        }
        // The fair starts at 1 and its window reads the price of level F at the F-th non-zero price:
        // every level up to the one that merges into the highest breed needs one.
        const int highestBreed = static_cast<int>(Breeds("Sheep").size()) - 1;
        EXPECT_EQ(rows[0]["Territory"]["MaxFairLevel"], 1) << farm;
        // With 13 breeds the highest is 12, so the last chapter must allow fair level 11 or more,
        // and the rows together must hold at least 11 non-zero prices.
        EXPECT_GE(rows.back()["Territory"]["MaxFairLevel"].get<int>(), highestBreed - 1) << farm;
        EXPECT_GE(fairPrices, highestBreed - 1) << farm;
        // The tutorial's plots get their use at once: a quarter of the first cooldown is 0.
        EXPECT_EQ(rows[0]["Territory"]["Cooldown"].get<int>() / 4, 0) << farm;
    }
}

TEST(DefsFacadeData, GridHasItsBuildingsAndEveryPlotItsUnlockEntry)
{
    for (const auto& farm : FarmNames)
    {
        // The kind of each cell by position; the unlock entries are checked against it further
        // down.
        std::map<std::pair<int, int>, int> kinds;
        std::map<int, int> count;
        for (const json& cell : Grid(farm))
        {
            const auto pos = Pos(cell["Position"]);
            // emplace refuses a position that is already there, which is how a cell listed twice
            // shows up.
            EXPECT_TRUE(kinds.emplace(pos, cell["Type"].get<int>()).second) << farm << " cell twice";
            // The grid is three columns wide, 0 to 2; rows count from 0 and have no upper limit
            // here.
            EXPECT_TRUE(pos.first >= 0 && pos.first <= 2 && pos.second >= 0) << farm;
            const int kind = cell["Type"];
            ++count[kind];
            // The three uses that have levels; every other kind of cell, buildings included, must
            // carry level 0.
            const bool improvable = kind == Grass || kind == Water || kind == Repository;
            // Plots without a use carry level 0, so the all-plots task counts only real plots.
            if (improvable)
                EXPECT_GE(cell["Level"].get<int>(), 1) << farm;
            else
                EXPECT_EQ(cell["Level"], 0) << farm;
            EXPECT_EQ(cell["Cooldown"], 0) << farm;
            EXPECT_FALSE(cell["Bought"].get<bool>()) << farm;
        }
        // An absent kind reads as 0 through [], so a missing building fails the count like a
        // doubled one.
        EXPECT_EQ(count[House], 1) << farm;
        EXPECT_EQ(count[Merging], 1) << farm;
        EXPECT_EQ(count[Cave], 1) << farm;
        EXPECT_GE(count[Closed], 10) << farm;

        std::set<std::pair<int, int>> unlocked;
        for (const json& u : Unlocks(farm))
        {
            const auto pos = Pos(u["Position"]);
            // Asserted, because reading kinds below with an unknown position would add a cell of
            // value 0, which is Closed, and the entry would look right.
            ASSERT_TRUE(kinds.count(pos))
                << farm << " unlock entry (" << pos.first << "," << pos.second << ") is off the grid";
            EXPECT_TRUE(unlocked.insert(pos).second) << farm << " two entries for one cell";
            EXPECT_TRUE(std::set<int>({Grass, Water, Repository}).count(u["Type"].get<int>())) << farm;
            EXPECT_GE(u["PartUnlock"].get<int>(), 1) << farm;
            // An entry beyond the last chapter would never open. Read as size_t to match the size
            // it is compared with.
            EXPECT_LE(u["PartUnlock"].get<size_t>(), Rows(farm).size()) << farm;
            const int kind = kinds[pos];
            // A plot may start closed, as bare land, or already in use; in the last case its use
            // has to be the one its entry names.
            EXPECT_TRUE(kind == Closed || kind == NotPurchased || kind == u["Type"].get<int>()) << farm;
            // The change window never offers a repository on the first pasture's cell.
            if (pos == std::pair{2, 1})
            {
                EXPECT_EQ(u["Type"], Grass) << farm;
            }
        }
        // The other direction: the loop above finds entries without a cell, this one finds unused
        // plots without an entry.
        for (const auto& [pos, kind] : kinds)
        {
            if (kind == Closed || kind == NotPurchased)
            {
                EXPECT_TRUE(unlocked.count(pos))
                    << farm << " plot (" << pos.first << "," << pos.second << ") can never be used";
            }
        }
    }
}

TEST(DefsFacadeData, SheepTutorialPlotsWaitAsBoughtLand)
{
    // A position missing from the data reads as 0 in both maps. That is Closed, which none of the
    // plots below expects, so a missing plot fails too.
    std::map<std::pair<int, int>, int> kinds, uses;
    for (const json& cell : Grid("Sheep"))
        kinds[Pos(cell["Position"])] = cell["Type"];
    for (const json& u : Unlocks("Sheep"))
        uses[Pos(u["Position"])] = u["Type"];
    // The three plots lie side by side in row 1, each with the use that its unlock entry must
    // offer.
    const std::pair<std::pair<int, int>, int> plots[] = {
        {{2, 1}, Grass}, {{1, 1}, Water}, {{0, 1}, Repository}};
    for (const auto& [pos, use] : plots)
    {
        EXPECT_EQ(kinds[pos], NotPurchased) << pos.first << "," << pos.second;
        EXPECT_EQ(uses[pos], use) << pos.first << "," << pos.second;
    }
}

// Farms opened later start without money: a stocked repository pays for the first animals, and
// a pasture and water let them produce at once.
TEST(DefsFacadeData, LaterFarmsCanStartFromNothing)
{
    const long long animalPrice = Defs()["GeneralSettings"]["AnimalPrice"];
    // The sheep farm is left out: its first plots wait as bare land, as the test above requires,
    // instead of being in use from the start.
    for (const std::string farm : {"Chicken", "Cow"})
    {
        std::set<int> kinds;
        // Adds up the money in every repository on the farm, so several small stocks can meet the
        // price together.
        long long stock = 0;
        for (const json& cell : Grid(farm))
        {
            kinds.insert(cell["Type"].get<int>());
            if (cell["Type"] == Repository)
                stock += cell["Money"].get<long long>();
        }
        EXPECT_TRUE(kinds.count(Grass) && kinds.count(Water)) << farm;
        // The stock must cover at least one animal at the general price.
        EXPECT_GE(stock, animalPrice) << farm;
    }
}

// Nobody has to buy diamonds: what earlier tasks paid covers every diamond a chapter demands.
TEST(DefsFacadeData, DiamondsEarnedCoverEveryChapter)
{
    for (const auto& farm : FarmNames)
    {
        // Carried from chapter to chapter and started again for each farm, so no farm may rely on
        // diamonds earned on another.
        long long balance = 0;
        for (size_t c = 0; c < Chapters(farm).size(); ++c)
        {
            long long demand = 0, spendTask = 0, earned = 0;
            for (const json& task : Chapters(farm)[c]["Tasks"])
            {
                const int type = task["Type"];
                // A task to buy a repository costs diamonds at the price in the chapter's own row.
                // The first sheep chapter is not charged.
                if (type == BuyTerritory && task["State"] == Repository && !(farm == "Sheep" && c == 0))
                    demand += Rows(farm)[c]["Territory"]["ImproveRepositoryPrice"].get<long long>();
                if (type == SpendDiamonds)
                    spendTask = task["Count"];
                // Exchange is what one diamond brings, so the division rounds up to whole
                // diamonds: a count of 250 at a rate of 100 gives (250 + 99) / 100 = 3.
                if (type == ExchangeDiamonds)
                    demand +=
                        (task["Count"].get<long long>() + Rows(farm)[c]["Exchange"].get<long long>() - 1) /
                        Rows(farm)[c]["Exchange"].get<long long>();
                if (task["AwardType"] == 1)
                    earned += task["Award"].get<long long>();
            }
            // Diamonds spent on the other tasks also count towards the spending task, so the
            // larger figure is taken, not the sum: needs of 30 beside a spending task of 50 make
            // 50.
            demand = std::max(demand, spendTask);
            // Checked before this chapter's awards are added, since a task cannot be paid from an
            // award that comes after it. The balance starts at 0, so a first chapter may demand
            // nothing.
            EXPECT_GE(balance, demand) << farm << " chapter " << c + 1 << " needs diamonds nobody gave";
            // What is left moves on to the next chapter: a balance of 20 with a demand of 15 and
            // 10 earned becomes 15.
            balance += earned - demand;
        }
    }
}

TEST(DefsFacadeData, CollectMoneyTargetsAreAffordableOnes)
{
    // The limit is ten times the chapter's land price plus 1000, so a price of 500 allows a goal
    // of up to 6000. The fixed part leaves room in chapters where land costs little.
    for (const auto& farm : FarmNames)
        for (size_t c = 0; c < Chapters(farm).size(); ++c)
            for (const json& task : Chapters(farm)[c]["Tasks"])
                if (task["Type"] == CollectMoney)
                {
                    // a saving goal of a few lands of the chapter, never a wall
                    EXPECT_LE(task["Count"].get<long long>(),
                              10 * Rows(farm)[c]["Territory"]["ImproveTerritoryPrice"].get<long long>() +
                                  1000)
                        << task["Id"];
                }
}

TEST(DefsFacadeData, PackagesAndGeneralSettingsAreUsable)
{
    const json& general = Defs()["GeneralSettings"];
    EXPECT_GT(general["AnimalPrice"].get<long long>(), 0);
    EXPECT_GT(general["AutosaveSpeed"].get<int>(), 0);
    EXPECT_GT(general["DiamondAnimalTime"].get<int>(), 0);
    EXPECT_GE(general["BuyBetterBreedAnimal"].get<int>(), 0);
    // Percentages from 1 to 100; 0 is refused, so the setting cannot be switched off for a farm.
    for (const char* key : {"SheepBadPercent", "ChickenBadPercent", "CowBadPercent"})
    {
        EXPECT_GE(general[key].get<int>(), 1) << key;
        EXPECT_LE(general[key].get<int>(), 100) << key;
    }
    std::set<int> ids;
    bool starter = false;
    for (const json& pack : Defs()["PackagesSettings"]["Packages"])
    {
        EXPECT_TRUE(ids.insert(pack["Id"].get<int>()).second);
        EXPECT_GE(pack["Id"].get<int>(), 1);
        EXPECT_GT(pack["Diamonds"].get<int>(), 0);
        EXPECT_GE(pack["Bonus"].get<int>(), 0);
        EXPECT_GT(pack["Dollars"].get<double>(), 0.0);
        // The bonus counts towards the size of the pack: 600 diamonds with a bonus of 150 are
        // enough. One such pack will do.
        starter = starter || pack["Diamonds"].get<int>() + pack["Bonus"].get<int>() >= 750;
    }
    // The ids are distinct and at least 1, so the largest equals their number only when none is
    // left out: 1, 2, 4 has a largest of 4 but three ids. Reading the last element needs at least
    // one package in the list.
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size())) << "pack ids count from 1 without gaps";
    EXPECT_TRUE(starter) << "the starter-pack badge needs a pack of 750 diamonds or more";
}

} // namespace
} // namespace Orvelle::Tests::Data
