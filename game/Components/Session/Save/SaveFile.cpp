// Mapping between the save records and the binary object graph.
#include "game/Components/Session/Save/SaveFile.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "game/Components/Session/Save/BinaryFormat/NrbfReader.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfWriter.h"

namespace Orvelle::Components::Session
{

namespace
{

using namespace BinaryFormat;

constexpr const char* SessionType = "Orvelle.Components.Session.SaveSession";
constexpr const char* FarmType = "Orvelle.Model.Models.SaveFarmModelData";
constexpr const char* UserType = "Orvelle.Model.Models.SaveUserData";
constexpr const char* TutorialType = "Orvelle.Model.Models.AdditionalTutorial";
constexpr const char* TaskType = "Orvelle.Model.Definitions.Tasks.SaveTaskData";
constexpr const char* AnimalType = "Orvelle.Model.Data.SaveAnimalData";
constexpr const char* TerritoryType = "Orvelle.Model.Data.SaveTerritoryData";
constexpr const char* ResourceType = "Orvelle.Model.Data.SaveResourceData";
constexpr const char* PositionType = "Orvelle.Model.Data.TerritoryPosition";
constexpr const char* FarmTypeEnum = "Orvelle.Model.FarmType";
constexpr const char* TerritoriesTypeEnum = "Orvelle.Model.Data.TerritoriesType";
constexpr const char* EnumMember = "value__";

using ObjectPtr = std::shared_ptr<NrbfObject>;

// Builds the graph: value records inline, object records and arrays as objects of their own.
class Builder
{
public:
    explicit Builder(std::string library) : _library(std::move(library)) {}

    ObjectPtr Session(const SaveSession& session)
    {
        auto object = Make(SessionType, false);
        Enum(*object, "ActiveFarm", FarmTypeEnum, static_cast<int>(session.ActiveFarm));
        object->Add("SheepFarm", Class(FarmType), Farm(session.SheepFarm));
        object->Add("ChickenFarm", Class(FarmType), Farm(session.ChickenFarm));
        object->Add("CowFarm", Class(FarmType), Farm(session.CowFarm));
        Int(*object, "SaveTime", session.SaveTime);
        object->Add("User", Class(UserType), User(session.User));
        return object;
    }

private:
    std::string _library;

    ObjectPtr Make(const char* type, bool valueType)
    {
        return std::make_shared<NrbfObject>(type, _library, valueType);
    }
    NrbfMemberType Class(const std::string& type) const { return NrbfMemberType::UserClass(type, _library); }

    static void Int(NrbfObject& object, const char* name, int value)
    {
        object.Add(name, NrbfMemberType::Of(PrimitiveType::Int32), NrbfPrimitive::FromInt32(value));
    }
    static void Bool(NrbfObject& object, const char* name, bool value)
    {
        object.Add(name, NrbfMemberType::Of(PrimitiveType::Boolean), NrbfPrimitive::FromBool(value));
    }
    static void Float(NrbfObject& object, const char* name, float value)
    {
        object.Add(name, NrbfMemberType::Of(PrimitiveType::Single), NrbfPrimitive::FromSingle(value));
    }
    // The models keep an empty string for a text that was never set; the stream says null.
    static void String(NrbfObject& object, const char* name, const std::string& value)
    {
        object.Add(name, NrbfMemberType::String(),
                   value.empty() ? NrbfValue{} : NrbfValue{std::make_shared<const std::string>(value)});
    }
    void Enum(NrbfObject& object, const char* name, const char* type, int value)
    {
        auto boxed = Make(type, true);
        Int(*boxed, EnumMember, value);
        object.Add(name, Class(type), boxed);
    }
    template <class Record, class Build>
    void Array(NrbfObject& object, const char* name, const char* type, const std::vector<Record>& records,
               Build build)
    {
        auto array = std::make_shared<NrbfArray>(Class(type));
        array->Items.reserve(records.size());
        for (const auto& record : records)
        {
            array->Items.emplace_back(build(record));
        }
        object.Add(name, Class(std::string(type) + "[]"), array);
    }

