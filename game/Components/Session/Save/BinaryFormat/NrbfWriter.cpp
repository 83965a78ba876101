// The stream writer: id assignment, record choice and value encoding.
#include "game/Components/Session/Save/BinaryFormat/NrbfWriter.h"

#include <cstdint>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Assert.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfArray.h"

namespace Orvelle::Components::Session::BinaryFormat
{

namespace
{

// Turns one object graph into stream bytes. Run takes objects and arrays from a queue and writes a
// record for each. Value, met while writing members or items, puts strings and value types in
// place, but for other objects and arrays writes only a reference and queues the target on first
// sight. All ids come from one counter, so the order of GetId, ValueTypeId and LibraryId calls is
// part of the output: one extra or moved call shifts every later id.
class StreamWriter
{
public:
    std::string Run(const std::shared_ptr<NrbfObject>& root)
    {
        ORVELLE_ASSERT(root && !root->ValueType);
        // Looking the root up before anything else gives it id 1 and marks it as known, so a
        // member pointing back at it becomes a plain reference and is not queued again.
        const std::int32_t rootId = GetId(root.get()).first;
        Byte(RecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        _queue.emplace_back(root);
        // Writing a record can append to the queue, so the loop ends once no record has introduced
        // a new object. Entries get their id through GetId before they are queued, which is why
        // the at() lookups below find one.
        while (!_queue.empty())
        {
            auto next = std::move(_queue.front());
            _queue.pop_front();
            if (auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&next))
            {
                // The library goes out ahead of the object because the class record holds just its
                // id; a first use met inside WriteObject would put a library record in the middle
                // of the class record.
                LibraryId((*object)->Library);
                WriteObject(**object, _ids.at((*object).get()));
            }
            else
            {
                auto& array = std::get<std::shared_ptr<NrbfArray>>(next);
                WriteArray(*array, _ids.at(array.get()));
            }
        }
        Byte(RecordType::MessageEnd);
        // Moving the buffer out leaves the writer spent, so an instance serves a single Run.
        return std::move(_out);
    }

private:
    // The member names and types, in order, of the first object written under a type name. Id is
    // that object's id, which later ClassWithId records point to; it is negative if the object was
    // an inline value type.
    struct ClassLayout
    {
        std::int32_t Id;
        std::vector<std::pair<std::string, NrbfMemberType>> Members;
    };

    std::string _out;
    std::int32_t _currentId = 1;
    // Keyed by address, so identity counts and not content: two equal strings held in separate
    // allocations get separate ids.
    std::unordered_map<const void*, std::int32_t> _ids;
    const void* _previous = nullptr;
    std::int32_t _previousId = 0;
    std::map<std::string, std::int32_t> _libraries;
    std::map<std::string, ClassLayout> _layouts;
    std::deque<std::variant<std::shared_ptr<NrbfObject>, std::shared_ptr<NrbfArray>>> _queue;
    // Array nulls counted but not yet written. Whatever record comes next must flush them first,
    // or the items after them would move to earlier positions.
    std::int64_t _nullRun = 0;

    // The formatter's id rule: every lookup uses up one counter value, except a repeat of the object looked
    // up just before; a known object keeps its first id.
    std::pair<std::int32_t, bool> GetId(const void* instance)
    {
        if (instance == _previous)
        {
            return {_previousId, false};
        }
        // The counter moves even when the instance is already known. With the counter at 3,
        // looking up s, s, t, s returns 3, 3, 4, 3: the second s costs nothing, the last one uses
        // up 5, and the next new instance gets 6.
        const std::int32_t counter = _currentId++;
        auto [it, isNew] = _ids.try_emplace(instance, counter);
        _previous = instance;
        _previousId = it->second;
        return {it->second, isNew};
    }
    // Takes its number from the shared counter too: at 7 it returns -7 and the next id is 8. The
    // instance is not recorded in _ids, so nothing can refer back to it.
    std::int32_t ValueTypeId() { return -(_currentId++); }

    // Returns the library's id, writing its record on first use. That write happens at once, so a
    // library that may be new can be asked for only between records. An empty name means no
    // library: it returns 0 and writes nothing.
    std::int32_t LibraryId(const std::string& library)
    {
        if (library.empty())
        {
            return 0;
        }
        auto it = _libraries.find(library);
        if (it != _libraries.end())
        {
            return it->second;
        }
        // Library ids share the object counter; the key only has to be unique to this library.
        const std::int32_t id = _currentId++;
        // The library took a counter value, so the shortcut for repeats ends here: looking up the
        // same object again now uses up a value.
        _previous = nullptr;
        _libraries.emplace(library, id);
        FlushNulls();
        Byte(RecordType::BinaryLibrary);
        Int32(id);
        String(library);
        return id;
    }

