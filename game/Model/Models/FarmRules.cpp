/*
 * Settles a harvest, a merge and the release of a dragged animal, and returns any tasks for the
 * caller to report. Only HarvestByHand writes to the models; the rest compute an answer from their
 * arguments. MergeOf tests nothing itself, so CanMerge has to be asked first.
 */
#include "game/Model/Models/FarmRules.h"

#include "game/Model/Data/AnimalData.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"

namespace Orvelle::Model::Models
{

using Definitions::Tasks::TaskType;

namespace
{
bool IsFarm(FarmType farm)
{
    return farm == FarmType::Sheep || farm == FarmType::Chicken || farm == FarmType::Cow;
}
} // namespace

FarmRules::Harvest FarmRules::HarvestByHand(FarmModel* farm, UserModel* user, Data::AnimalData& animal)
{
    Harvest result;
    if (animal.Type() >= 1)
    {
        result.tasks.push_back({TaskType::HandCollect, 0, 1, -1});
        if (farm)
        {
            // With no row for the breed the price stays 0: nothing is paid, yet the task is still
            // reported.
            const auto* breed =
                IsFarm(farm->Type) ? Definitions::DefsFacade::I().Animal(farm->Type, animal.Type()) : nullptr;
            const uint64_t price =
                breed && breed->ResourcePrice > 0 ? static_cast<uint64_t>(breed->ResourcePrice) : 0;
            // Tested before the cast, as a negative multiplier would become a huge unsigned one.
            const uint64_t boost = farm->FeedBoostMultiply.Value() > 0
                                       ? static_cast<uint64_t>(farm->FeedBoostMultiply.Value())
                                       : 1;
            result.money = price * boost;
            farm->IncrementMoney(result.money, SoftIncomePlace::hand_collect);
        }
    }
    else
    {
        result.tasks.push_back({TaskType::CollectDiamondsFromAnimal, 0, 1, -1});
        result.diamonds = 1;
        if (user)
            user->IncrementDiamonds(result.diamonds, HardIncomePlace::diamond_animal);
        // Counted even when there is no user to pay.
        result.animalLeaves = animal.IncrementAndCheckDiamonds();
    }
    animal.Volume.SetValue(0);
    return result;
}

bool FarmRules::CanMerge(const FarmModel* farm, int breed, int otherBreed)
{
    // At fair 4 two of breed 4 merge, two of breed 5 do not.
    return breed == otherBreed && breed <= (farm ? farm->Fair.Value() : 0);
}

FarmRules::Merge FarmRules::MergeOf(int breed)
{
    Merge result;
    result.merges = true;
    result.breed = breed + 1;
    result.tasks.push_back({TaskType::MergeAnimal, result.breed, 1, -1});
    return result;
}

FarmRules::Drop FarmRules::DropOn(const FarmModel* farm, std::optional<Data::TerritoriesType> cell)
{
    Drop result;
    // tryMerge stays true even when this asks to expel.
    result.askToExpel =
        (!cell || *cell == Data::TerritoriesType::Closed) && farm && farm->TutorialCompleted();
    return result;
}

} // namespace Orvelle::Model::Models