    ObjectPtr Task(const SaveTaskData& task)
    {
        auto object = Make(TaskType, true);
        String(*object, "Id", task.Id);
        Int(*object, "Progress", task.Progress);
        Bool(*object, "AwardTaken", task.AwardTaken);
        Bool(*object, "Done", task.Done);
        return object;
    }
    ObjectPtr Animal(const SaveAnimalData& animal)
    {
        auto object = Make(AnimalType, false);
        String(*object, "Id", animal.Id);
        Int(*object, "Type", animal.Type);
        Int(*object, "Diamond", animal.Diamond);
        Int(*object, "Volume", animal.Volume);
        return object;
    }
    ObjectPtr Resource(const SaveResourceData& resource)
    {
        auto object = Make(ResourceType, true);
        String(*object, "Id", resource.Id);
        Float(*object, "X", resource.X);
        Float(*object, "Y", resource.Y);
        Int(*object, "Type", resource.Type);
        return object;
    }
    ObjectPtr Territory(const SaveTerritoryData& territory)
    {
        auto object = Make(TerritoryType, false);
        auto position = Make(PositionType, true);
        Int(*position, "X", territory.Position.X);
        Int(*position, "Y", territory.Position.Y);
        object->Add("Position", Class(PositionType), position);
        Enum(*object, "Type", TerritoriesTypeEnum, static_cast<int>(territory.Type));
        Enum(*object, "BoughtType", TerritoriesTypeEnum, static_cast<int>(territory.BoughtType));
        Bool(*object, "Bought", territory.Bought);
        Int(*object, "Volume", territory.Volume);
        Int(*object, "Money", territory.Money);
        Int(*object, "Cooldown", territory.Cooldown);
        Int(*object, "Level", territory.Level);
        Array(*object, "Resources", ResourceType, territory.Resources,
              [this](const SaveResourceData& resource) { return Resource(resource); });
        return object;
    }
    ObjectPtr Farm(const SaveFarmModelData& farm)
    {
        auto object = Make(FarmType, false);
        Enum(*object, "Type", FarmTypeEnum, static_cast<int>(farm.Type));
        object->Add("Money", NrbfMemberType::Of(PrimitiveType::UInt64),
                    NrbfPrimitive::FromUInt64(farm.Money));
        Int(*object, "Part", farm.Part);
        Int(*object, "Fair", farm.Fair);
        Int(*object, "Collector", farm.Collector);
        Int(*object, "CollectorLevel", farm.CollectorLevel);
        Int(*object, "DiamondAnimalTime", farm.DiamondAnimalTime);
        Bool(*object, "DiamondAnimalAd", farm.DiamondAnimalAd);
        Bool(*object, "TakenPartAward", farm.TakenPartAward);
        Bool(*object, "DoubleCollectorTaken", farm.DoubleCollectorTaken);
        Bool(*object, "FeedBoostAd", farm.FeedBoostAd);
        Int(*object, "FeedBoostMultiply", farm.FeedBoostMultiply);
        Int(*object, "Tutorial", farm.Tutorial);
        Array(*object, "PartTasks", TaskType, farm.PartTasks,
              [this](const SaveTaskData& task) { return Task(task); });
        Array(*object, "Animals", AnimalType, farm.Animals,
              [this](const SaveAnimalData& animal) { return Animal(animal); });
        Array(*object, "Territories", TerritoryType, farm.Territories,
              [this](const SaveTerritoryData& territory) { return Territory(territory); });
        return object;
    }
    ObjectPtr User(const SaveUserData& user)
    {
        auto object = Make(UserType, true);
        String(*object, "Id", user.Id);
        String(*object, "Test", user.Test);
        Int(*object, "Diamonds", user.Diamonds);
        String(*object, "Hash", user.Hash);
        Int(*object, "TakeFreeDiamondTime", user.TakeFreeDiamondTime);
        String(*object, "Build", user.Build);
        Int(*object, "Counter", user.Counter);
        auto tutorials = Make(TutorialType, true);
        Bool(*tutorials, "Balance", user.Tutorials.Balance);
        Bool(*tutorials, "Cave", user.Tutorials.Cave);
        Bool(*tutorials, "Boost", user.Tutorials.Boost);
        Bool(*tutorials, "Collector", user.Tutorials.Collector);
        object->Add("Tutorials", Class(TutorialType), tutorials);
        Bool(*object, "TakenFreeDiamonds", user.TakenFreeDiamonds);
        Bool(*object, "Starterpack", user.Starterpack);
        Bool(*object, "TakenDailyAward", user.TakenDailyAward);
        Int(*object, "CurrentDay", user.CurrentDay);
        Bool(*object, "Newbie", user.Newbie);
        return object;
    }
};

struct BadSave
{
    std::string Message;
};

const char* PrimitiveName(PrimitiveType type)
{
    switch (type)
    {
    case PrimitiveType::Boolean:
        return "Boolean";
    case PrimitiveType::Int32:
        return "Int32";
    case PrimitiveType::UInt64:
        return "UInt64";
    case PrimitiveType::Single:
        return "Single";
    default:
        return "another primitive";
    }
}

// Reads the records back from a document: the graph is walked along the records' own shape, so even a
// graph whose references form a cycle is read in bounded steps.
class Mapper
{
public:
    explicit Mapper(const NrbfDocument& document) : _document(document) {}

