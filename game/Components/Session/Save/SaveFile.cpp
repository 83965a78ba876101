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

// Each record's members, in the order the stream holds them. The writer and the reader walk the same list,
// so a member added here is written and read back alike. `Members` takes the record const (writing) or not
// (reading); a member missing from a stream keeps the record's default.
template <class Record> struct Shape;

template <> struct Shape<SaveTaskData>
{
    static constexpr const char* Type = TaskType;
    static constexpr bool ValueType = true;
    template <class V, class R> static void Members(V& v, R& task)
    {
        v.Field("Id", task.Id);
        v.Field("Progress", task.Progress);
        v.Field("AwardTaken", task.AwardTaken);
        v.Field("Done", task.Done);
    }
};

template <> struct Shape<SaveAnimalData>
{
    static constexpr const char* Type = AnimalType;
    static constexpr bool ValueType = false;
    template <class V, class R> static void Members(V& v, R& animal)
    {
        v.Field("Id", animal.Id);
        v.Field("Type", animal.Type);
        v.Field("Diamond", animal.Diamond);
        v.Field("Volume", animal.Volume);
    }
};

template <> struct Shape<SaveResourceData>
{
    static constexpr const char* Type = ResourceType;
    static constexpr bool ValueType = true;
    template <class V, class R> static void Members(V& v, R& resource)
    {
        v.Field("Id", resource.Id);
        v.Field("X", resource.X);
        v.Field("Y", resource.Y);
        v.Field("Type", resource.Type);
    }
};

template <> struct Shape<Model::Data::TerritoryPosition>
{
    static constexpr const char* Type = PositionType;
    static constexpr bool ValueType = true;
    template <class V, class R> static void Members(V& v, R& position)
    {
        v.Field("X", position.X);
        v.Field("Y", position.Y);
    }
};

template <> struct Shape<SaveTerritoryData>
{
    static constexpr const char* Type = TerritoryType;
    static constexpr bool ValueType = false;
    template <class V, class R> static void Members(V& v, R& territory)
    {
        v.Field("Position", territory.Position);
        v.Enum("Type", TerritoriesTypeEnum, 8, territory.Type);
        v.Enum("BoughtType", TerritoriesTypeEnum, 8, territory.BoughtType);
        v.Field("Bought", territory.Bought);
        v.Field("Volume", territory.Volume);
        v.Field("Money", territory.Money);
        v.Field("Cooldown", territory.Cooldown);
        v.Field("Level", territory.Level);
        v.Field("Resources", territory.Resources);
    }
};

template <> struct Shape<SaveFarmModelData>
{
    static constexpr const char* Type = FarmType;
    static constexpr bool ValueType = false;
    template <class V, class R> static void Members(V& v, R& farm)
    {
        v.Enum("Type", FarmTypeEnum, 2, farm.Type);
        v.Field("Money", farm.Money);
        v.Field("Part", farm.Part);
        v.Field("Fair", farm.Fair);
        v.Field("Collector", farm.Collector);
        v.Field("CollectorLevel", farm.CollectorLevel);
        v.Field("DiamondAnimalTime", farm.DiamondAnimalTime);
        v.Field("DiamondAnimalAd", farm.DiamondAnimalAd);
        v.Field("TakenPartAward", farm.TakenPartAward);
        v.Field("DoubleCollectorTaken", farm.DoubleCollectorTaken);
        v.Field("FeedBoostAd", farm.FeedBoostAd);
        v.Field("FeedBoostMultiply", farm.FeedBoostMultiply);
        v.Field("Tutorial", farm.Tutorial);
        v.Field("PartTasks", farm.PartTasks);
        v.Field("Animals", farm.Animals);
        v.Field("Territories", farm.Territories);
    }
};

template <> struct Shape<Model::Models::AdditionalTutorial>
{
    static constexpr const char* Type = TutorialType;
    static constexpr bool ValueType = true;
    template <class V, class R> static void Members(V& v, R& tutorials)
    {
        v.Field("Balance", tutorials.Balance);
        v.Field("Cave", tutorials.Cave);
        v.Field("Boost", tutorials.Boost);
        v.Field("Collector", tutorials.Collector);
    }
};

