// What a task counts. Stored as its number; there is no 0 and no 13.
#pragma once

namespace Orvelle::Model::Definitions::Tasks
{

// Numbers the kinds of progress a task can count, and lets a raw int be checked against those
// numbers; the explicit values keep stored numbers stable when entries are added or reordered.
enum class TaskType : int
{
    BuyAnimal = 1,
    MergeAnimal = 2,
    TakeCollector = 3,
    GetAnimal = 4,
    BuyTerritory = 5,
    CollectMoney = 6,
    ImproveFair = 7,
    ImproveGrass = 8,
    ImproveWater = 9,
    SaveProgress = 10,
    HandCollect = 11,
    CreateClan = 12,
    AnimalOnFarm = 14,
    SpendDiamonds = 15,
    AddEmail = 16,
    ImproveRepository = 17,
    TakeDiamondsAnimal = 18,
    CollectDiamondsFromAnimal = 19,
    SellResource = 20,
    TakeFeedBoost = 21,
    TakeHerdBoost = 22,
    ImproveCollector = 23,
    ImproveFactory = 24,
    GetAnimalFromHerd = 25,
    SaveMilk = 26,
    ImproveAllTerritory = 27,
    ExchangeDiamonds = 28,
};

// The bounds are written by hand and must follow the enum: an added entry 29 would be rejected
// until the upper limit moves.
constexpr bool IsValidTaskType(int value)
{
    return value >= 1 && value <= 28 && value != 13;
}

} // namespace Orvelle::Model::Definitions::Tasks