    SaveSession Session()
    {
        const auto& root = Object(_document.Root(), SessionType, "the root");
        SaveSession session;
        session.ActiveFarm =
            static_cast<Model::FarmType>(Enum(root, "ActiveFarm", FarmTypeEnum, 2, "session"));
        Farm(root, "SheepFarm", session.SheepFarm);
        Farm(root, "ChickenFarm", session.ChickenFarm);
        Farm(root, "CowFarm", session.CowFarm);
        session.SaveTime = Int(root, "SaveTime", "session");
        if (const auto* user = Nested(root, "User", UserType, "session"))
        {
            User(*user, session.User);
        }
        return session;
    }

private:
    const NrbfDocument& _document;
    mutable std::size_t _records = 0; // records made so far, against SaveFile::MaxRecords

    [[noreturn]] static void Bad(const std::string& message) { throw BadSave{message}; }

    const NrbfObject& Object(const NrbfValue& value, const char* type, const std::string& where) const
    {
        auto object = _document.AsObject(value);
        if (!object)
        {
            Bad(where + " is not an object of " + type);
        }
        if (object->TypeName != type)
        {
            Bad(where + " is a " + object->TypeName + ", not a " + type);
        }
        return *object;
    }
    // A class-typed member's object, or null when the member is absent or null.
    const NrbfObject* Nested(const NrbfObject& owner, const char* name, const char* type,
                             const std::string& where) const
    {
        const auto* member = owner.Find(name);
        if (!member || IsNull(_document.Resolve(member->Value)))
        {
            return nullptr;
        }
        return &Object(member->Value, type, where + "." + name);
    }

