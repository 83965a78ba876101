// A streaming reader that picks the user's identity out of a session text.
#include "server/SessionFields.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Orvelle::Server {

namespace {

using Json = nlohmann::json;

class Reader : public nlohmann::json_sax<Json> {
public:
    explicit Reader(int maxDepth) : _maxDepth(maxDepth) {}

    SessionFields fields;
    std::string error;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value() && Expect(nullptr); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Value() && Expect(nullptr);
        }
        return Integer(static_cast<std::int64_t>(value));
    }
    bool number_float(number_float_t, const string_t&) override { return Value() && Expect(nullptr); }
    bool string(string_t& value) override {
        if (!Value()) {
            return false;
        }
        if (InUserMember()) {
            if (_key == "Id") {
                fields.id = value;
            } else if (_key == "Hash") {
                fields.hash = value;
            } else if (_key == "Counter") {
                return Expect(nullptr);
            }
        }
        return true;
    }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        if (!Open()) {
            return false;
        }
        if (_depth == 2 && _rootKey == "User") {
            _inUser = true;
            fields.hasUser = true;
        }
        return true;
    }
    bool key(string_t& value) override {
        if (_depth == 1) {
            _rootKey = value;
        } else if (_depth == 2 && _inUser) {
            _key = value;
        }
        return true;
    }
    bool end_object() override {
        if (_depth == 2 && _inUser) {
            _inUser = false;
        }
        --_depth;
        return true;
    }
    bool start_array(std::size_t) override {
        if (_depth == 0) {
            error = "a session must be a JSON object";
            return false;
        }
        return Open();
    }
    bool end_array() override {
        --_depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = std::string("invalid JSON: ") + e.what();
        return false;
    }

private:
    bool InUserMember() const { return _inUser && _depth == 2; }

    bool Open() {
        if (_depth >= _maxDepth) {
            error = "JSON nested deeper than " + std::to_string(_maxDepth) + " levels";
            return false;
        }
        ++_depth;
        return true;
    }
    bool Value() {
        if (_depth == 0) {
            error = "a session must be a JSON object";
            return false;
        }
        return true;
    }
    // A value of the wrong type for one of the members we read.
    bool Expect(std::nullptr_t) {
        if (!InUserMember()) {
            return true;
        }
        if (_key == "Id" || _key == "Hash") {
            error = "member \"User." + _key + "\" must be a string";
            return false;
        }
        if (_key == "Counter") {
            error = "member \"User.Counter\" must be an integer of 32 bits";
            return false;
        }
        return true;
    }
    bool Integer(std::int64_t value) {
        if (!Value()) {
            return false;
        }
        if (InUserMember() && _key == "Counter") {
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                return Expect(nullptr);
            }
            fields.counter = value;
            return true;
        }
        return Expect(nullptr);
    }

    int _maxDepth;
    int _depth = 0;
    bool _inUser = false;
    std::string _rootKey;
    std::string _key;
};

} // namespace

std::optional<SessionFields> SessionFields::Read(std::string_view text, int maxDepth, std::string* error) {
    Reader reader(maxDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &reader);
    } catch (const Json::exception& e) {
        reader.error = std::string("invalid JSON: ") + e.what();
    }
    if (!ok) {
        if (error) {
            *error = reader.error.empty() ? "invalid JSON" : reader.error;
        }
        return std::nullopt;
    }
    return reader.fields;
}

} // namespace Orvelle::Server
