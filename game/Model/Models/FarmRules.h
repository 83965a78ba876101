// The field's rules as single operations on a farm: a harvest by hand, a merge of two animals and the drop
// of a dragged animal. Each changes the models and answers what happened (money or diamonds earned, an
// animal leaving, tasks to report); the field's components only play the effects.
#pragma once

#include "game/Model/Data/TerritoriesType.h"
#include "game/Model/Definitions/Tasks/TaskType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvelle::Model::Data
{
class AnimalData;
} // namespace Orvelle::Model::Data

namespace Orvelle::Model::Models
{

class FarmModel;
class UserModel;

class FarmRules
{
public:
    // One report for the chapter's task check, as its TryDoneTask takes it.
    struct TaskReport
    {
        Definitions::Tasks::TaskType type{};
        int state = 0;
        int count = 0;
        int currentProgress = -1;

        friend bool operator==(const TaskReport&, const TaskReport&) = default;
    };

    struct Harvest
    {
        uint64_t money = 0;        // paid to the farm: the breed's produce price times the feed boost
        int diamonds = 0;          // paid to the player by the cave's diamond animal
        bool animalLeaves = false; // the diamond animal gave its third harvest
        std::vector<TaskReport> tasks;
    };

    struct Merge
    {
        bool merges = false;
        int breed = 0; // the breed of the animal the two become
        std::vector<TaskReport> tasks;
    };

    struct Drop
    {
        bool askToExpel = false; // off the field or on a closed cell, once the farm's first tutorial is done
        bool tryMerge = true;    // then the animal looks for a partner where it landed
    };

    // A ready animal harvested by hand: a breed of 1 or more pays its price times the boost (a multiplier of
    // zero or less counts as none) to the farm; the diamond animal (breed 0) pays one diamond and leaves
    // after its third. The gauge goes back to 0 either way. The farm or the user may be missing: then
    // nothing is paid to it.
    static Harvest HarvestByHand(FarmModel* farm, UserModel* user, Data::AnimalData& animal);

    // Whether two animals merge: the same breed, at most the farm's fair.
    static bool CanMerge(const FarmModel* farm, int breed, int otherBreed);
    // Two animals of a breed become one of the next breed.
    static Merge MergeOf(int breed);

    // What a dragged animal's release means when it is not in a merging pen.
    static Drop DropOn(const FarmModel* farm, std::optional<Data::TerritoriesType> cell);
};

} // namespace Orvelle::Model::Models