    const NrbfPrimitive* Primitive(const NrbfObject& owner, const char* name, PrimitiveType type,
                                   const std::string& where) const
    {
        const auto* member = owner.Find(name);
        if (!member)
        {
            return nullptr;
        }
        const auto* value = std::get_if<NrbfPrimitive>(&member->Value);
        if (!value || value->Type != type)
        {
            Bad(where + "." + name + " must be " + PrimitiveName(type));
        }
        return value;
    }
    int Int(const NrbfObject& owner, const char* name, const std::string& where) const
    {
        const auto* value = Primitive(owner, name, PrimitiveType::Int32, where);
        return value ? value->AsInt32() : 0;
    }
    bool Bool(const NrbfObject& owner, const char* name, const std::string& where) const
    {
        const auto* value = Primitive(owner, name, PrimitiveType::Boolean, where);
        return value && value->AsBool();
    }
    float Float(const NrbfObject& owner, const char* name, const std::string& where) const
    {
        const auto* value = Primitive(owner, name, PrimitiveType::Single, where);
        if (value && !std::isfinite(value->AsSingle()))
        {
            Bad(where + "." + name + " is not a finite number");
        }
        return value ? value->AsSingle() : 0.0f;
    }
    std::string String(const NrbfObject& owner, const char* name, const std::string& where) const
    {
        const auto* member = owner.Find(name);
        if (!member)
        {
            return {};
        }
        const auto& value = _document.Resolve(member->Value);
        if (IsNull(value))
        {
            return {};
        }
        const auto* text = std::get_if<NrbfString>(&value);
        if (!text)
        {
            Bad(where + "." + name + " must be a string");
        }
        return **text;
    }
    // An enumeration member: a boxed value (value__) or, from other writers, a plain Int32.
    int Enum(const NrbfObject& owner, const char* name, const char* type, int last,
             const std::string& where) const
    {
        const auto* member = owner.Find(name);
        if (!member)
        {
            return 0;
        }
        int number = 0;
        if (const auto* plain = std::get_if<NrbfPrimitive>(&member->Value))
        {
            number = Int(owner, name, where);
            (void)plain;
        }
        else if (IsNull(_document.Resolve(member->Value)))
        {
            Bad(where + "." + name + " is null");
        }
        else
        {
            const auto& boxed = Object(member->Value, type, where + "." + name);
            if (!boxed.Find(EnumMember))
            {
                Bad(where + "." + name + " has no value");
            }
            number = Int(boxed, EnumMember, where + "." + name);
        }
        if (number < 0 || number > last)
        {
            Bad(where + "." + name + " is " + std::to_string(number) + ", not a known " + type);
        }
        return number;
    }
    template <class Record, class Read>
    void Array(const NrbfObject& owner, const char* name, const char* type, const std::string& where,
               std::vector<Record>& records, Read read) const
    {
        const auto* member = owner.Find(name);
        if (!member || IsNull(_document.Resolve(member->Value)))
        {
            return;
        }
        auto array = _document.AsArray(member->Value);
        if (!array)
        {
            Bad(where + "." + name + " must be an array");
        }
        // Counted before anything is made: the same list met again (shared by reference) counts again.
        if (array->Items.size() > SaveFile::MaxRecords - _records)
        {
            Bad("the save holds more than " + std::to_string(SaveFile::MaxRecords) + " records (at " + where +
                "." + name + "; lists shared by reference count each time they are used)");
        }
        _records += array->Items.size();
        records.reserve(array->Items.size());
        for (std::size_t i = 0; i < array->Items.size(); ++i)
        {
            if (IsNull(_document.Resolve(array->Items[i])))
            {
                continue; // a hole in the list holds nothing to restore
            }
            const auto path = where + "." + name + "[" + std::to_string(i) + "]";
            Record record;
            read(Object(array->Items[i], type, path), path, record);
            records.push_back(std::move(record));
        }
    }

    void Farm(const NrbfObject& root, const char* name, SaveFarmModelData& farm) const
    {
        const auto* object = Nested(root, name, FarmType, "session");
        if (!object)
        {
            return;
        }
        const std::string where = name;
        if (object->Find("Type"))
        {
            farm.Type = static_cast<Model::FarmType>(Enum(*object, "Type", FarmTypeEnum, 2, where));
        }
        if (const auto* money = Primitive(*object, "Money", PrimitiveType::UInt64, where))
        {
            farm.Money = money->AsUInt64();
        }
        farm.Part = Int(*object, "Part", where);
        farm.Fair = Int(*object, "Fair", where);
        farm.Collector = Int(*object, "Collector", where);
        farm.CollectorLevel = Int(*object, "CollectorLevel", where);
        farm.DiamondAnimalTime = Int(*object, "DiamondAnimalTime", where);
        farm.DiamondAnimalAd = Bool(*object, "DiamondAnimalAd", where);
        farm.TakenPartAward = Bool(*object, "TakenPartAward", where);
        farm.DoubleCollectorTaken = Bool(*object, "DoubleCollectorTaken", where);
        farm.FeedBoostAd = Bool(*object, "FeedBoostAd", where);
        farm.FeedBoostMultiply = Int(*object, "FeedBoostMultiply", where);
        farm.Tutorial = Int(*object, "Tutorial", where);
        Array(*object, "PartTasks", TaskType, where, farm.PartTasks,
              [this](const NrbfObject& item, const std::string& path, SaveTaskData& task)
              {
                  task.Id = String(item, "Id", path);
                  task.Progress = Int(item, "Progress", path);
                  task.AwardTaken = Bool(item, "AwardTaken", path);
                  task.Done = Bool(item, "Done", path);
              });
        Array(*object, "Animals", AnimalType, where, farm.Animals,
              [this](const NrbfObject& item, const std::string& path, SaveAnimalData& animal)
              {
                  animal.Id = String(item, "Id", path);
                  animal.Type = Int(item, "Type", path);
                  animal.Diamond = Int(item, "Diamond", path);
                  animal.Volume = Int(item, "Volume", path);
              });
        Array(*object, "Territories", TerritoryType, where, farm.Territories,
              [this](const NrbfObject& item, const std::string& path, SaveTerritoryData& territory)
              { Territory(item, path, territory); });
    }

