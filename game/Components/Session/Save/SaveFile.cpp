// Mapping between the save records and the binary object graph.
#include "game/Components/Session/Save/SaveFile.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "game/Components/Session/Save/BinaryFormat/NrbfReader.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfWriter.h"
#include "game/Components/Session/Save/SaveShape.h"

namespace Orvelle::Components::Session
{

namespace
{

using namespace BinaryFormat;

// Shared by Writer::Enum and Reader::Enum. With another name here, enumerations in files already
// written would be refused with "has no value".
constexpr const char* EnumMember = "value__";

using ObjectPtr = std::shared_ptr<NrbfObject>;

// Builds the graph: value records inline, object records and arrays as objects of their own.
class Writer
{
public:
    // Keeps references only, so the library string must outlive the writer. The temporary string
    // in Encode does, as it lives until the whole Build and Write expression ends.
    Writer(const std::string& library, NrbfObject& object) : _library(library), _object(object) {}

    // SaveShape's Members calls back Field or Enum for each member it lists, and nested records
    // come back here through Field. Reader is driven by the same Members, so the written and the
    // read member names cannot drift apart.
    template <class Record> static ObjectPtr Build(const std::string& library, const Record& record)
    {
        auto object =
            std::make_shared<NrbfObject>(SaveShape<Record>::Type, library, SaveShape<Record>::ValueType);
        Writer writer(library, *object);
        SaveShape<Record>::Members(writer, record);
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
        // Reader turns null back into an empty string, so the text survives a round trip.
        _object.Add(name, NrbfMemberType::String(),
                    value.empty() ? NrbfValue{} : NrbfValue{std::make_shared<const std::string>(value)});
    }
    // Takes the nested records, since the plain overloads above win only on an exact type match. A
    // double member would also land here, not convert to float, and would need a SaveShape of its
    // own.
    template <class Record> void Field(const char* name, const Record& record)
    {
        _object.Add(name, Class(SaveShape<Record>::Type), Build(_library, record));
    }
    template <class Record> void Field(const char* name, const std::vector<Record>& records)
    {
        // The array itself carries the element's type name, while the member that holds it is
        // declared below with "[]" appended. An empty vector becomes an empty array, not null.
        auto array = std::make_shared<NrbfArray>(Class(SaveShape<Record>::Type));
        array->Items.reserve(records.size());
        for (const auto& record : records)
        {
            array->Items.emplace_back(Build(_library, record));
        }
        _object.Add(name, Class(std::string(SaveShape<Record>::Type) + "[]"), array);
    }
    // An enumeration is boxed: an inline object of its type holding the number.
    template <class E> void Enum(const char* name, const char* type, int, E value)
    {
        // The unnamed int parameter is the highest known value; only Reader::Enum checks against
        // it. The final true marks the box as a value type, which keeps it inline.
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

// Thrown from any depth of the reading code and caught in FromDocument, which turns it into the
// error text.
struct BadSave
{
    std::string Message;
};

// Names for error messages; the four listed types are the ones Reader asks for.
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

    // Being noreturn, it lets callers use a pointer right after their null check without an else
    // branch.
    [[noreturn]] static void Bad(const std::string& message) { throw BadSave{message}; }

    // Compares the type name exactly but not the library, so a stream that names another library
    // for the same types still reads.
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
        // Compares with what is left instead of adding first, so a huge count cannot overflow the
        // sum. _records never exceeds the limit, so the subtraction cannot wrap either. With
        // 262,000 of the 262,144 records used, a list of 144 still fits and one of 145 is refused.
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

    // Fills the record in place: a member absent from the object leaves the field at the value the
    // record already had.
    template <class Record>
    static void Read(Graph& graph, const NrbfObject& object, const std::string& where,
                     const std::string& inside, Record& record)
    {
        Reader reader(graph, object, where, inside);
        SaveShape<Record>::Members(reader, record);
    }

    void Field(const char* name, int& field)
    {
        // A null result means the member is absent; a member of another type has already thrown
        // inside Primitive.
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
            // NaN and infinity are valid Single bit patterns, so the type check alone would let
            // them into the session.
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
        // The null test needs the resolved value, because the member may hold just a reference to
        // a string stored elsewhere in the stream.
        const auto& value = _graph.Document.Resolve(member->Value);
        if (IsNull(value))
        {
            // Null overwrites the field with an empty text, the counterpart of what Writer stores;
            // an absent member returned earlier and keeps the default.
            field.clear();
            return;
        }
        const auto* text = std::get_if<NrbfString>(&value);
        if (!text)
        {
            Graph::Bad(_where + "." + name + " must be a string");
        }
        // The variant holds a shared pointer to the text, hence two dereferences.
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
        const auto& object = _graph.Object(member->Value, SaveShape<Record>::Type, _where + "." + name);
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
        // Must come before the reserve below, so an oversized list is refused before memory is
        // taken for it. Null items count too.
        _graph.Count(array->Items.size(), _where + "." + name);
        const std::string at = Inside(name);
        records.reserve(array->Items.size());
        for (std::size_t i = 0; i < array->Items.size(); ++i)
        {
            // Skipping makes the restored index differ from the stream's: in [null, A], A becomes
            // records[0], while errors about it still say [1].
            if (IsNull(_graph.Document.Resolve(array->Items[i])))
            {
                continue; // a hole in the list holds nothing to restore
            }
            const auto path = at + "[" + std::to_string(i) + "]";
            Record record;
            Read(_graph, _graph.Object(array->Items[i], SaveShape<Record>::Type, path), path, path, record);
            // Appends without clearing, so the field is expected to start empty, as the lists of a
            // default SaveFarmModelData do.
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
        // Tests the raw member, since a plain number sits directly in it. Primitive cannot return
        // null here because the member was found; a number of another type throws.
        if (std::holds_alternative<NrbfPrimitive>(member->Value))
        {
            number = Primitive(name, PrimitiveType::Int32)->AsInt32();
        }
        else if (IsNull(_graph.Document.Resolve(member->Value)))
        {
            // Unlike a null string or record, a null enumeration is an error and does not fall
            // back to the default.
            Graph::Bad(_where + "." + name + " is null");
        }
        else
        {
            const std::string at = _where + "." + name;
            const auto& boxed = _graph.Object(member->Value, type, at);
            // Guards the dereference below: Primitive returns null for an absent member.
            if (!boxed.Find(EnumMember))
            {
                Graph::Bad(at + " has no value");
            }
            // A temporary Reader over the box reuses the Int32 check and its error text.
            number = Reader(_graph, boxed, at, at).Primitive(EnumMember, PrimitiveType::Int32)->AsInt32();
        }
        // Both ends are inclusive: with last = 2, the numbers 0 to 2 pass, while -1 and 3 are
        // refused. This relies on enumerations numbered from 0 without gaps.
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
        // The type must match exactly, with no widening: an Int32 is refused where a UInt64 is
        // expected, even if its value would fit.
        const auto* value = std::get_if<NrbfPrimitive>(&member->Value);
        if (!value || value->Type != type)
        {
            Graph::Bad(_where + "." + name + " must be " + PrimitiveName(type));
        }
        return value;
    }
    // The root has `where` "session" but an empty `inside`, so its member M is reported as
    // "session.M" and a member N of that record as "M.N", without the prefix.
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
        // A new Graph for each call starts the record count at zero. It refers to the document,
        // which the caller keeps alive throughout.
        Graph graph(document);
        const auto& root = graph.Object(document.Root(), SaveShape<SaveSession>::Type, "the root");
        // Filled locally and returned only after the whole graph has been read, so a failure
        // halfway never hands out a partial session.
        SaveSession session;
        Reader::Read(graph, root, "session", "", session);
        return session;
    }
    catch (const BadSave& bad)
    {
        // Callers may pass null when they do not want the reason. On success the string is left
        // untouched.
        if (error)
        {
            *error = bad.Message;
        }
    }
    return std::nullopt;
}

std::optional<SaveSession> SaveFile::Decode(std::string_view bytes, std::string* error)
{
    // Stops here when the bytes do not form a document; FromDocument then judges only whether a
    // well-formed one is a session.
    auto document = NrbfReader::Read(bytes, error);
    if (!document)
    {
        return std::nullopt;
    }
    return FromDocument(*document, error);
}

} // namespace Orvelle::Components::Session
