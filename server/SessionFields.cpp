// Picks the user's identity out of a session text with a validating SIMD parser: the whole text is checked
// (structure, strings, numbers, UTF-8, depth), then only the root and User members are looked at.
#include "server/SessionFields.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <simdjson.h>

namespace Orvelle::Server
{

namespace
{

using simdjson::dom::element;
using simdjson::dom::element_type;

// A parser keeps its buffers between texts; one per worker thread, so no lock is taken. A parser grown by an
// unusually large text is dropped afterwards, so idle threads do not each hold megabytes.
constexpr std::size_t kKeptCapacity = 64 * 1024;
thread_local std::unique_ptr<simdjson::dom::parser> threadParser;
thread_local std::unique_ptr<simdjson::ondemand::parser> threadWalker;

simdjson::dom::parser& ParserFor(std::size_t bytes, int maxDepth, bool* ok)
{
    auto& parser = threadParser;
    const auto depth = static_cast<std::size_t>(maxDepth);
    if (!parser || parser->max_depth() != depth)
    {
        parser = std::make_unique<simdjson::dom::parser>();
        // Texts nested right up to our bound fail this parser's and are measured again (ParseBounded).
        *ok = !parser->allocate(std::max(bytes, kKeptCapacity), depth);
    }
    else
    {
        *ok = true;
    }
    return *parser;
}

std::string ParseErrorText(simdjson::error_code code, int maxDepth)
{
    switch (code)
    {
    case simdjson::DEPTH_ERROR:
        return "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
    case simdjson::EMPTY:
        return "invalid JSON: the text is empty";
    case simdjson::MEMALLOC:
    case simdjson::CAPACITY:
        return "JSON text too large to read";
    default:
        return std::string("invalid JSON: ") + simdjson::error_message(code);
    }
}

// The deepest nesting of arrays and objects below value (value itself counting as one level when it is one).
int DepthOf(element value)
{
    int deepest = 0;
    simdjson::dom::array items;
    if (!value.get_array().get(items))
    {
        for (element item : items)
        {
            deepest = std::max(deepest, DepthOf(item));
        }
        return deepest + 1;
    }
    simdjson::dom::object members;
    if (!value.get_object().get(members))
    {
        for (auto member : members)
        {
            deepest = std::max(deepest, DepthOf(member.value));
        }
        return deepest + 1;
    }
    return 0;
}

// Parses text with at most maxDepth levels of arrays and objects. The parser's own bound counts an empty
// container as no level and a filled one as one more than ours, so a text it refuses at maxDepth may still be
// within ours; only such a text (nested right up to the bound, never a real session) is measured again.
simdjson::error_code ParseBounded(simdjson::dom::parser& parser, std::string_view text, int maxDepth,
                                  element& root, std::unique_ptr<simdjson::dom::parser>& wider)
{
    auto code = parser.parse(text.data(), text.size()).get(root);
    if (code != simdjson::DEPTH_ERROR)
    {
        return code;
    }
    wider = std::make_unique<simdjson::dom::parser>();
    if (wider->allocate(text.size(), static_cast<std::size_t>(maxDepth) + 1))
    {
        return simdjson::MEMALLOC;
    }
    code = wider->parse(text.data(), text.size()).get(root);
    if (code)
    {
        return code;
    }
    return DepthOf(root) > maxDepth ? simdjson::DEPTH_ERROR : simdjson::SUCCESS;
}

// One member of a User object; a null leaves the value unset, any other wrong type is an error.
bool ReadUserMember(std::string_view key, element value, SessionFields& fields, std::string& error)
{
    const bool isId = key == "Id";
    if (isId || key == "Hash")
    {
        if (value.type() == element_type::NULL_VALUE)
        {
            return true;
        }
        std::string_view text;
        if (value.get_string().get(text))
        {
            error = std::string("member \"User.") + std::string(key) + "\" must be a string";
            return false;
        }
        (isId ? fields.id : fields.hash).assign(text);
        return true;
    }
    if (key == "Counter")
    {
        const auto type = value.type();
        if (type == element_type::NULL_VALUE)
        {
            return true;
        }
        std::int64_t counter = 0;
        if (type != element_type::INT64 || value.get_int64().get(counter) ||
            counter < std::numeric_limits<int>::min() || counter > std::numeric_limits<int>::max())
        {
            error = "member \"User.Counter\" must be an integer of 32 bits";
            return false;
        }
        fields.counter = counter;
    }
    return true;
}

SaveSummary::Number NumberOf(element value)
{
    SaveSummary::Number number;
    switch (value.type())
    {
    case element_type::NULL_VALUE:
        return number;
    case element_type::INT64:
        number.integer = !value.get_int64().get(number.value);
        break;
    case element_type::UINT64:
        number.integer = true;
        number.huge = true;
        number.value = std::numeric_limits<std::int64_t>::max();
        break;
    default:
        break;
    }
    number.present = true;
    return number;
}

// The count of an array member and the range of one integer member of its objects.
void RangeOf(element value, std::string_view name, std::size_t& count, bool& notArray, bool& notInteger,
             std::int64_t& lowest, std::int64_t& highest)
{
    if (value.type() == element_type::NULL_VALUE)
    {
        return;
    }
    simdjson::dom::array items;
    if (value.get_array().get(items))
    {
        notArray = true;
        return;
    }
    for (element item : items)
    {
        ++count;
        simdjson::dom::object members;
        if (item.get_object().get(members))
        {
            notInteger = true;
            continue;
        }
        for (auto member : members)
        {
            if (member.key != name)
            {
                continue;
            }
            const auto number = NumberOf(member.value);
            if (!number.present)
            {
                continue;
            }
            if (!number.integer || number.huge)
            {
                notInteger = true;
                continue;
            }
            lowest = count == 1 ? number.value : std::min(lowest, number.value);
            highest = count == 1 ? number.value : std::max(highest, number.value);
        }
    }
}

void ReadFarm(element value, SaveSummary::Farm& farm)
{
    simdjson::dom::object members;
    if (value.get_object().get(members))
    {
        return;
    }
    farm.present = true;
    for (auto member : members)
    {
        const std::string_view key = member.key;
        if (key == "Type")
        {
            farm.type = NumberOf(member.value);
        }
        else if (key == "Money")
        {
            farm.money = NumberOf(member.value);
        }
        else if (key == "Part")
        {
            farm.part = NumberOf(member.value);
        }
        else if (key == "Animals")
        {
            farm.animals = 0;
            RangeOf(member.value, "Type", farm.animals, farm.animalsNotArray, farm.breedNotInteger,
                    farm.lowestBreed, farm.highestBreed);
        }
        else if (key == "Territories")
        {
            farm.territories = 0;
            std::size_t kinds = 0;
            RangeOf(member.value, "Type", farm.territories, farm.territoriesNotArray, farm.kindNotInteger,
                    farm.lowestKind, farm.highestKind);
            std::int64_t low = farm.lowestKind;
            std::int64_t high = farm.highestKind;
            bool ignored = false;
            RangeOf(member.value, "BoughtType", kinds, ignored, farm.kindNotInteger, low, high);
            if (kinds > 0)
            {
                farm.lowestKind = std::min(farm.lowestKind, low);
                farm.highestKind = std::max(farm.highestKind, high);
            }
        }
    }
}

// The end (one past the closing quote) of the JSON string that opens at text[begin].
std::size_t StringEnd(std::string_view text, std::size_t begin)
{
    for (std::size_t i = begin + 1; i < text.size(); ++i)
    {
        if (text[i] == '\\')
        {
            ++i;
        }
        else if (text[i] == '"')
        {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::optional<std::string> SessionFields::WithoutHash(std::string_view text, std::string* error)
{
    const auto fail = [&](std::string message) -> std::optional<std::string>
    {
        if (error)
        {
            *error = std::move(message);
        }
        return std::nullopt;
    };
    // The walker reads a little past the end of its text: the copy to be stored carries that padding.
    std::string stored;
    stored.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    stored.assign(text);
    const std::size_t start = stored.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const std::string_view json(stored.data() + start, stored.size() - start);

    if (!threadWalker)
    {
        threadWalker = std::make_unique<simdjson::ondemand::parser>();
    }
    struct Shrink
    {
        bool large;
        ~Shrink()
        {
            if (large)
            {
                threadWalker.reset();
            }
        }
    } shrink{text.size() > kKeptCapacity};

    // Spans [begin, end) of the hash strings, in the order they appear.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    const auto walked = [&]() -> simdjson::error_code
    {
        simdjson::ondemand::document document;
        if (auto code =
                threadWalker->iterate(json.data(), json.size(), stored.capacity() - start).get(document))
        {
            return code;
        }
        simdjson::ondemand::object root;
        if (auto code = document.get_object().get(root))
        {
            return code;
        }
        for (auto member : root)
        {
            std::string_view key;
            if (auto code = member.unescaped_key().get(key))
            {
                return code;
            }
            if (key != "User")
            {
                continue;
            }
            simdjson::ondemand::value value = member.value();
            simdjson::ondemand::json_type type;
            if (auto code = value.type().get(type))
            {
                return code;
            }
            if (type != simdjson::ondemand::json_type::object)
            {
                continue;
            }
            simdjson::ondemand::object user;
            if (auto code = value.get_object().get(user))
            {
                return code;
            }
            for (auto userMember : user)
            {
                if (auto code = userMember.unescaped_key().get(key))
                {
                    return code;
                }
                if (key != "Hash")
                {
                    continue;
                }
                simdjson::ondemand::value hash = userMember.value();
                if (auto code = hash.type().get(type))
                {
                    return code;
                }
                if (type != simdjson::ondemand::json_type::string)
                {
                    continue;
                }
                const std::string_view token = hash.raw_json_token();
                const std::size_t begin = static_cast<std::size_t>(token.data() - json.data());
                const std::size_t end = StringEnd(json, begin);
                if (end == std::string_view::npos)
                {
                    return simdjson::UNCLOSED_STRING;
                }
                spans.emplace_back(begin, end);
            }
        }
        return simdjson::SUCCESS;
    }();
    if (walked)
    {
        return fail(std::string("invalid JSON: ") + simdjson::error_message(walked));
    }
    // From the last span back, so the earlier offsets still hold.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
    {
        stored.replace(start + it->first, it->second - it->first, "\"\"");
    }
    return stored;
}

std::optional<SessionFields> SessionFields::Read(std::string_view text, int maxDepth, std::string* error)
{
    std::string why;
    const auto fail = [&](std::string message) -> std::optional<SessionFields>
    {
        if (error)
        {
            *error = std::move(message);
        }
        return std::nullopt;
    };
    if (maxDepth < 1)
    {
        return fail("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    bool ready = false;
    auto& parser = ParserFor(text.size(), maxDepth, &ready);
    if (!ready)
    {
        return fail("JSON text too large to read");
    }
    // The parsed tree lives in the parser: let go of a grown one only after the fields are read.
    struct Shrink
    {
        bool large;
        ~Shrink()
        {
            if (large)
            {
                threadParser.reset();
            }
        }
    } shrink{text.size() > kKeptCapacity};
    // A byte order mark is not JSON, but a reader may skip one; the stored text keeps it, as sent.
    std::string_view json = text;
    if (json.starts_with("\xEF\xBB\xBF"))
    {
        json.remove_prefix(3);
    }
    element root;
    std::unique_ptr<simdjson::dom::parser> wider; // holds the tree when the text was measured again
    if (const auto code = ParseBounded(parser, json, maxDepth, root, wider))
    {
        return fail(ParseErrorText(code, maxDepth));
    }
    simdjson::dom::object members;
    if (root.get_object().get(members))
    {
        return fail("a session must be a JSON object");
    }
    // Later members win over earlier ones of the same name, as in any reader that keeps the last.
    SessionFields fields;
    for (auto member : members)
    {
        const std::string_view key = member.key;
        if (key == "ActiveFarm")
        {
            fields.summary.activeFarm = NumberOf(member.value);
            continue;
        }
        if (key == "SheepFarm" || key == "ChickenFarm" || key == "CowFarm")
        {
            ReadFarm(member.value, fields.summary.farms[key == "SheepFarm"     ? 0
                                                        : key == "ChickenFarm" ? 1
                                                                               : 2]);
            continue;
        }
        if (key != "User")
        {
            continue;
        }
        simdjson::dom::object user;
        if (member.value.get_object().get(user))
        {
            continue; // a User that is not an object names nobody
        }
        fields.hasUser = true;
        for (auto userMember : user)
        {
            if (!ReadUserMember(userMember.key, userMember.value, fields, why))
            {
                return fail(why);
            }
            if (userMember.key == "Diamonds")
            {
                fields.summary.diamonds = NumberOf(userMember.value);
            }
            else if (userMember.key == "CurrentDay")
            {
                fields.summary.currentDay = NumberOf(userMember.value);
            }
        }
    }
    return fields;
}

} // namespace Orvelle::Server