    void Byte(std::uint8_t value) { _out.push_back(static_cast<char>(value)); }
    void Byte(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) { Raw(static_cast<std::uint32_t>(value), 4); }
    // Low byte first, whatever the machine's own byte order: 300 as four bytes is 2C 01 00 00.
    void Raw(std::uint64_t bits, int size)
    {
        for (int i = 0; i < size; ++i)
        {
            Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }
    void String(const std::string& text)
    {
        auto length = static_cast<std::uint32_t>(text.size());
        ORVELLE_ASSERT(text.size() <= 0x7FFFFFFFu);
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow. 300 gives AC 02. The loop tests at its end so that an empty string still writes
        // its single 0 byte.
        do
        {
            std::uint8_t group = length & 0x7F;
            length >>= 7;
            Byte(static_cast<std::uint8_t>(length ? group | 0x80 : group));
        } while (length);
        _out.append(text);
    }

    void Primitive(const NrbfPrimitive& value)
    {
        switch (value.Type)
        {
        case PrimitiveType::Decimal:
            String(value.Text);
            break;
        case PrimitiveType::Char:
        {
            // One UTF-16 unit as UTF-8.
            const auto unit = static_cast<std::uint32_t>(value.Bits & 0xFFFF);
            if (unit < 0x80)
            {
                Byte(static_cast<std::uint8_t>(unit));
            }
            else if (unit < 0x800)
            {
                Byte(static_cast<std::uint8_t>(0xC0 | (unit >> 6)));
                Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
            }
            else
            {
                // For example, unit 0x20AC becomes E2 82 AC.
                Byte(static_cast<std::uint8_t>(0xE0 | (unit >> 12)));
                Byte(static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
                Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
            }
            break;
        }
        case PrimitiveType::Boolean:
            Byte(value.Bits ? 1 : 0);
            break;
        default:
            ORVELLE_ASSERT(PrimitiveSize(value.Type) > 0);
            Raw(value.Bits, PrimitiveSize(value.Type));
            break;
        }
    }

    // Picks the shortest form for the run: 1 null takes one byte, 5 take two, 300 take five. An
    // empty run writes nothing, so calling this again is harmless.
    void FlushNulls()
    {
        if (_nullRun == 1)
        {
            Byte(RecordType::ObjectNull);
        }
        else if (_nullRun > 1 && _nullRun < 256)
        {
            Byte(RecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(_nullRun));
        }
        else if (_nullRun >= 256)
        {
            Byte(RecordType::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(_nullRun));
        }
        _nullRun = 0;
    }

    // The library that a member's type needs written before its owner's record.
    const std::string* MemberLibrary(const NrbfMember& member)
    {
        if (member.Type.Kind == BinaryType::Class)
        {
            return &member.Type.Library;
        }
        if (member.Type.Kind == BinaryType::Object)
        {
            if (const auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&member.Value))
            {
                return &(*object)->Library;
            }
        }
        return nullptr;
    }

    void TypeInfo(const NrbfMemberType& type)
    {
        switch (type.Kind)
        {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<std::uint8_t>(type.Primitive));
            break;
        case BinaryType::SystemClass:
            String(type.ClassName);
            break;
        case BinaryType::Class:
            String(type.ClassName);
            Int32(LibraryId(type.Library));
            break;
        default:
            break;
        }
    }