    void Territory(const NrbfObject& item, const std::string& path, SaveTerritoryData& territory) const
    {
        if (const auto* position = Nested(item, "Position", PositionType, path))
        {
            territory.Position.X = Int(*position, "X", path + ".Position");
            territory.Position.Y = Int(*position, "Y", path + ".Position");
        }
        territory.Type =
            static_cast<Model::Data::TerritoriesType>(Enum(item, "Type", TerritoriesTypeEnum, 8, path));
        territory.BoughtType =
            static_cast<Model::Data::TerritoriesType>(Enum(item, "BoughtType", TerritoriesTypeEnum, 8, path));
        territory.Bought = Bool(item, "Bought", path);
        territory.Volume = Int(item, "Volume", path);
        territory.Money = Int(item, "Money", path);
        territory.Cooldown = Int(item, "Cooldown", path);
        territory.Level = Int(item, "Level", path);
        Array(item, "Resources", ResourceType, path, territory.Resources,
              [this](const NrbfObject& piece, const std::string& at, SaveResourceData& resource)
              {
                  resource.Id = String(piece, "Id", at);
                  resource.X = Float(piece, "X", at);
                  resource.Y = Float(piece, "Y", at);
                  resource.Type = Int(piece, "Type", at);
              });
    }

    void User(const NrbfObject& object, SaveUserData& user) const
    {
        const std::string where = "User";
        user.Id = String(object, "Id", where);
        user.Test = String(object, "Test", where);
        user.Diamonds = Int(object, "Diamonds", where);
        user.Hash = String(object, "Hash", where);
        user.TakeFreeDiamondTime = Int(object, "TakeFreeDiamondTime", where);
        user.Build = String(object, "Build", where);
        user.Counter = Int(object, "Counter", where);
        if (const auto* tutorials = Nested(object, "Tutorials", TutorialType, where))
        {
            user.Tutorials.Balance = Bool(*tutorials, "Balance", where + ".Tutorials");
            user.Tutorials.Cave = Bool(*tutorials, "Cave", where + ".Tutorials");
            user.Tutorials.Boost = Bool(*tutorials, "Boost", where + ".Tutorials");
            user.Tutorials.Collector = Bool(*tutorials, "Collector", where + ".Tutorials");
        }
        user.TakenFreeDiamonds = Bool(object, "TakenFreeDiamonds", where);
        user.Starterpack = Bool(object, "Starterpack", where);
        user.TakenDailyAward = Bool(object, "TakenDailyAward", where);
        user.CurrentDay = Int(object, "CurrentDay", where);
        user.Newbie = Bool(object, "Newbie", where);
    }
};

} // namespace

std::string SaveFile::Encode(const SaveSession& session, std::string_view library)
{
    return NrbfWriter::Write(Builder(std::string(library)).Session(session));
}

std::optional<SaveSession> SaveFile::FromDocument(const NrbfDocument& document, std::string* error)
{
    try
    {
        return Mapper(document).Session();
    }
    catch (const BadSave& bad)
    {
        if (error)
        {
            *error = bad.Message;
        }
    }
    return std::nullopt;
}

std::optional<SaveSession> SaveFile::Decode(std::string_view bytes, std::string* error)
{
    auto document = NrbfReader::Read(bytes, error);
    if (!document)
    {
        return std::nullopt;
    }
    return FromDocument(*document, error);
}

} // namespace Orvelle::Components::Session