template <> struct Shape<SaveUserData>
{
    static constexpr const char* Type = UserType;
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

template <> struct Shape<SaveSession>
{
    static constexpr const char* Type = SessionType;
    static constexpr bool ValueType = false;
    template <class V, class R> static void Members(V& v, R& session)
    {
        v.Enum("ActiveFarm", FarmTypeEnum, 2, session.ActiveFarm);
        v.Field("SheepFarm", session.SheepFarm);
        v.Field("ChickenFarm", session.ChickenFarm);
        v.Field("CowFarm", session.CowFarm);
        v.Field("SaveTime", session.SaveTime);
        v.Field("User", session.User);
    }
};

// Builds the graph: value records inline, object records and arrays as objects of their own.
class Writer
{
public:
    Writer(const std::string& library, NrbfObject& object) : _library(library), _object(object) {}

    template <class Record> static ObjectPtr Build(const std::string& library, const Record& record)
    {
        auto object = std::make_shared<NrbfObject>(Shape<Record>::Type, library, Shape<Record>::ValueType);
        Writer writer(library, *object);
        Shape<Record>::Members(writer, record);
        return object;
    }

    void Field(const char* name, int value)
    {
        _object.Add(name, NrbfMemberType::Of(PrimitiveType::Int32), NrbfPrimitive::FromInt32(value));
    }
    void Field(const char* name, bool value)
    {
        _object.Add(name, NrbfMemberType::Of(PrimitiveType::Boolean), NrbfPrimitive::FromBool(value));
    }
    void Field(const char* name, float value)
    {
        _object.Add(name, NrbfMemberType::Of(PrimitiveType::Single), NrbfPrimitive::FromSingle(value));
    }
    void Field(const char* name, std::uint64_t value)
    {
        _object.Add(name, NrbfMemberType::Of(PrimitiveType::UInt64), NrbfPrimitive::FromUInt64(value));
    }
    // The models keep an empty string for a text that was never set; the stream says null.
    void Field(const char* name, const std::string& value)
    {
        _object.Add(name, NrbfMemberType::String(),
                    value.empty() ? NrbfValue{} : NrbfValue{std::make_shared<const std::string>(value)});
    }
    template <class Record> void Field(const char* name, const Record& record)
    {
        _object.Add(name, Class(Shape<Record>::Type), Build(_library, record));
    }
    template <class Record> void Field(const char* name, const std::vector<Record>& records)
    {
        auto array = std::make_shared<NrbfArray>(Class(Shape<Record>::Type));
        array->Items.reserve(records.size());
        for (const auto& record : records)
        {
            array->Items.emplace_back(Build(_library, record));
        }
        _object.Add(name, Class(std::string(Shape<Record>::Type) + "[]"), array);
    }
    // An enumeration is boxed: an inline object of its type holding the number.
    template <class E> void Enum(const char* name, const char* type, int, E value)
    {
        auto boxed = std::make_shared<NrbfObject>(type, _library, true);
        boxed->Add(EnumMember, NrbfMemberType::Of(PrimitiveType::Int32),
                   NrbfPrimitive::FromInt32(static_cast<int>(value)));
        _object.Add(name, Class(type), boxed);
    }

private:
    NrbfMemberType Class(const std::string& type) const { return NrbfMemberType::UserClass(type, _library); }

    const std::string& _library;
    NrbfObject& _object;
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

// What every reader of one document shares: the document and the records made so far.
class Graph
{
public:
    explicit Graph(const NrbfDocument& document) : Document(document) {}

    [[noreturn]] static void Bad(const std::string& message) { throw BadSave{message}; }

    const NrbfObject& Object(const NrbfValue& value, const char* type, const std::string& where) const
    {
        auto object = Document.AsObject(value);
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
    // Counted before anything is made: the same list met again (shared by reference) counts again.
    void Count(std::size_t records, const std::string& where)
    {
        if (records > SaveFile::MaxRecords - _records)
        {
            Bad("the save holds more than " + std::to_string(SaveFile::MaxRecords) + " records (at " + where +
                "; lists shared by reference count each time they are used)");
        }
        _records += records;
    }

    const NrbfDocument& Document;

private:
    std::size_t _records = 0; // against SaveFile::MaxRecords
};

// Reads one object's members back into a record, matched by name with each member's type checked. The
// graph is walked along the records' own shape, so even a graph whose references form a cycle is read in
// bounded steps. Errors name the member's place: `where` for this object's members, `inside` as the start
// of its nested records' places.
class Reader
{
public:
    Reader(Graph& graph, const NrbfObject& object, std::string where, std::string inside)
        : _graph(graph), _object(object), _where(std::move(where)), _inside(std::move(inside))
    {
    }

    template <class Record>
    static void Read(Graph& graph, const NrbfObject& object, const std::string& where,
                     const std::string& inside, Record& record)
    {
        Reader reader(graph, object, where, inside);
        Shape<Record>::Members(reader, record);
    }

    void Field(const char* name, int& field)
    {
        if (const auto* value = Primitive(name, PrimitiveType::Int32))
        {
            field = value->AsInt32();
        }
    }
    void Field(const char* name, bool& field)
    {
        if (const auto* value = Primitive(name, PrimitiveType::Boolean))
        {
            field = value->AsBool();
        }
    }
    void Field(const char* name, float& field)
    {
        if (const auto* value = Primitive(name, PrimitiveType::Single))
        {
            if (!std::isfinite(value->AsSingle()))
            {
                Graph::Bad(_where + "." + name + " is not a finite number");
            }
            field = value->AsSingle();
        }
    }
    void Field(const char* name, std::uint64_t& field)
    {
        if (const auto* value = Primitive(name, PrimitiveType::UInt64))
        {
            field = value->AsUInt64();
        }
    }
    void Field(const char* name, std::string& field)
    {
        const auto* member = _object.Find(name);
        if (!member)
        {
            return;
        }
        const auto& value = _graph.Document.Resolve(member->Value);
        if (IsNull(value))
        {
            field.clear();
            return;
        }
        const auto* text = std::get_if<NrbfString>(&value);
        if (!text)
        {
            Graph::Bad(_where + "." + name + " must be a string");
        }
        field = **text;
    }
    // A nested record, or nothing when the member is absent or null.
    template <class Record> void Field(const char* name, Record& record)
    {
        const auto* member = _object.Find(name);
        if (!member || IsNull(_graph.Document.Resolve(member->Value)))
        {
            return;
        }
        const auto& object = _graph.Object(member->Value, Shape<Record>::Type, _where + "." + name);
        const std::string at = Inside(name);
        Read(_graph, object, at, at, record);
    }
    template <class Record> void Field(const char* name, std::vector<Record>& records)
    {
        const auto* member = _object.Find(name);
        if (!member || IsNull(_graph.Document.Resolve(member->Value)))
        {
            return;
        }
        auto array = _graph.Document.AsArray(member->Value);
        if (!array)
        {
            Graph::Bad(_where + "." + name + " must be an array");
        }
        _graph.Count(array->Items.size(), _where + "." + name);
        const std::string at = Inside(name);
        records.reserve(array->Items.size());
        for (std::size_t i = 0; i < array->Items.size(); ++i)
        {
            if (IsNull(_graph.Document.Resolve(array->Items[i])))
            {
                continue; // a hole in the list holds nothing to restore
            }
            const auto path = at + "[" + std::to_string(i) + "]";
            Record record;
            Read(_graph, _graph.Object(array->Items[i], Shape<Record>::Type, path), path, path, record);
            records.push_back(std::move(record));
        }
    }
    // An enumeration member: a boxed value (value__) or, from other writers, a plain Int32.
    template <class E> void Enum(const char* name, const char* type, int last, E& field)
    {
        const auto* member = _object.Find(name);
        if (!member)
        {
            return;
        }
        int number = 0;
        if (std::holds_alternative<NrbfPrimitive>(member->Value))
        {
            number = Primitive(name, PrimitiveType::Int32)->AsInt32();
        }
        else if (IsNull(_graph.Document.Resolve(member->Value)))
        {
            Graph::Bad(_where + "." + name + " is null");
        }
        else
        {
            const std::string at = _where + "." + name;
            const auto& boxed = _graph.Object(member->Value, type, at);
            if (!boxed.Find(EnumMember))
            {
                Graph::Bad(at + " has no value");
            }
            number = Reader(_graph, boxed, at, at).Primitive(EnumMember, PrimitiveType::Int32)->AsInt32();
        }
        if (number < 0 || number > last)
        {
            Graph::Bad(_where + "." + name + " is " + std::to_string(number) + ", not a known " + type);
        }
        field = static_cast<E>(number);
    }

private:
    const NrbfPrimitive* Primitive(const char* name, PrimitiveType type) const
    {
        const auto* member = _object.Find(name);
        if (!member)
        {
            return nullptr;
        }
        const auto* value = std::get_if<NrbfPrimitive>(&member->Value);
        if (!value || value->Type != type)
        {
            Graph::Bad(_where + "." + name + " must be " + PrimitiveName(type));
        }
        return value;
    }
    std::string Inside(const char* name) const { return _inside.empty() ? name : _inside + "." + name; }

    Graph& _graph;
    const NrbfObject& _object;
    std::string _where;
    std::string _inside;
};

} // namespace

std::string SaveFile::Encode(const SaveSession& session, std::string_view library)
{
    return NrbfWriter::Write(Writer::Build(std::string(library), session));
}

std::optional<SaveSession> SaveFile::FromDocument(const NrbfDocument& document, std::string* error)
{
    try
    {
        Graph graph(document);
        const auto& root = graph.Object(document.Root(), SessionType, "the root");
        SaveSession session;
        Reader::Read(graph, root, "session", "", session);
        return session;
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
