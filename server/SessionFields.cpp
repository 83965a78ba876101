// Picks the user's identity out of a session text with a validating SIMD parser: the whole text is checked
// (structure, strings, numbers, UTF-8, depth), then only the root and User members are looked at.
#include "server/SessionFields.h"

#include <limits>
#include <memory>

#include <simdjson.h>

namespace Orvelle::Server {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// A parser keeps its buffers between texts; one per worker thread, so no lock is taken. A parser grown by an
// unusually large text is dropped afterwards, so idle threads do not each hold megabytes.
constexpr std::size_t kKeptCapacity = 64 * 1024;
thread_local std::unique_ptr<simdjson::dom::parser> threadParser;

simdjson::dom::parser& ParserFor(std::size_t bytes, int maxDepth, bool* ok) {
    auto& parser = threadParser;
    const auto depth = static_cast<std::size_t>(maxDepth);
    if (!parser || parser->max_depth() != depth) {
        parser = std::make_unique<simdjson::dom::parser>();
        *ok = !parser->allocate(std::max(bytes, kKeptCapacity), depth);
    } else {
        *ok = true;
    }
    return *parser;
}

std::string ParseErrorText(simdjson::error_code code, int maxDepth) {
    switch (code) {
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

// One member of a User object; a null leaves the value unset, any other wrong type is an error.
bool ReadUserMember(std::string_view key, element value, SessionFields& fields, std::string& error) {
    const bool isId = key == "Id";
    if (isId || key == "Hash") {
        if (value.type() == element_type::NULL_VALUE) {
            return true;
        }
        std::string_view text;
        if (value.get_string().get(text)) {
            error = std::string("member \"User.") + std::string(key) + "\" must be a string";
            return false;
        }
        (isId ? fields.id : fields.hash).assign(text);
        return true;
    }
    if (key == "Counter") {
        const auto type = value.type();
        if (type == element_type::NULL_VALUE) {
            return true;
        }
        std::int64_t counter = 0;
        if (type != element_type::INT64 || value.get_int64().get(counter) ||
            counter < std::numeric_limits<int>::min() || counter > std::numeric_limits<int>::max()) {
            error = "member \"User.Counter\" must be an integer of 32 bits";
            return false;
        }
        fields.counter = counter;
    }
    return true;
}

} // namespace

std::optional<SessionFields> SessionFields::Read(std::string_view text, int maxDepth, std::string* error) {
    std::string why;
    const auto fail = [&](std::string message) -> std::optional<SessionFields> {
        if (error) {
            *error = std::move(message);
        }
        return std::nullopt;
    };
    if (maxDepth < 1) {
        return fail("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    bool ready = false;
    auto& parser = ParserFor(text.size(), maxDepth, &ready);
    if (!ready) {
        return fail("JSON text too large to read");
    }
    // The parsed tree lives in the parser: let go of a grown one only after the fields are read.
    struct Shrink {
        bool large;
        ~Shrink() {
            if (large) {
                threadParser.reset();
            }
        }
    } shrink{text.size() > kKeptCapacity};
    element root;
    if (const auto code = parser.parse(text.data(), text.size()).get(root)) {
        return fail(ParseErrorText(code, maxDepth));
    }
    simdjson::dom::object members;
    if (root.get_object().get(members)) {
        return fail("a session must be a JSON object");
    }
    // Later members win over earlier ones of the same name, as in any reader that keeps the last.
    SessionFields fields;
    for (auto member : members) {
        if (member.key != "User") {
            continue;
        }
        simdjson::dom::object user;
        if (member.value.get_object().get(user)) {
            continue; // a User that is not an object names nobody
        }
        fields.hasUser = true;
        for (auto userMember : user) {
            if (!ReadUserMember(userMember.key, userMember.value, fields, why)) {
                return fail(why);
            }
        }
    }
    return fields;
}

} // namespace Orvelle::Server
