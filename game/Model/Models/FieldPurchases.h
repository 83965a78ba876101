// What the field's windows buy and sell, as one operation each: a forest, a use for bought land, a level of a
// pasture, pond or repository, a change of use, a level of the fair and of the collectors, a countdown
// skipped, and a repository's content sold. Each operation checks everything again at the moment it is
// called (the money may have changed since the window opened, a second tap may follow the first), changes
// the farm and the player only when it goes through, and answers what happened: the amounts, the tasks to
// report, the tutorial step done and the interstitial to offer. Prices are read from the farm's chapter
// table; the windows show the same numbers through the price queries.
#pragma once

#include "game/Model/Data/TerritoriesType.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/Definitions/Settings/FarmPartSettings.h"
#include "game/Model/Definitions/Settings/TerritoryUnlockSettings.h"
#include "game/Model/Definitions/Tasks/TaskType.h"
#include "game/Model/Models/HardOutcomePlace.h"
#include "game/Model/Models/SoftOutcomePlace.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvelle::Model::Models
{

class FarmModel;
class UserModel;

enum class PurchaseOutcome
{
    Done,
    Repeated, // already bought, or the window's value is out of date (a second tap)
    Locked,   // a later chapter unlocks it, or it is at its highest level
    NotEnoughMoney,
    NotEnoughDiamonds,
    Empty, // a repository with nothing to sell
};

// How a purchase is paid: at its price, or by a watched advertisement (free).
enum class Payment
{
    Price,
    Advertisement,
};

// The sheep farm's first tutorial waits for these actions.
enum class TutorialStep
{
    None,
    Step20,      // the first pasture sown
    CurrentStep, // the pond dug or the repository built while the tutorial asks for it
};

struct TaskReport
{
    Definitions::Tasks::TaskType type = Definitions::Tasks::TaskType::BuyTerritory;
    int state = 0;
    int count = 0;
    int currentProgress = -1;
};

struct PurchaseResult
{
    PurchaseOutcome outcome = PurchaseOutcome::Done;
    uint64_t moneySpent = 0;
    int diamondsSpent = 0;
    uint64_t moneyEarned = 0;
    std::vector<TaskReport> tasks;
    bool improveAllTerritories = false; // the chapter's all-territories task is measured again
    TutorialStep tutorial = TutorialStep::None;
    std::string interstitial; // the place of the interstitial to offer afterwards; empty for none

    bool Done() const { return outcome == PurchaseOutcome::Done; }
};

// Whether a level can be raised now.
enum class LevelState
{
    Improvable,
    Locked, // a later chapter allows it
    Max,    // nothing above it
};

class FieldPurchases
{
public:
    static constexpr float BuyFactor = 0.7f; // a forest costs this share of the chapter's land price
    static constexpr float SetFactor = 0.3f; // a use for bought land costs this share
    static constexpr int SkipPricePerMinute = 2;
    static constexpr int SkipMaxPrice = 1000;
    static constexpr int AdvertisementSkipSeconds = 300;
    static constexpr int MultipliedSale = 3;
    static constexpr int MultiplyFullPercent = 15; // a repository this full may sell multiplied
    static constexpr int MultiplySheepPart = 4;    // ... once the sheep farm is past this chapter

    // `parts`: the farm's chapter table (entry i is chapter i + 1); `unlocks`: its cells' unlock list;
    // `breeds`: the number of breeds a farm has. The tables must outlive this object.
    FieldPurchases(FarmModel& farm, UserModel& user,
                   const std::vector<Definitions::Settings::FarmPartSettings>& parts,
                   const std::vector<Definitions::Settings::TerritoryUnlockSettings>& unlocks, int breeds);
    // The same for a farm, from the game definitions.
    static FieldPurchases For(FarmModel& farm, UserModel& user);

    // A price scaled in single precision, rounded to the nearest with ties to even.
    static uint64_t Scaled(uint64_t price, float factor);
    // Diamonds to finish a countdown with `seconds` left: 2 per whole minute, at least 1, at most 1000.
    static int SkipPrice(int seconds);

    FarmModel& Farm() const { return _farm; }
    UserModel& User() const { return _user; }
    int Chapters() const { return static_cast<int>(_parts.size()); }
    // Chapter n's row (from 1), or nullptr.
    const Definitions::Settings::FarmPartSettings* Chapter(int n) const;

    // --- Forests ---
    // The chapter that unlocks the forest (0 when the list does not name it, which keeps it locked).
    int UnlockPart(const Data::TerritoryData& cell) const;
    bool Unlocked(const Data::TerritoryData& cell) const;
    uint64_t BuyPrice() const;
    PurchaseResult BuyTerritory(Data::TerritoryData& cell, Payment payment);

    // --- Bought land ---
    // The use the unlock list intends for the cell (Closed when the list does not name it).
    Data::TerritoriesType PlannedUse(const Data::TerritoryData& cell) const;
    // The sheep farm's first tutorial sets up land for nothing.
    bool FreeSetUp() const;
    uint64_t SetMoneyPrice() const;
    int SetDiamondPrice() const;
    PurchaseResult SetTerritory(Data::TerritoryData& cell, Data::TerritoriesType use, Payment payment);

    // --- Pastures, ponds, repositories ---
    LevelState ImproveState(const Data::TerritoryData& cell) const;
    uint64_t ImproveMoneyPrice(const Data::TerritoryData& cell) const;
    int ImproveDiamondPrice(const Data::TerritoryData& cell) const;
    // `level`: the level the window showed; another one means the tap came too late.
    PurchaseResult ImproveTerritory(Data::TerritoryData& cell, int level, Payment payment);

    uint64_t ChangeMoneyPrice() const;
    int ChangeDiamondPrice() const;
    // A cell can become `use` when it is another improvable use; the cell in column 2, row 1 never holds a
    // repository.
    static bool CanChange(const Data::TerritoryData& cell, Data::TerritoriesType use);
    // The caller replaces the cell's object afterwards.
    PurchaseResult ChangeTerritory(Data::TerritoryData& cell, Data::TerritoriesType use);

    // --- The fair and the collectors ---
    LevelState FairState() const;
    uint64_t FairPrice() const;
    // The first chapter whose fair cap is above the current fair (1 when none is).
    int FairUnlockPart() const;
    PurchaseResult ImproveFair(int fair);

    LevelState CollectorState() const;
    uint64_t CollectorPrice() const;
    PurchaseResult ImproveCollector(int level);

    // --- Countdowns ---
    // A cell whose purchase or use is still being worked on.
    static bool Pending(const Data::TerritoryData& cell);
    // Pays for the whole countdown; the cell's countdown is then 0, so its completion step runs.
    PurchaseResult SkipCooldown(Data::TerritoryData& cell);
    // Five minutes off for an advertisement; Done either way, `completed` tells whether time is out.
    PurchaseResult SkipMinutes(Data::TerritoryData& cell, bool* completed = nullptr);

    // --- Repositories ---
    int Capacity(const Data::TerritoryData& cell) const;
    // Selling goes to the multiply window when an advertisement is ready, the repository is at least 15 %
    // full and the sheep farm is past chapter 4.
    bool OffersMultipliedSale(const Data::TerritoryData& cell, bool advertisementReady, int sheepPart) const;
    PurchaseResult SellRepository(Data::TerritoryData& cell, int multiplier = 1);

private:
    const Definitions::Settings::TerritorySettings* Territory(int n) const;
    // Take the price when the balance holds it; the outcome says whether it did.
    PurchaseOutcome SpendMoney(uint64_t price, SoftOutcomePlace place, PurchaseResult& result);
    PurchaseOutcome SpendDiamonds(int price, HardOutcomePlace place, PurchaseResult& result);

    FarmModel& _farm;
    UserModel& _user;
    const std::vector<Definitions::Settings::FarmPartSettings>& _parts;
    const std::vector<Definitions::Settings::TerritoryUnlockSettings>& _unlocks;
    int _breeds = 0;
};

} // namespace Orvelle::Model::Models