    void WriteObject(const NrbfObject& object, std::int32_t id)
    {
        // TypeInfo writes library ids inside the class record, so new libraries among the members
        // are written now, while the stream is still between records.
        for (const auto& member : object.Members)
        {
            if (const auto* library = MemberLibrary(member))
            {
                LibraryId(*library);
            }
        }
        FlushNulls();
        auto layout = _layouts.find(object.TypeName);
        // The short form carries no names or types, so a reader takes them from the earlier
        // record; count, order, names and declared types must all match.
        bool compatible = layout != _layouts.end() && layout->second.Members.size() == object.Members.size();
        for (std::size_t i = 0; compatible && i < object.Members.size(); ++i)
        {
            compatible = layout->second.Members[i].first == object.Members[i].Name &&
                         layout->second.Members[i].second == object.Members[i].Type;
        }
        if (compatible)
        {
            Byte(RecordType::ClassWithId);
            Int32(id);
            Int32(layout->second.Id);
        }
        else
        {
            const bool system = object.Library.empty();
            Byte(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
            Int32(id);
            String(object.TypeName);
            Int32(static_cast<std::int32_t>(object.Members.size()));
            for (const auto& member : object.Members)
            {
                String(member.Name);
            }
            for (const auto& member : object.Members)
            {
                Byte(static_cast<std::uint8_t>(member.Type.Kind));
            }
            for (const auto& member : object.Members)
            {
                TypeInfo(member.Type);
            }
            if (!system)
            {
                Int32(LibraryId(object.Library));
            }
            // Only the first layout of a type name is kept. An object with a different one is
            // written in full, and later objects are still compared with the first.
            if (layout == _layouts.end())
            {
                ClassLayout entry{id, {}};
                for (const auto& member : object.Members)
                {
                    entry.Members.emplace_back(member.Name, member.Type);
                }
                _layouts.emplace(object.TypeName, std::move(entry));
            }
        }
        for (const auto& member : object.Members)
        {
            Value(member.Value, member.Type);
        }
    }

    void Reference(std::int32_t id)
    {
        Byte(RecordType::MemberReference);
        Int32(id);
    }

    // Unlike objects and arrays, a string's text is written right where it is first met; later
    // uses write its id.
    void StringValue(const NrbfString& text)
    {
        auto [id, isNew] = GetId(text.get());
        if (isNew)
        {
            Byte(RecordType::BinaryObjectString);
            Int32(id);
            String(*text);
        }
        else
        {
            Reference(id);
        }
    }

    // A non-null value in a member or array slot declared as type.
    void Value(const NrbfValue& value, const NrbfMemberType& type)
    {
        if (IsNull(value))
        {
            Byte(RecordType::ObjectNull);
            return;
        }
        if (const auto* primitive = std::get_if<NrbfPrimitive>(&value))
        {
            // A slot declared primitive has its type in the class record, so the bare value is
            // enough. Any other slot needs the type alongside: a true Boolean takes one byte in
            // the first case and three in the second.
            if (type.Kind != BinaryType::Primitive)
            {
                Byte(RecordType::MemberPrimitiveTyped);
                Byte(static_cast<std::uint8_t>(primitive->Type));
            }
            Primitive(*primitive);
        }
        else if (const auto* text = std::get_if<NrbfString>(&value))
        {
            StringValue(*text);
        }
        else if (const auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value))
        {
            // A value type is written whole inside its owner and never through GetId, so the same
            // pointer in two slots is written twice, under two ids.
            if ((*object)->ValueType)
            {
                WriteObject(**object, ValueTypeId());
                return;
            }
            auto [id, isNew] = GetId(object->get());
            // Only the first lookup queues the object, so shared objects are written once and
            // cycles come to an end.
            if (isNew)
            {
                _queue.emplace_back(*object);
            }
            Reference(id);
        }
        else if (const auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&value))
        {
            auto [id, isNew] = GetId(array->get());
            if (isNew)
            {
                _queue.emplace_back(*array);
            }
            Reference(id);
        }
        else
        {
            // The id is written as given, without touching the counter.
            Reference(std::get<NrbfReference>(value).Id);
        }
    }

    void WriteArray(const NrbfArray& array, std::int32_t id)
    {
        const auto& element = array.ElementType;
        const auto length = static_cast<std::int32_t>(array.Items.size());
        if (element.Kind == BinaryType::Class)
        {
            LibraryId(element.Library);
        }
        FlushNulls();
        if (element.Kind == BinaryType::Primitive)
        {
            Byte(RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(length);
            Byte(static_cast<std::uint8_t>(element.Primitive));
            for (const auto& item : array.Items)
            {
                const auto* primitive = std::get_if<NrbfPrimitive>(&item);
                ORVELLE_ASSERT(primitive && primitive->Type == element.Primitive);
                // Should a non-primitive item get past the assert, a blank value takes its place
                // and the item count still matches the length.
                Primitive(primitive ? *primitive : NrbfPrimitive{element.Primitive, 0, {}});
            }
            return;
        }
        if (element.Kind == BinaryType::String || element.Kind == BinaryType::Object)
        {
            Byte(element.Kind == BinaryType::String ? RecordType::ArraySingleString
                                                    : RecordType::ArraySingleObject);
            Int32(id);
            Int32(length);
        }
        else
        {
            // Other element kinds have no record of their own here, so this one spells out the
            // shape, one dimension and its length, and then the element type.
            Byte(RecordType::BinaryArray);
            Int32(id);
            Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
            Int32(1);
            Int32(length);
            Byte(static_cast<std::uint8_t>(element.Kind));
            TypeInfo(element);
        }
        for (const auto& item : array.Items)
        {
            // Nulls are gathered, not written: three nulls before an object become one record with
            // count 3.
            if (IsNull(item))
            {
                ++_nullRun;
                continue;
            }
            FlushNulls();
            Value(item, element);
        }
        // Nulls at the end have no later item to flush them; without this the array would fall
        // short of its length.
        FlushNulls();
    }
};

} // namespace

// Each call uses a new StreamWriter, so ids, libraries and layouts start afresh.
std::string NrbfWriter::Write(const std::shared_ptr<NrbfObject>& root)
{
    return StreamWriter{}.Run(root);
}

} // namespace Orvelle::Components::Session::BinaryFormat
