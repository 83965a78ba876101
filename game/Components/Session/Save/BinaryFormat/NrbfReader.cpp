// The stream reader: a bounded cursor, record parsing by context, and the checks on ids and references.
//
// Where things are, in reading order:
//   Malformed, Hex, Slot      the error thrown on bad bytes, and which records each slot accepts
//   StreamReader::Run         header, records up to the end marker, then every reference resolved
//   Need .. Lps               the cursor: byte counts, integers, ids and counts, UTF-8 checked strings
//   ReadHeader .. CountItems  the stream header, record types, libraries, the id table and the item budget
//   ReadPrimitive .. TypeInfo primitives and the declared member types
//   ReadClassInfo, ReadClass  class records: member names and types, then their values
//   ReadValue .. ReadRecord   a value in a member or array slot, and the record kinds each slot allows
//   ReadArray                 the array records: single-type, object and binary arrays
//   NrbfReader::Read          the entry point: limits, the reader, and the error text for a bad stream
#include "game/Components/Session/Save/BinaryFormat/NrbfReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_set>
#include <vector>

namespace Orvelle::Components::Session::BinaryFormat
{

namespace
{

// Fail throws this and NrbfReader::Read catches it, so the parsing methods carry no error results
// of their own. Offset is _pos at the moment of the throw, counted from the first byte of the
// stream.
struct Malformed
{
    std::size_t Offset;
    std::string Message;
};

std::string Hex(std::uint8_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// Which records a slot accepts.
enum class Slot
{
    // The one slot that takes array records. Nulls and references are refused here, because there
    // is no member or item to receive them.
    TopLevel,
    StringValue, // a string member or item
    ClassValue,  // a class, struct or enum member or item
    ObjectValue, // a member or item declared as object
    ArrayValue,  // an array-typed member or item: only null or a reference
};

// Reads one stream in a single forward pass. An instance is good for one Run, which fills
// _document and then moves it out. The bytes and the limits are held by view and by reference, so
// both must outlive the reader.
class StreamReader
{
public:
    StreamReader(std::string_view bytes, const NrbfReader::Limits& limits) : _bytes(bytes), _limits(limits) {}

    NrbfDocument Run()
    {
        if (_bytes.size() > _limits.maxBytes)
        {
            Fail("the stream is larger than " + std::to_string(_limits.maxBytes) + " bytes");
        }
        ReadHeader();
        // A stream that lacks the end marker cannot keep this loop running: once no byte is left,
        // ReadRecordType fails.
        for (;;)
        {
            // Taken before the type byte is read, so that errors about the record as a whole can
            // point at its first byte.
            const std::size_t start = _pos;
            const auto type = ReadRecordType();
            if (type == RecordType::MessageEnd)
            {
                break;
            }
            if (type == RecordType::BinaryLibrary)
            {
                ReadLibrary();
                continue;
            }
            // The result is not needed here: a record with a positive id has already been entered
            // in the document by Register.
            NrbfValue value = ReadRecord(type, start, Slot::TopLevel, 0);
            (void)value;
        }
        if (_pos != _bytes.size())
        {
            Fail(std::to_string(_bytes.size() - _pos) + " bytes follow the end-of-stream record");
        }
        // A reference may name an object that comes later in the stream, so ids can only be
        // checked after the last record. The saved offset is put back into _pos to make the error
        // point at the reference and not at the end of the stream.
        for (const auto& [id, offset] : _references)
        {
            if (!_document.Objects.count(id))
            {
                _pos = offset;
                Fail("reference to object " + std::to_string(id) + ", which the stream never defines");
            }
        }
        // The header names the root before any object has been read, so this too has to wait until
        // the end. After it, NrbfDocument::Root finds an entry.
        if (!_document.Objects.count(_document.RootId))
        {
            Fail("the root object " + std::to_string(_document.RootId) + " is missing");
        }
        // A member is not moved out by a plain return, hence the explicit move, which spares a
        // copy of the whole graph.
        return std::move(_document);
    }

private:
    // The layout declared by a typed class record. MemberNames and MemberTypes run in parallel and
    // have the same length. Later ClassWithId records point to it instead of repeating names and
    // types.
    struct ClassMeta
    {
        std::string Name;
        std::string Library;
        std::vector<std::string> MemberNames;
        std::vector<NrbfMemberType> MemberTypes;
    };

    std::string_view _bytes;
    // A reference, not a copy: it is used until Run returns.
    const NrbfReader::Limits& _limits;
    std::size_t _pos = 0;
    // Array items claimed so far by all arrays together, checked against maxItems by CountItems.
    std::size_t _items = 0;
    NrbfDocument _document;
    // Keyed by the object id of the record that declared the layout. Negative ids are entered too,
    // although Register keeps them out of the document, so a layout first seen in an inline value
    // can be used again.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassMeta>> _classes;
    // Each reference's target id with the offset of its record, for the check at the end of Run.
    std::vector<std::pair<std::int32_t, std::size_t>> _references;

    // The reported position is _pos as it stands. A caller that has already read past the bad
    // bytes therefore moves _pos back first, for example by 4 after an integer.
    [[noreturn]] void Fail(std::string message) const { throw Malformed{_pos, std::move(message)}; }

    std::size_t Remaining() const { return _bytes.size() - _pos; }
    // Compares with what remains instead of adding count to _pos, so a huge count cannot overflow
    // the sum. As _pos only advances over bytes known to be there, Remaining does not wrap below
    // zero.
    void Need(std::size_t count, const char* what)
    {
        if (Remaining() < count)
        {
            Fail(std::string("the stream ends inside ") + what);
        }
    }
    std::uint8_t U8(const char* what)
    {
        Need(1, what);
        return static_cast<std::uint8_t>(_bytes[_pos++]);
    }
    // Assembles a little-endian number of up to 8 bytes: 2C 01 00 00 gives 0x2C + (0x01 << 8) =
    // 300. The inner cast to an unsigned byte matters, because a char of 0x80 or more could
    // otherwise be sign-extended over the higher bits. Shorter values leave the upper bits zero.
    std::uint64_t Bits(int size, const char* what)
    {
        Need(static_cast<std::size_t>(size), what);
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
        {
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(_bytes[_pos++])) << (8 * i);
        }
        return value;
    }
    std::int32_t I32(const char* what)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4, what)));
    }
    // Refuses only 0. Negative ids pass, since inline value types carry them; callers that cannot
    // use one, such as the reference case in ReadRecord, check for it themselves.
    std::int32_t Id(const char* what)
    {
        const auto id = I32(what);
        if (id == 0)
        {
            _pos -= 4;
            Fail(std::string(what) + " is 0, which is not a valid id");
        }
        return id;
    }
    // The result is zero or more, so callers may cast it to an unsigned size without a negative
    // number turning into a huge one.
    std::int32_t Count(const char* what)
    {
        const auto count = I32(what);
        if (count < 0)
        {
            _pos -= 4;
            Fail(std::string(what) + " is negative (" + std::to_string(count) + ")");
        }
        return count;
    }

    // Walks the text one code point at a time: the lead byte gives the number of following bytes
    // and the top bits, and each following byte adds six more. E2 82 AC becomes 2, then 0x82, then
    // 0x20AC. An empty text is valid.
    static bool ValidUtf8(std::string_view text)
    {
        std::size_t i = 0;
        while (i < text.size())
        {
            const auto c = static_cast<std::uint8_t>(text[i]);
            int extra = 0;
            std::uint32_t code = 0;
            if (c < 0x80)
            {
                ++i;
                continue;
            }
            if (c >= 0xC2 && c <= 0xDF)
            {
                extra = 1;
                code = c & 0x1F;
            }
            else if (c >= 0xE0 && c <= 0xEF)
            {
                extra = 2;
                code = c & 0x0F;
            }
            else if (c >= 0xF0 && c <= 0xF4)
            {
                extra = 3;
                code = c & 0x07;
            }
            else
            {
                return false;
            }
            // The last byte of the sequence must lie inside the text. A three-byte sequence at
            // index 5 needs index 7, so a text of 7 bytes is refused.
            if (i + static_cast<std::size_t>(extra) >= text.size())
            {
                return false;
            }
            for (int k = 1; k <= extra; ++k)
            {
                const auto next = static_cast<std::uint8_t>(text[i + k]);
                if ((next & 0xC0) != 0x80)
                {
                    return false;
                }
                code = (code << 6) | (next & 0x3F);
            }
            // Refuses values written with more bytes than they need, such as E0 80 80 for 0, as
            // well as surrogates and anything above 0x10FFFF. Two-byte forms need no such test,
            // because leads C0 and C1 were refused above.
            if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
                (code >= 0xD800 && code <= 0xDFFF))
            {
                return false;
            }
            i += static_cast<std::size_t>(extra) + 1;
        }
        return true;
    }

    // Reads a length-prefixed string. The length comes in groups of seven bits, lowest first, and
    // a set top bit means another group follows: AC 02 gives 0x2C + (2 << 7) = 300 bytes of text.
    std::string Lps(const char* what)
    {
        std::uint32_t length = 0;
        for (int i = 0;; ++i)
        {
            const auto group = U8(what);
            // Four groups supply 28 bits, so the fifth may add only three more. With 0x07 there
            // and all lower bits set, the length is 0x7FFFFFFF, the largest accepted.
            if (i == 4 && (group & 0xF8) != 0)
            {
                _pos -= 1;
                Fail(std::string("the length of ") + what + " does not fit in 31 bits");
            }
            length |= static_cast<std::uint32_t>(group & 0x7F) << (7 * i);
            if (!(group & 0x80))
            {
                break;
            }
            if (i == 4)
            {
                Fail(std::string("the length of ") + what + " is longer than 5 bytes");
            }
        }
        // Checked before the string is built, so a false length cannot cause a large allocation.
        if (Remaining() < length)
        {
            Fail(std::string(what) + " claims " + std::to_string(length) + " bytes but only " +
                 std::to_string(Remaining()) + " remain");
        }
        std::string text(_bytes.substr(_pos, length));
        // _pos still stands at the start of the text here, which is the position the error
        // reports. It moves on only once the text is accepted.
        if (!ValidUtf8(text))
        {
            Fail(std::string(what) + " is not valid UTF-8");
        }
        _pos += length;
        return text;
    }

    void ReadHeader()
    {
        const auto type = U8("the stream header");
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
        {
            _pos = 0;
            Fail("not a binary object stream: the first byte is " + Hex(type) + ", not the header 0x00");
        }
        // The four integers that follow take 16 bytes, so a short header is reported once and the
        // reads below cannot run out.
        Need(16, "the stream header");
        const auto root = I32("root id");
        // Read only to step over it; the value is not used.
        I32("header id");
        const auto major = I32("major version");
        const auto minor = I32("minor version");
        if (root <= 0)
        {
            // Byte 1 is where the root id begins, right after the record type. The version check
            // below points at byte 9, after two integers of 4 bytes.
            _pos = 1;
            Fail("the header's root id " + std::to_string(root) + " is not a positive id");
        }
        if (major != 1 || minor != 0)
        {
            _pos = 9;
            Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
        }
        _document.RootId = root;
    }

    RecordType ReadRecordType()
    {
        const auto value = U8("a record");
        // Lets through 0x00 to 0x11 without the two class records that carry no member types.
        // Passing here does not make a record acceptable in its place: a second stream header, for
        // one, is refused later by ReadRecord.
        if (value > 0x11 || value == 0x02 || value == 0x03)
        {
            _pos -= 1;
            if (value == 0x02 || value == 0x03 || (value >= 0x15 && value <= 0x16))
            {
                Fail("record type " + Hex(value) + " is not supported in a save file");
            }
            Fail("unknown record type " + Hex(value));
        }
        return static_cast<RecordType>(value);
    }

    void ReadLibrary()
    {
        const auto id = Id("library id");
        auto name = Lps("library name");
        if (!_document.Libraries.emplace(id, std::move(name)).second)
        {
            Fail("library id " + std::to_string(id) + " is defined twice");
        }
    }

    // Turns an id into the library's name. The caller must have read the id immediately before, as
    // the error steps back over its 4 bytes. Libraries have to be defined before use, which is why
    // library records are also accepted in front of class values.
    const std::string& Library(std::int32_t id)
    {
        auto it = _document.Libraries.find(id);
        if (it == _document.Libraries.end())
        {
            _pos -= 4;
            Fail("library id " + std::to_string(id) + " is used before any library record defines it");
        }
        return it->second;
    }

    // Files an object under its id. Values with a negative id are skipped: references to negative
    // ids are refused, so nothing could look them up. The offset is that of the record's first
    // byte, for the duplicate error.
    void Register(std::int32_t id, NrbfValue value, std::size_t offset)
    {
        if (id < 0)
        {
            return;
        }
        if (!_document.Objects.emplace(id, std::move(value)).second)
        {
            _pos = offset;
            Fail("object id " + std::to_string(id) + " is used twice");
        }
    }

    void CountItems(std::size_t count)
    {
        // Subtracting from the limit avoids overflow in a sum, and the min keeps the difference
        // from wrapping. With a limit of 100 and 90 items counted, 10 more pass and 11 fail.
        if (count > _limits.maxItems - std::min(_items, _limits.maxItems))
        {
            Fail("the stream holds more than " + std::to_string(_limits.maxItems) + " array items");
        }
        _items += count;
    }

    NrbfPrimitive ReadPrimitive(PrimitiveType type)
    {
        NrbfPrimitive value;
        value.Type = type;
        switch (type)
        {
        case PrimitiveType::Decimal:
        {
            // The digits stay text and are not converted, so no precision is lost. An empty text
            // fails the check below.
            value.Text = Lps("a decimal");
            const bool ok =
                !value.Text.empty() &&
                std::all_of(value.Text.begin(), value.Text.end(),
                            [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; });
            if (!ok)
            {
                Fail("\"" + value.Text + "\" is not a decimal number");
            }
            break;
        }
        // A char is stored as bare UTF-8 without a length, so its first byte decides how many
        // follow. C3 A9 gives (3 << 6) | 0x29 = 0xE9. Four-byte forms are refused, since their
        // code points do not fit in one UTF-16 unit.
        case PrimitiveType::Char:
        {
            const auto first = U8("a char");
            std::uint32_t unit = first;
            int extra = 0;
            if (first >= 0xC2 && first <= 0xDF)
            {
                extra = 1;
                unit = first & 0x1F;
            }
            else if (first >= 0xE0 && first <= 0xEF)
            {
                extra = 2;
                unit = first & 0x0F;
            }
            else if (first >= 0x80)
            {
                Fail("a char is not valid UTF-8");
            }
            for (int i = 0; i < extra; ++i)
            {
                const auto next = U8("a char");
                if ((next & 0xC0) != 0x80)
                {
                    Fail("a char is not valid UTF-8");
                }
                unit = (unit << 6) | (next & 0x3F);
            }
            if ((extra == 2 && unit < 0x800) || (unit >= 0xD800 && unit <= 0xDFFF))
            {
                Fail("a char is not a valid UTF-16 unit");
            }
            value.Bits = unit;
            break;
        }
        case PrimitiveType::Boolean:
            // Any nonzero byte becomes 1, so two true values compare equal in NrbfPrimitive.
            value.Bits = U8("a boolean") != 0 ? 1 : 0;
            break;
        default:
            // The bits are not sign-extended: an Int16 of -1 is kept as 0xFFFF. Types read from
            // the stream have passed IsValidPrimitive, so the size here is 1, 2, 4 or 8.
            value.Bits = Bits(PrimitiveSize(type), "a primitive value");
            break;
        }
        return value;
    }

    PrimitiveType ReadPrimitiveType(const char* what)
    {
        const auto value = U8(what);
        if (!IsValidPrimitive(value))
        {
            _pos -= 1;
            Fail(std::string(what) + " " + Hex(value) + " is not a primitive type");
        }
        return static_cast<PrimitiveType>(value);
    }

    BinaryType ReadBinaryType()
    {
        const auto value = U8("a member type");
        if (value > 7)
        {
            _pos -= 1;
            Fail("member type " + Hex(value) + " is unknown");
        }
        return static_cast<BinaryType>(value);
    }

    // Reads what follows a type byte, which depends on the kind already stored in type.Kind.
    // Strings, plain objects and arrays of these have nothing more, so no byte is consumed for
    // them.
    void ReadTypeInfo(NrbfMemberType& type)
    {
        switch (type.Kind)
        {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.Primitive = ReadPrimitiveType("primitive type");
            break;
        case BinaryType::SystemClass:
            type.ClassName = Lps("a class name");
            break;
        case BinaryType::Class:
            type.ClassName = Lps("a class name");
            type.Library = Library(I32("library id"));
            break;
        default:
            break;
        }
    }

    // ClassInfo and, for the typed forms, MemberTypeInfo and the library.
    ClassMeta ReadClassInfo(std::int32_t& id, bool withLibrary)
    {
        ClassMeta meta;
        id = Id("object id");
        meta.Name = Lps("a class name");
        const auto count = static_cast<std::size_t>(Count("member count"));
        // Every member name takes at least its length byte, so more members than remaining bytes
        // cannot be real. The test comes before the reserve, which would otherwise trust the
        // claimed number.
        if (count > _limits.maxMembers || count > Remaining())
        {
            Fail("class \"" + meta.Name + "\" claims " + std::to_string(count) + " members");
        }
        meta.MemberNames.reserve(count);
        std::unordered_set<std::string> seen;
        for (std::size_t i = 0; i < count; ++i)
        {
            auto name = Lps("a member name");
            if (!seen.insert(name).second)
            {
                Fail("class \"" + meta.Name + "\" names member \"" + name + "\" twice");
            }
            meta.MemberNames.push_back(std::move(name));
        }
        meta.MemberTypes.resize(count);
        // All type bytes come first and the details for all members after them, so two passes are
        // needed. Merging the loops would read a member's type byte as another's details.
        for (auto& type : meta.MemberTypes)
        {
            type.Kind = ReadBinaryType();
        }
        for (auto& type : meta.MemberTypes)
        {
            ReadTypeInfo(type);
        }
        // Left empty for a system class, which NrbfObject takes to mean a type of the runtime
        // library.
        if (withLibrary)
        {
            meta.Library = Library(I32("library id"));
        }
        return meta;
    }

    std::shared_ptr<NrbfObject> ReadClass(RecordType type, std::size_t start, int depth)
    {
        // Members that are themselves classes come back here through ReadValue, ReadSlot and
        // ReadRecord with depth one higher, so this bounds the recursion. With maxDepth 2, depths
        // 0, 1 and 2 pass and 3 fails.
        if (depth > _limits.maxDepth)
        {
            _pos = start;
            Fail("objects nested deeper than " + std::to_string(_limits.maxDepth) + " levels");
        }
        std::int32_t id = 0;
        std::shared_ptr<const ClassMeta> meta;
        if (type == RecordType::ClassWithId)
        {
            // This form holds just its own id and the id of the record whose layout it shares; the
            // member values follow directly.
            id = Id("object id");
            const auto metadataId = Id("metadata id");
            auto it = _classes.find(metadataId);
            if (it == _classes.end())
            {
                _pos -= 4;
                Fail("class layout " + std::to_string(metadataId) + " is used before it is defined");
            }
            meta = it->second;
        }
        else
        {
            meta = std::make_shared<const ClassMeta>(
                ReadClassInfo(id, type == RecordType::ClassWithMembersAndTypes));
            // Stored before the members are read, so a nested object of the same class can already
            // refer to this layout.
            _classes[id] = meta;
        }
        // A negative id marks a value type written inline in its owner.
        auto object = std::make_shared<NrbfObject>(meta->Name, meta->Library, id < 0);
        object->ObjectId = id;
        // Registering ahead of the members puts this object's id in the table first, so a nested
        // record that repeats it is the one reported.
        Register(id, object, start);
        const auto& names = meta->MemberNames;
        const auto& types = meta->MemberTypes;
        object->Members.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            // Values carry no names or types of their own and are matched to the layout by order
            // alone. A value read with the wrong type would shift everything after it.
            object->Add(names[i], types[i], ReadValue(types[i], depth));
        }
        return object;
    }

    // A value in a member slot of the given declared type.
    NrbfValue ReadValue(const NrbfMemberType& type, int depth)
    {
        switch (type.Kind)
        {
        // A member declared as primitive has no record byte in front of it; its value begins at
        // once. The other kinds start with a record.
        case BinaryType::Primitive:
            return ReadPrimitive(type.Primitive);
        case BinaryType::String:
            return ReadSlot(Slot::StringValue, depth);
        case BinaryType::Object:
            return ReadSlot(Slot::ObjectValue, depth);
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return ReadSlot(Slot::ClassValue, depth);
        // The three array kinds. The arrays themselves are top-level records, so the slot holds a
        // null or a reference.
        default:
            return ReadSlot(Slot::ArrayValue, depth);
        }
    }

    NrbfValue ReadSlot(Slot slot, int depth)
    {
        for (;;)
        {
            const std::size_t start = _pos;
            const auto type = ReadRecordType();
            // A library record may precede a class value that needs it. It is not the slot's
            // value, so the loop goes on to the next record. String and array slots do not take
            // one, and ReadRecord then refuses it.
            if (type == RecordType::BinaryLibrary && slot != Slot::StringValue && slot != Slot::ArrayValue)
            {
                ReadLibrary();
                continue;
            }
            return ReadRecord(type, start, slot, depth + 1);
        }
    }

    static const char* SlotName(Slot slot)
    {
        switch (slot)
        {
        case Slot::TopLevel:
            return "at the top level";
        case Slot::StringValue:
            return "where a string is expected";
        case Slot::ClassValue:
            return "where a class value is expected";
        case Slot::ObjectValue:
            return "where an object is expected";
        default:
            return "where an array reference is expected";
        }
    }

    // Reads the rest of a record whose type byte is already consumed, after checking that the slot
    // allows it. Start is the offset of that byte. Runs of several nulls are refused here in every
    // slot, because ReadArray handles them before calling.
    NrbfValue ReadRecord(RecordType type, std::size_t start, Slot slot, int depth)
    {
        auto notHere = [&]()
        {
            _pos = start;
            Fail("record " + Hex(static_cast<std::uint8_t>(type)) + " is not allowed " + SlotName(slot));
        };
        switch (type)
        {
        case RecordType::ObjectNull:
            if (slot == Slot::TopLevel)
            {
                notHere();
            }
            return std::monostate{};
        case RecordType::MemberReference:
        {
            if (slot == Slot::TopLevel)
            {
                notHere();
            }
            const auto id = Id("reference id");
            if (id < 0)
            {
                _pos -= 4;
                Fail("reference to the negative id " + std::to_string(id));
            }
            // The target may not have been read yet, so the id is only noted for Run to check.
            _references.emplace_back(id, start);
            return NrbfReference{id};
        }
        case RecordType::BinaryObjectString:
        {
            if (slot != Slot::TopLevel && slot != Slot::StringValue && slot != Slot::ObjectValue)
            {
                notHere();
            }
            const auto id = Id("string id");
            NrbfString text = std::make_shared<const std::string>(Lps("a string"));
            Register(id, text, start);
            return text;
        }
        case RecordType::MemberPrimitiveTyped:
        {
            if (slot != Slot::ObjectValue)
            {
                notHere();
            }
            return ReadPrimitive(ReadPrimitiveType("primitive type"));
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            if (slot != Slot::TopLevel && slot != Slot::ClassValue && slot != Slot::ObjectValue)
            {
                notHere();
            }
            return ReadClass(type, start, depth);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            if (slot != Slot::TopLevel)
            {
                notHere();
            }
            return ReadArray(type, start);
        default:
            notHere();
        }
        // Not reached, as notHere throws through Fail; it gives the function a value to return on
        // every path.
        return std::monostate{};
    }

    // Works out the element type and total length first, then reads that many items. Primitive
    // items stand bare one after another, while others are records, in which one record can stand
    // for several nulls.
    NrbfValue ReadArray(RecordType type, std::size_t start)
    {
        const auto id = Id("array id");
        auto array = std::make_shared<NrbfArray>();
        array->ObjectId = id;
        std::int64_t length = 0;
        if (type == RecordType::BinaryArray)
        {
            const auto shape = U8("an array shape");
            if (shape > 5)
            {
                _pos -= 1;
                Fail("array shape " + Hex(shape) + " is unknown");
            }
            if (shape >= 3)
            {
                _pos -= 1;
                Fail("arrays with lower bounds are not supported");
            }
            const auto rank = Count("array rank");
            // Only the rectangular shape may have more than one dimension; single and jagged
            // arrays must state rank 1.
            if (rank < 1 || static_cast<std::size_t>(rank) > _limits.maxArrayRank ||
                (shape != static_cast<std::uint8_t>(BinaryArrayType::Rectangular) && rank != 1))
            {
                _pos -= 4;
                Fail("array rank " + std::to_string(rank) + " does not fit its shape");
            }
            length = 1;
            for (std::int32_t i = 0; i < rank; ++i)
            {
                // The total is the product of the dimensions, so 3 by 4 gives 12 items in one flat
                // list. Testing after each factor stops the product as soon as it passes the
                // limit.
                length *= Count("an array length");
                if (length > static_cast<std::int64_t>(_limits.maxItems))
                {
                    Fail("the array holds more than " + std::to_string(_limits.maxItems) + " items");
                }
            }
            array->ElementType.Kind = ReadBinaryType();
            ReadTypeInfo(array->ElementType);
        }
        else
        {
            length = Count("an array length");
            if (type == RecordType::ArraySinglePrimitive)
            {
                array->ElementType = NrbfMemberType::Of(ReadPrimitiveType("primitive type"));
            }
            else if (type == RecordType::ArraySingleString)
            {
                array->ElementType = NrbfMemberType::String();
            }
            else
            {
                array->ElementType = NrbfMemberType::Object();
            }
        }
        // The budget is charged before any space is reserved, and it covers all arrays of the
        // stream, so many small ones cannot exceed it either.
        CountItems(static_cast<std::size_t>(length));
        Register(id, array, start);
        const auto& element = array->ElementType;
        if (element.Kind == BinaryType::Primitive)
        {
            // PrimitiveSize is 0 for Char and Decimal, whose length varies, but each takes at
            // least one byte. The product is thus the least the items can occupy, and the reserve
            // below stays in proportion to the bytes present.
            const int size = std::max(1, PrimitiveSize(element.Primitive));
            if (static_cast<std::uint64_t>(length) * static_cast<std::uint64_t>(size) > Remaining())
            {
                Fail("the array claims " + std::to_string(length) + " values but the stream ends first");
            }
            array->Items.reserve(static_cast<std::size_t>(length));
            for (std::int64_t i = 0; i < length; ++i)
            {
                array->Items.emplace_back(ReadPrimitive(element.Primitive));
            }
            return array;
        }
        // Here the length may rightly exceed the remaining bytes, since a short record can stand
        // for many nulls. It is therefore no error, but the first reservation is capped and the
        // vector grows if needed.
        array->Items.reserve(std::min(static_cast<std::size_t>(length), Remaining()));
        const Slot slot = element.Kind == BinaryType::String   ? Slot::StringValue
                          : element.Kind == BinaryType::Object ? Slot::ObjectValue
                          : (element.Kind == BinaryType::Class || element.Kind == BinaryType::SystemClass)
                              ? Slot::ClassValue
                              : Slot::ArrayValue;
        // Counts items, not records: a run of 5 nulls adds 5, and a library record adds none.
        std::int64_t filled = 0;
        while (filled < length)
        {
            const std::size_t itemStart = _pos;
            const auto itemType = ReadRecordType();
            std::int64_t nulls = 0;
            if (itemType == RecordType::ObjectNullMultiple256)
            {
                nulls = U8("a null count");
            }
            else if (itemType == RecordType::ObjectNullMultiple)
            {
                nulls = I32("a null count");
            }
            else if (itemType == RecordType::BinaryLibrary && slot != Slot::StringValue &&
                     slot != Slot::ArrayValue)
            {
                ReadLibrary();
                continue;
            }
            else
            {
                // Depth 1 places a class item one level below the array, so its members count on
                // towards maxDepth from there.
                array->Items.push_back(ReadRecord(itemType, itemStart, slot, 1));
                ++filled;
                continue;
            }
            // With 10 items and 7 filled, a run of 3 completes the array and a run of 4 fails.
            // Zero and negative runs fail too, so every accepted run moves the loop forward.
            if (nulls <= 0 || nulls > length - filled)
            {
                _pos = itemStart;
                Fail("a run of " + std::to_string(nulls) + " nulls does not fit the " +
                     std::to_string(length - filled) + " items left in the array");
            }
            // The added values are default-constructed, which for NrbfValue means null.
            array->Items.resize(array->Items.size() + static_cast<std::size_t>(nulls));
            filled += nulls;
        }
        return array;
    }
};

} // namespace

// Either the whole document is returned or nothing; a partly read graph is dropped with the
// reader. Names and texts are copied out of bytes, so the buffer may be released after the call.
std::optional<NrbfDocument> NrbfReader::Read(std::string_view bytes, std::string* error, const Limits& limits)
{
    try
    {
        return StreamReader(bytes, limits).Run();
    }
    catch (const Malformed& malformed)
    {
        // The caller may pass null for error. On success the string is left untouched, so the
        // returned optional, not the text, tells whether reading worked.
        if (error)
        {
            *error = "at byte " + std::to_string(malformed.Offset) + ": " + malformed.Message;
        }
    }
    catch (const std::bad_alloc&)
    {
        if (error)
        {
            *error = "out of memory while reading the stream";
        }
    }
    return std::nullopt;
}

} // namespace Orvelle::Components::Session::BinaryFormat
