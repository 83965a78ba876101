/*
 * Carries out the deals made on the field: closed cells, a use for bought land, improvements and
 * changes of use, fair and collector levels, skipped countdowns and repository sales. A purchase
 * first refuses a stale or repeated request, then a locked one, then pays through SpendMoney or
 * SpendDiamonds, and only after that writes to the cell or the farm. Prices come from the chapter
 * table, some from the row of the farm's chapter and others from the row of the level being
 * improved. A closed cell takes two orders, BuyTerritory and then SetTerritory, each with its own
 * countdown.
 */
#include "game/Model/Models/FieldPurchases.h"

#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Model::Models
{

using Data::TerritoriesType;
using Data::TerritoryData;
using Definitions::Tasks::TaskType;

namespace
{

// The uses that can be set, improved and changed into one another. Closed and NotPurchased are
// stages a cell passes on its way to one of them.
bool Improvable(TerritoriesType type)
{
    return type == TerritoriesType::Grass || type == TerritoriesType::Water ||
           type == TerritoriesType::Repository;
}

} // namespace

FieldPurchases::FieldPurchases(FarmModel& farm, UserModel& user,
                               const std::vector<Definitions::Settings::FarmPartSettings>& parts,
                               const std::vector<Definitions::Settings::TerritoryUnlockSettings>& unlocks,
                               int breeds)
    : _farm(farm), _user(user), _parts(parts), _unlocks(unlocks), _breeds(breeds)
{
}

FieldPurchases FieldPurchases::For(FarmModel& farm, UserModel& user)
{
    const auto& defs = Definitions::DefsFacade::I();
    // The breed count is taken from the sheep list for each farm type; FairState derives the top
    // fair level from it.
    return FieldPurchases(farm, user, defs.FarmParts(farm.Type), defs.FarmUnlocks(farm.Type),
                          static_cast<int>(defs.AnimalsSettings().SheepFarm.size()));
}

uint64_t FieldPurchases::Scaled(uint64_t price, float factor)
{
    // Price 5 at a factor of 0.5 gives 2.5 and so 2, while 7 gives 3.5 and so 4. A float holds 24
    // significant bits, so a price above 16,777,216 may already be rounded before the factor
    // applies; computing in double could change such prices.
    const float scaled = static_cast<float>(price) * factor;
    // nearbyint follows the default rounding mode: to the nearest, ties to even.
    const float rounded = std::nearbyint(scaled);
    return rounded <= 0 ? 0 : static_cast<uint64_t>(rounded);
}

int FieldPurchases::SkipPrice(int seconds)
{
    // Only whole minutes count: 119 seconds are charged as one minute. Under a minute the product
    // is 0, and the outer max lifts it to 1, so a skip is never free.
    return std::max(std::min((seconds / 60) * SkipPricePerMinute, SkipMaxPrice), 1);
}

const Definitions::Settings::FarmPartSettings* FieldPurchases::Chapter(int n) const
{
    // Chapters count from 1 and the table from 0. An unopened farm (Part 0) and a chapter past the
    // end both give nullptr, which the price methods turn into 0.
    if (n < 1 || n > static_cast<int>(_parts.size()))
        return nullptr;
    return &_parts[static_cast<size_t>(n - 1)];
}

const Definitions::Settings::TerritorySettings* FieldPurchases::Territory(int n) const
{
    const auto* row = Chapter(n);
    return row ? &row->Territory : nullptr;
}

PurchaseOutcome FieldPurchases::SpendMoney(uint64_t price, SoftOutcomePlace place, PurchaseResult& result)
{
    // The test has to precede DecrementMoney, which would empty a farm that is short and report
    // nothing. A price of 0 passes as Done without booking any spending.
    if (!_farm.CheckEnoughMoney(price))
        return PurchaseOutcome::NotEnoughMoney;
    if (price > 0)
        _farm.DecrementMoney(price, place);
    result.moneySpent = price;
    return PurchaseOutcome::Done;
}

PurchaseOutcome FieldPurchases::SpendDiamonds(int price, HardOutcomePlace place, PurchaseResult& result)
{
    if (!_user.CheckEnoughtDiamonds(price))
        return PurchaseOutcome::NotEnoughDiamonds;
    // Diamonds spent also count towards a task, with the price as the amount; a free purchase
    // reports none.
    if (price > 0)
    {
        _user.DecrementDiamonds(price, place);
        result.tasks.push_back({TaskType::SpendDiamonds, 0, price, -1});
    }
    result.diamondsSpent = price;
    return PurchaseOutcome::Done;
}

// --- Forests ---

int FieldPurchases::UnlockPart(const TerritoryData& cell) const
{
    const auto* entry = Definitions::Settings::UnlockTerritoriesSettings::Find(_unlocks, cell.Position());
    return entry ? entry->PartUnlock : 0;
}

bool FieldPurchases::Unlocked(const TerritoryData& cell) const
{
    const auto* entry = Definitions::Settings::UnlockTerritoriesSettings::Find(_unlocks, cell.Position());
    // A cell absent from the unlock table is never unlocked, although UnlockPart answers 0 for it.
    // Decide by this method, not by comparing UnlockPart with the chapter.
    return entry && _farm.Part.Value() >= entry->PartUnlock;
}

uint64_t FieldPurchases::BuyPrice() const
{
    const auto* row = Territory(_farm.Part.Value());
    return row ? Scaled(row->ImproveTerritoryPrice, BuyFactor) : 0;
}

PurchaseResult FieldPurchases::BuyTerritory(TerritoryData& cell, Payment payment)
{
    PurchaseResult result;
    // The order below leaves the type at Closed, so the type alone could not tell a cell already
    // ordered from one still for sale.
    if (cell.Type() != TerritoriesType::Closed || cell.Bought())
        return {PurchaseOutcome::Repeated};
    if (!Unlocked(cell))
        return {PurchaseOutcome::Locked};
    // Any other payment skips the charge and the interstitial, but places the same order.
    if (payment == Payment::Price)
    {
        result.outcome = SpendMoney(BuyPrice(), SoftOutcomePlace::buy_territory, result);
        if (!result.Done())
            return result;
        result.interstitial = "ad_interstitial_buy_territory";
    }
    cell.SetBoughtType(TerritoriesType::NotPurchased);
    // The countdown is added to the cell, and the task is reported when the order is placed, not
    // when the countdown ends.
    if (const auto* row = Territory(_farm.Part.Value()))
        cell.IncrementCooldown(row->Cooldown);
    result.tasks.push_back({TaskType::BuyTerritory, static_cast<int>(TerritoriesType::NotPurchased), 1, -1});
    return result;
}

// --- Bought land ---

TerritoriesType FieldPurchases::PlannedUse(const TerritoryData& cell) const
{
    const auto* entry = Definitions::Settings::UnlockTerritoriesSettings::Find(_unlocks, cell.Position());
    return entry ? entry->Type : TerritoriesType::Closed;
}

bool FieldPurchases::FreeSetUp() const
{
    // On the sheep farm both set-up prices are 0 until Tutorial reaches 100, so a player without
    // money or diamonds can still follow the tutorial.
    return _farm.Type == FarmType::Sheep && !_farm.TutorialCompleted();
}

uint64_t FieldPurchases::SetMoneyPrice() const
{
    const auto* row = Territory(_farm.Part.Value());
    // The condition covers both tests: a free set-up or a missing row gives 0.
    return FreeSetUp() || !row ? 0 : Scaled(row->ImproveTerritoryPrice, SetFactor);
}

int FieldPurchases::SetDiamondPrice() const
{
    const auto* row = Territory(_farm.Part.Value());
    return FreeSetUp() || !row ? 0 : row->ImproveRepositoryPrice;
}

PurchaseResult FieldPurchases::SetTerritory(TerritoryData& cell, TerritoriesType use, Payment payment)
{
    PurchaseResult result;
    if (!Improvable(use))
        return {PurchaseOutcome::Locked};
    // Land that already has its use ordered keeps it.
    if (cell.Type() != TerritoriesType::NotPurchased || cell.BoughtType() != TerritoriesType::NotPurchased)
        return {PurchaseOutcome::Repeated};
    if (payment == Payment::Price)
    {
        // A repository is paid for in diamonds, a pasture or pond in money. ImproveTerritory and
        // ChangeTerritory split the currencies the same way.
        result.outcome = use == TerritoriesType::Repository
                             ? SpendDiamonds(SetDiamondPrice(), HardOutcomePlace::storage, result)
                             : SpendMoney(SetMoneyPrice(), SoftOutcomePlace::set_territory, result);
        if (!result.Done())
            return result;
        if (_farm.Type == FarmType::Sheep)
        {
            // The tutorial moves on only when the use matches the step it waits for: Grass at 20,
            // Water at 30, Repository at 80. This sits inside the priced branch, so a set-up with
            // another payment leaves result.tutorial at its default.
            const int step = _farm.Tutorial.Value();
            if (use == TerritoriesType::Grass && step == 20)
                result.tutorial = TutorialStep::Step20;
            else if ((use == TerritoriesType::Water && step == 30) ||
                     (use == TerritoriesType::Repository && step == 80))
                result.tutorial = TutorialStep::CurrentStep;
        }
    }
    cell.SetBoughtType(use);
    const auto* row = Territory(_farm.Part.Value());
    // Integer division: a row cooldown of 600 adds 150 seconds, while one of 3 gives 0 and takes
    // the immediate path, as does a missing row.
    const int quarter = row ? row->Cooldown / 4 : 0;
    // A countdown of -1 completes the cell at once.
    if (quarter == 0)
        cell.Cooldown.SetValue(cell.Cooldown.Value() - 1);
    else
        cell.IncrementCooldown(quarter);
    result.interstitial = "ad_interstitial_install_territory";
    return result;
}

// --- Pastures, ponds, repositories ---

LevelState FieldPurchases::ImproveState(const TerritoryData& cell) const
{
    // Tested before the chapter lock, so a cell at the last level is shown as finished rather than
    // locked.
    if (cell.Level.Value() >= Chapters())
        return LevelState::Max;
    return cell.CheckImprove(_farm.Part.Value()) ? LevelState::Improvable : LevelState::Locked;
}

uint64_t FieldPurchases::ImproveMoneyPrice(const TerritoryData& cell) const
{
    // The row is that of the cell's own level: a level 2 cell costs the price of row 2 even when
    // the farm is in chapter 5.
    const auto* row = Territory(cell.Level.Value());
    return row ? row->ImproveTerritoryPrice : 0;
}

int FieldPurchases::ImproveDiamondPrice(const TerritoryData& cell) const
{
    const auto* row = Territory(cell.Level.Value());
    return row ? row->ImproveRepositoryPrice : 0;
}

PurchaseResult FieldPurchases::ImproveTerritory(TerritoryData& cell, int level, Payment payment)
{
    PurchaseResult result;
    // level is the one the caller offered. If the cell has moved on to 3, a request made for 2
    // ends here and is not charged at the next level's price.
    if (!Improvable(cell.Type()) || cell.Level.Value() != level)
        return {PurchaseOutcome::Repeated};
    if (ImproveState(cell) != LevelState::Improvable)
        return {PurchaseOutcome::Locked};
    if (payment == Payment::Price)
    {
        result.outcome =
            cell.Type() == TerritoriesType::Repository
                ? SpendDiamonds(ImproveDiamondPrice(cell), HardOutcomePlace::storage, result)
                : SpendMoney(ImproveMoneyPrice(cell), SoftOutcomePlace::improve_territory, result);
        if (!result.Done())
            return result;
    }
    // Must follow the payment, since both improvement prices are read from the cell's current
    // level.
    cell.ImproveLevel();
    result.improveAllTerritories = true;
    result.interstitial = "ad_interstitial_improve";
    return result;
}

uint64_t FieldPurchases::ChangeMoneyPrice() const
{
    // Changing a use costs the full price of the current chapter's row; SetMoneyPrice scales the
    // same figure by SetFactor.
    const auto* row = Territory(_farm.Part.Value());
    return row ? row->ImproveTerritoryPrice : 0;
}

int FieldPurchases::ChangeDiamondPrice() const
{
    const auto* row = Territory(_farm.Part.Value());
    return row ? row->ImproveRepositoryPrice : 0;
}

bool FieldPurchases::CanChange(const TerritoryData& cell, TerritoriesType use)
{
    if (!Improvable(cell.Type()) || !Improvable(use) || cell.Type() == use)
        return false;
    // The cell at (2, 1) cannot be changed into a repository; its change between Grass and Water
    // stays possible.
    return !(use == TerritoriesType::Repository && cell.Position().X == 2 && cell.Position().Y == 1);
}

PurchaseResult FieldPurchases::ChangeTerritory(TerritoryData& cell, TerritoriesType use)
{
    PurchaseResult result;
    if (!CanChange(cell, use))
        return {PurchaseOutcome::Repeated};
    result.outcome = use == TerritoriesType::Repository
                         ? SpendDiamonds(ChangeDiamondPrice(), HardOutcomePlace::storage, result)
                         : SpendMoney(ChangeMoneyPrice(), SoftOutcomePlace::change_territory, result);
    if (!result.Done())
        return result;
    // A repository's stored money is paid out before its type is replaced, since this test reads
    // the old type. It comes after the charge, so the stored money cannot help to pay for the
    // change.
    if (cell.Type() == TerritoriesType::Repository && cell.Money.Value() > 0)
    {
        result.moneyEarned = static_cast<uint64_t>(cell.Money.Value());
        _farm.IncrementMoney(result.moneyEarned, SoftIncomePlace::sell_resource);
        cell.Money.SetValue(0);
    }
    result.tasks.push_back({TaskType::BuyTerritory, static_cast<int>(use), 1, -1});
    // Bought type and type are set together, so the change takes effect at once and Pending finds
    // no order to wait for.
    cell.SetBoughtType(use);
    cell.SetType(use);
    return result;
}

// --- The fair and the collectors ---

LevelState FieldPurchases::FairState() const
{
    const int fair = _farm.Fair.Value();
    // Animals merge up to the breed equal to the fair level and become the next one. With 20
    // breeds, fair 19 already lets two of breed 19 become breed 20, so a higher level would add
    // nothing.
    if (fair >= _breeds - 1)
        return LevelState::Max;
    const auto* row = Territory(_farm.Part.Value());
    return row && fair < row->MaxFairLevel ? LevelState::Improvable : LevelState::Locked;
}

uint64_t FieldPurchases::FairPrice() const
{
    // The F-th non-zero fair price in chapter order.
    const int fair = _farm.Fair.Value();
    // The zero test comes first, so rows without a price are not counted. With prices 0, 100, 0,
    // 250, fair 1 costs 100 and fair 2 costs 250; fair 0, or a level beyond the last priced row,
    // gives 0.
    int seen = 0;
    for (const auto& row : _parts)
        if (row.Territory.ImproveFairPrice != 0 && ++seen == fair)
            return row.Territory.ImproveFairPrice;
    return 0;
}

int FieldPurchases::FairUnlockPart() const
{
    const int fair = _farm.Fair.Value();
    // The first chapter that allows more than the present level: with limits 2, 2, 4 and fair 2
    // the answer is 3. When no chapter allows more, it is 1.
    for (size_t i = 0; i < _parts.size(); ++i)
        if (_parts[i].Territory.MaxFairLevel > fair)
            return static_cast<int>(i) + 1;
    return 1;
}

PurchaseResult FieldPurchases::ImproveFair(int fair)
{
    PurchaseResult result;
    // The first purchase raises the level, so a second tap still carrying the old one is refused.
    if (_farm.Fair.Value() != fair)
        return {PurchaseOutcome::Repeated};
    if (FairState() != LevelState::Improvable)
        return {PurchaseOutcome::Locked};
    result.outcome = SpendMoney(FairPrice(), SoftOutcomePlace::improve_fair, result);
    if (!result.Done())
        return result;
    _farm.IncrementFairLevel(1);
    // Read after the increment, so the task receives the level reached.
    result.tasks.push_back({TaskType::ImproveFair, _farm.Fair.Value(), 1, -1});
    result.interstitial = "ad_interstitial_improve";
    return result;
}

LevelState FieldPurchases::CollectorState() const
{
    const int level = _farm.CollectorLevel.Value();
    if (level >= Chapters())
        return LevelState::Max;
    // The collector may catch up with the chapter but not pass it: in chapter 3 it can be raised
    // to level 3.
    return level < _farm.Part.Value() ? LevelState::Improvable : LevelState::Locked;
}

uint64_t FieldPurchases::CollectorPrice() const
{
    // Priced by the row of the level to be reached, unlike a cell, which pays by the row it is on.
    // The first improvement from level 0 uses row 1.
    const auto* next = Chapter(_farm.CollectorLevel.Value() + 1);
    return next ? next->Collector.ImprovePrice : 0;
}

PurchaseResult FieldPurchases::ImproveCollector(int level)
{
    PurchaseResult result;
    if (_farm.CollectorLevel.Value() != level)
        return {PurchaseOutcome::Repeated};
    if (CollectorState() != LevelState::Improvable)
        return {PurchaseOutcome::Locked};
    result.outcome = SpendMoney(CollectorPrice(), SoftOutcomePlace::improve_collector, result);
    if (!result.Done())
        return result;
    _farm.IncrementCollectorLevel(1);
    result.tasks.push_back({TaskType::ImproveCollector, _farm.CollectorLevel.Value(), 1, -1});
    result.interstitial = "ad_interstitial_improve";
    return result;
}

// --- Countdowns ---

bool FieldPurchases::Pending(const TerritoryData& cell)
{
    // An order is pending while the use bought differs from the present one and time is left. At 0
    // there is nothing to skip, so a late tap costs no diamonds.
    return cell.Bought() && cell.Type() != cell.BoughtType() && cell.Cooldown.Value() > 0;
}

PurchaseResult FieldPurchases::SkipCooldown(TerritoryData& cell)
{
    PurchaseResult result;
    if (!Pending(cell))
        return {PurchaseOutcome::Repeated};
    // The price depends on the seconds left, so it has to be taken before the countdown is
    // cleared.
    result.outcome = SpendDiamonds(SkipPrice(cell.Cooldown.Value()), HardOutcomePlace::cooldown, result);
    if (!result.Done())
        return result;
    cell.Cooldown.SetValue(0);
    return result;
}

PurchaseResult FieldPurchases::SkipMinutes(TerritoryData& cell, bool* completed)
{
    if (!Pending(cell))
        return {PurchaseOutcome::Repeated};
    cell.DecrementCooldown(AdvertisementSkipSeconds);
    // Written only when minutes were really skipped; after a refusal the caller's variable keeps
    // its earlier value.
    if (completed)
        *completed = cell.Cooldown.Value() <= 0;
    return {};
}

// --- Repositories ---

int FieldPurchases::Capacity(const TerritoryData& cell) const
{
    const auto* row = Territory(cell.Level.Value());
    return row ? row->MaxRepositoryVolume : 0;
}

bool FieldPurchases::OffersMultipliedSale(const TerritoryData& cell, bool advertisementReady,
                                          int sheepPart) const
{
    // In whole percent, so that 15 of 100 counts as 15 % (0.15 has no exact binary value).
    const long long full = static_cast<long long>(cell.Volume.Value()) * 100;
    // With a threshold of 15 percent and a capacity of 200, a volume of 30 gives 3000 against 3000
    // and is enough. The sheep chapter has to be beyond MultiplySheepPart; being equal to it does
    // not count.
    return advertisementReady && full >= static_cast<long long>(Capacity(cell)) * MultiplyFullPercent &&
           sheepPart > MultiplySheepPart;
}

PurchaseResult FieldPurchases::SellRepository(TerritoryData& cell, int multiplier)
{
    PurchaseResult result;
    if (cell.Type() != TerritoriesType::Repository)
        return {PurchaseOutcome::Repeated};
    // Emptiness is judged by the money held, not by the volume.
    if (cell.Money.Value() <= 0)
        return {PurchaseOutcome::Empty};
    // The volume goes into the task before it is cleared below.
    result.tasks.push_back({TaskType::SellResource, 0, cell.Volume.Value(), -1});
    // A multiplier below 1 counts as 1, which also keeps a negative one out of the unsigned cast:
    // 40 held pays 120 at 3 and 40 at 0.
    result.moneyEarned =
        static_cast<uint64_t>(cell.Money.Value()) * static_cast<uint64_t>(std::max(multiplier, 1));
    _farm.IncrementMoney(result.moneyEarned, SoftIncomePlace::sell_resource);
    cell.Volume.SetValue(0);
    cell.Money.SetValue(0);
    return result;
}

} // namespace Orvelle::Model::Models
