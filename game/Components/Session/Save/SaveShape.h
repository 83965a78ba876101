// Each save record's members, listed once in the order every stored form holds them: the JSON the server
// keeps and the local save file walk the same list to write and to read, so a member added here is written
// and read back alike in both. `Members(v, record)` calls, for each member, `v.Field(name, member)` or, for
// an enumeration, `v.Enum(name, type, last, member)`; the record is const when writing. `Type` is the name
// the save file gives the record and `ValueType` whether the file keeps it inline in its owner.
#pragma once

#include "game/Components/Session/Save/SaveSession.h"

namespace Orvelle::Components::Session
{

// The names the save file gives the game's types.
namespace SaveTypeNames
{
// These strings are part of the stored format, not labels for people: changing one changes what is
// written and what an existing file is compared with or read as.
inline constexpr const char* SessionType = "Orvelle.Components.Session.SaveSession";
// The names do not follow the C++ namespaces. SaveTerritoryData, for example, lives in
// Orvelle::Components::Session but is stored under Orvelle.Model.Data, so moving or renaming a C++
// type must leave its string alone.
inline constexpr const char* FarmType = "Orvelle.Model.Models.SaveFarmModelData";
inline constexpr const char* UserType = "Orvelle.Model.Models.SaveUserData";
inline constexpr const char* TutorialType = "Orvelle.Model.Models.AdditionalTutorial";
inline constexpr const char* TaskType = "Orvelle.Model.Definitions.Tasks.SaveTaskData";
inline constexpr const char* AnimalType = "Orvelle.Model.Data.SaveAnimalData";
inline constexpr const char* TerritoryType = "Orvelle.Model.Data.SaveTerritoryData";
inline constexpr const char* ResourceType = "Orvelle.Model.Data.SaveResourceData";
inline constexpr const char* PositionType = "Orvelle.Model.Data.TerritoryPosition";
// Names for enumerations, passed to `v.Enum` along with the member; they are not the Type of any
// SaveShape.
inline constexpr const char* FarmTypeEnum = "Orvelle.Model.FarmType";
inline constexpr const char* TerritoriesTypeEnum = "Orvelle.Model.Data.TerritoriesType";
} // namespace SaveTypeNames

// Declared without a body on purpose of the language rule: a record that has no specialisation
// below fails to compile when its shape is used, instead of being stored empty.
template <class Record> struct SaveShape;

// Only what the player changes about a task is listed; Id is the link by which the rest is found
// in the definitions.
template <> struct SaveShape<SaveTaskData>
{
    static constexpr const char* Type = SaveTypeNames::TaskType;
    static constexpr bool ValueType = true;
    // R is deduced as the const record when writing and the plain one when reading, so one body
    // serves both directions. V is the visitor and is taken by reference, so it can carry its
    // state from one member to the next.
    template <class V, class R> static void Members(V& v, R& task)
    {
        v.Field("Id", task.Id);
        v.Field("Progress", task.Progress);
        v.Field("AwardTaken", task.AwardTaken);
        v.Field("Done", task.Done);
    }
};

template <> struct SaveShape<SaveAnimalData>
{
    static constexpr const char* Type = SaveTypeNames::AnimalType;
    // An animal is not kept inline in the farm's list, unlike a task, whose ValueType is true.
    static constexpr bool ValueType = false;
    template <class V, class R> static void Members(V& v, R& animal)
    {
        v.Field("Id", animal.Id);
        v.Field("Type", animal.Type);
        v.Field("Diamond", animal.Diamond);
        v.Field("Volume", animal.Volume);
    }
};

template <> struct SaveShape<SaveResourceData>
{
    static constexpr const char* Type = SaveTypeNames::ResourceType;
    static constexpr bool ValueType = true;
    template <class V, class R> static void Members(V& v, R& resource)
    {
        // The Id is stored and read back into the record, but ToModel leaves it there and builds
        // the piece from X, Y and Type alone.
        v.Field("Id", resource.Id);
        v.Field("X", resource.X);
        v.Field("Y", resource.Y);
        v.Field("Type", resource.Type);
    }
};

// The shape is attached to the game's own position type, with no save record in between. A change
// to the members of TerritoryPosition therefore reaches the save format directly.
template <> struct SaveShape<Model::Data::TerritoryPosition>
{
    static constexpr const char* Type = SaveTypeNames::PositionType;
    static constexpr bool ValueType = true;
    template <class V, class R> static void Members(V& v, R& position)
    {
        v.Field("X", position.X);
        v.Field("Y", position.Y);
    }
};

template <> struct SaveShape<SaveTerritoryData>
{
    static constexpr const char* Type = SaveTypeNames::TerritoryType;
    static constexpr bool ValueType = false;
    template <class V, class R> static void Members(V& v, R& territory)
    {
        // Position is a record itself: a visitor has to go on to SaveShape<TerritoryPosition>,
        // where ValueType true puts X and Y inline in the territory.
        v.Field("Position", territory.Position);
        // Type and BoughtType share one enumeration, so the name and the `last` value of 8 must be
        // the same on both lines and change together.
        v.Enum("Type", SaveTypeNames::TerritoriesTypeEnum, 8, territory.Type);
        v.Enum("BoughtType", SaveTypeNames::TerritoriesTypeEnum, 8, territory.BoughtType);
        v.Field("Bought", territory.Bought);
        v.Field("Volume", territory.Volume);
        v.Field("Money", territory.Money);
        v.Field("Cooldown", territory.Cooldown);
        v.Field("Level", territory.Level);
        // A list of records: each piece is described by SaveShape<SaveResourceData>, in the order
        // the territory holds them.
        v.Field("Resources", territory.Resources);
    }
};

template <> struct SaveShape<SaveFarmModelData>
{
    static constexpr const char* Type = SaveTypeNames::FarmType;
    static constexpr bool ValueType = false;
    template <class V, class R> static void Members(V& v, R& farm)
    {
        // The `last` value of 2 belongs to FarmType and appears again for ActiveFarm in the
        // session's shape; a change to the enumeration has to reach both.
        v.Enum("Type", SaveTypeNames::FarmTypeEnum, 2, farm.Type);
        v.Field("Money", farm.Money);
        v.Field("Part", farm.Part);
        v.Field("Fair", farm.Fair);
        v.Field("Collector", farm.Collector);
        v.Field("CollectorLevel", farm.CollectorLevel);
        v.Field("DiamondAnimalTime", farm.DiamondAnimalTime);
        v.Field("DiamondAnimalAd", farm.DiamondAnimalAd);
        v.Field("TakenPartAward", farm.TakenPartAward);
        v.Field("DoubleCollectorTaken", farm.DoubleCollectorTaken);
        // Stored with the other flags, though ToModel does not hand it to the farm, which starts
        // with it true after each load.
        v.Field("FeedBoostAd", farm.FeedBoostAd);
        v.Field("FeedBoostMultiply", farm.FeedBoostMultiply);
        v.Field("Tutorial", farm.Tutorial);
        // The three lists stand at the end of the farm. Tasks are inline values, while animals and
        // territories are not, as their shapes state.
        v.Field("PartTasks", farm.PartTasks);
        v.Field("Animals", farm.Animals);
        v.Field("Territories", farm.Territories);
    }
};

// Like the position, this is a model type stored as it is: UserModel and SaveUserData both hold it
// and copy it whole.
template <> struct SaveShape<Model::Models::AdditionalTutorial>
{
    static constexpr const char* Type = SaveTypeNames::TutorialType;
    static constexpr bool ValueType = true;
    template <class V, class R> static void Members(V& v, R& tutorials)
    {
        v.Field("Balance", tutorials.Balance);
        v.Field("Cave", tutorials.Cave);
        v.Field("Boost", tutorials.Boost);
        v.Field("Collector", tutorials.Collector);
    }
};

// The order matches the declaration in SaveUserData. A member missing here would be copied from
// the model but never reach a stored form, and would read back as its default.
template <> struct SaveShape<SaveUserData>
{
    static constexpr const char* Type = SaveTypeNames::UserType;
    static constexpr bool ValueType = true;
    template <class V, class R> static void Members(V& v, R& user)
    {
        v.Field("Id", user.Id);
        v.Field("Test", user.Test);
        v.Field("Diamonds", user.Diamonds);
        v.Field("Hash", user.Hash);
        v.Field("TakeFreeDiamondTime", user.TakeFreeDiamondTime);
        v.Field("Build", user.Build);
        v.Field("Counter", user.Counter);
        v.Field("Tutorials", user.Tutorials);
        v.Field("TakenFreeDiamonds", user.TakenFreeDiamonds);
        v.Field("Starterpack", user.Starterpack);
        v.Field("TakenDailyAward", user.TakenDailyAward);
        v.Field("CurrentDay", user.CurrentDay);
        v.Field("Newbie", user.Newbie);
    }
};

// The root of the walk: from here a visitor reaches every other shape in this header. The farms
// are separate objects, while User is kept inline because its ValueType is true.
template <> struct SaveShape<SaveSession>
{
    static constexpr const char* Type = SaveTypeNames::SessionType;
    static constexpr bool ValueType = false;
    template <class V, class R> static void Members(V& v, R& session)
    {
        v.Enum("ActiveFarm", SaveTypeNames::FarmTypeEnum, 2, session.ActiveFarm);
        v.Field("SheepFarm", session.SheepFarm);
        v.Field("ChickenFarm", session.ChickenFarm);
        v.Field("CowFarm", session.CowFarm);
        // Holds a time only in the local file; ToRecord leaves it 0.
        v.Field("SaveTime", session.SaveTime);
        v.Field("User", session.User);
    }
};

} // namespace Orvelle::Components::Session
