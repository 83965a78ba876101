// Writing and reading the save records as JSON trees, along each record's member list (SaveShape).
#include "game/Components/Session/Save/SaveJson.h"

#include "game/Components/Session/Save/SaveShape.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Orvelle::Components::Session
{

namespace
{

using Json = nlohmann::ordered_json;

// A float as the double with the float's shortest decimal text, so 0.1f is written as 0.1.
double Shortest(float value)
{
    // JSON has no form for NaN or infinity. A null in its place would be read back as a missing
    // member, so zero is written.
    if (!std::isfinite(value))
    {
        return 0.0;
    }
    // Ample for the shortest text of any finite float, which is why the conversion result is not
    // checked.
    char text[32];
    // Picks the fewest digits that still identify the float, then parses them as a double: 0.1f
    // gives "0.1" and so 0.1, where a plain cast would give 0.10000000149011612.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0.0;
    std::from_chars(text, end, wide);
    return wide;
}

// Writes one record's members into a JSON object, in the records' own order.
class Writer
{
public:
    explicit Writer(Json& json) : _json(json) {}

    template <class Record> static Json Write(const Record& record)
    {
        // Starts as an object, because a default Json is null. Members are added in SaveShape's
        // order, and ordered_json keeps that order in the text.
        Json json = Json::object();
        Writer writer(json);
        SaveShape<Record>::Members(writer, record);
        return json;
    }

    void Field(const char* name, int value) { _json[name] = value; }
    void Field(const char* name, bool value) { _json[name] = value; }
    void Field(const char* name, float value) { _json[name] = Shortest(value); }
    void Field(const char* name, std::uint64_t value) { _json[name] = value; }
    // An empty text stays "" here, while the binary form stores it as null.
    void Field(const char* name, const std::string& value) { _json[name] = value; }
    template <class Record> void Field(const char* name, const Record& record)
    {
        _json[name] = Write(record);
    }
    template <class Record> void Field(const char* name, const std::vector<Record>& records)
    {
        // Made an array explicitly, so an empty list is written as [] and not as null, which
        // Reader would take for a missing member.
        Json array = Json::array();
        for (const auto& record : records)
        {
            array.push_back(Write(record));
        }
        _json[name] = std::move(array);
    }
    // Enumerations are numbers.
    template <class E> void Enum(const char* name, const char*, int, E value)
    {
        _json[name] = static_cast<int>(value);
    }

private:
    Json& _json;
};

// Carries the finished message up from any nesting depth to FromJson, which catches it.
struct BadMember
{
    std::string Message;
};

// Reads members of one JSON object; errors name the member by its path from the session.
class Reader
{
public:
    // Refers to the JSON without copying it, so the tree must outlive the reader. The Field
    // methods are const because Read is given temporary readers by const reference.
    Reader(const Json& object, std::string path) : _object(object), _path(std::move(path)) {}

    template <class Record> static void Read(const Reader& in, Record& record)
    {
        SaveShape<Record>::Members(in, record);
    }

    void Field(const char* name, std::string& value) const
    {
        if (const auto* member = Find(name))
        {
            if (!member->is_string())
            {
                Wrong(name, "a string");
            }
            value = member->get<std::string>();
        }
    }
    void Field(const char* name, bool& value) const
    {
        if (const auto* member = Find(name))
        {
            if (!member->is_boolean())
            {
                Wrong(name, "true or false");
            }
            value = member->get<bool>();
        }
    }
    void Field(const char* name, int& value) const
    {
        if (const auto* member = Find(name))
        {
            // The parser stores negative integers as signed and the others as unsigned, and
            // is_number_integer is true for both, hence two branches. -5 takes the first and 7 the
            // second; 2147483648 fails the second's limit and 3.0 is a float, so both end at
            // Wrong.
            if (member->is_number_integer() && !member->is_number_unsigned())
            {
                const auto wide = member->get<std::int64_t>();
                if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max())
                {
                    value = static_cast<int>(wide);
                    return;
                }
            }
            else if (member->is_number_unsigned() &&
                     member->get<std::uint64_t>() <=
                         static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            {
                value = static_cast<int>(member->get<std::uint64_t>());
                return;
            }
            Wrong(name, "a 32-bit integer");
        }
    }
    void Field(const char* name, std::uint64_t& value) const
    {
        if (const auto* member = Find(name))
        {
            if (member->is_number_unsigned())
            {
                value = member->get<std::uint64_t>();
                return;
            }
            // Reached by trees built in code, where a non-negative number may be stored as signed;
            // parsed text gives unsigned values.
            if (member->is_number_integer() && member->get<std::int64_t>() >= 0)
            {
                value = static_cast<std::uint64_t>(member->get<std::int64_t>());
                return;
            }
            Wrong(name, "an unsigned 64-bit integer");
        }
    }
    void Field(const char* name, float& value) const
    {
        if (const auto* member = Find(name))
        {
            // Whole numbers are accepted too, so a 3 in the text reads as 3.0.
            if (!member->is_number() || !std::isfinite(member->get<double>()))
            {
                Wrong(name, "a number");
            }
            value = member->get<float>();
        }
    }
    template <class E> void Enum(const char* name, const char*, int last, E& value) const
    {
        // Seeded with the current value, so a missing member leaves number as it was and the
        // default is stored back. The range includes both ends: with last = 2, a 3 is refused.
        int number = static_cast<int>(value);
        Field(name, number);
        if (number < 0 || number > last)
        {
            throw BadMember{Path(name) + " is " + std::to_string(number) + ", not a known kind (0 to " +
                            std::to_string(last) + ")"};
        }
        value = static_cast<E>(number);
    }
    // A nested record.
    template <class Record> void Field(const char* name, Record& record) const
    {
        // A missing or null record keeps its defaults, and one that is present overwrites just the
        // members it names.
        if (const auto* member = Find(name))
        {
            if (!member->is_object())
            {
                Wrong(name, "an object");
            }
            Read(Reader(*member, Path(name)), record);
        }
    }
    template <class Record> void Field(const char* name, std::vector<Record>& records) const
    {
        if (const auto* member = Find(name))
        {
            if (!member->is_array())
            {
                Wrong(name, "an array");
            }
            // A list that is present replaces the old content, even when it is []; a missing one
            // leaves the field alone.
            records.clear();
            records.reserve(member->size());
            for (std::size_t i = 0; i < member->size(); ++i)
            {
                const auto& item = (*member)[i];
                const auto path = Path(name) + "[" + std::to_string(i) + "]";
                // A null item is refused here, whereas the binary reader skips it.
                if (!item.is_object())
                {
                    throw BadMember{path + " must be an object"};
                }
                Record record;
                Read(Reader(item, path), record);
                records.push_back(std::move(record));
            }
        }
    }

private:
    const Json& _object;
    std::string _path;

    const Json* Find(const char* name) const
    {
        // Treats null like a missing member, so every Field overload keeps the default for both.
        auto it = _object.find(name);
        return it == _object.end() || it->is_null() ? nullptr : &*it;
    }
    // The path is empty at the root, so errors start with the member's own name and no leading
    // dot.
    std::string Path(const char* name) const { return _path.empty() ? name : _path + "." + name; }
    [[noreturn]] void Wrong(const char* name, const char* expected) const
    {
        throw BadMember{"member \"" + Path(name) + "\" must be " + expected};
    }
};

} // namespace

nlohmann::ordered_json SaveJson::ToJson(const SaveSession& session)
{
    return Writer::Write(session);
}

std::optional<SaveSession> SaveJson::FromJson(const nlohmann::ordered_json& json, std::string* error)
{
    // Needed because find on a non-object finds nothing: without this check an array or a number
    // would pass as a session made of defaults.
    if (!json.is_object())
    {
        if (error)
        {
            *error = "a session must be a JSON object";
        }
        return std::nullopt;
    }
    SaveSession session;
    try
    {
        // Members read before a failure are dropped with the local session, so the caller gets a
        // complete result or none.
        Reader::Read(Reader(json, ""), session);
    }
    catch (const BadMember& bad)
    {
        if (error)
        {
            *error = bad.Message;
        }
        return std::nullopt;
    }
    return session;
}

std::optional<SaveSession> SaveJson::Decode(std::string_view text, std::string* error)
{
    // Checked before parsing, so an oversized text costs no tree. The limit itself, 16,777,216
    // bytes, is still accepted.
    if (text.size() > MaxTextBytes)
    {
        if (error)
        {
            *error = "the session text is larger than " + std::to_string(MaxTextBytes) + " bytes";
        }
        return std::nullopt;
    }
    // The false turns off parse exceptions; malformed text gives a discarded value instead, which
    // the next test catches.
    auto json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
    {
        if (error)
        {
            *error = "the session text is not valid JSON";
        }
        return std::nullopt;
    }
    return FromJson(json, error);
}

} // namespace Orvelle::Components::Session
