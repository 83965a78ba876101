// JSON text for the wire records: compact, members in declaration order, enumerations and numbers as JSON
// numbers, an empty string as "". Reading matches members by name: a missing member (or null) leaves the
// default, unknown members are ignored, a member of the wrong type is an error that names the member.
// Outside text is bounded: Parse refuses texts above Limits::maxBytes and nesting deeper than maxDepth.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json.hpp>

namespace Orvelle::Components::Session::Network::Structures {

class JsonCodec {
public:
    struct Limits {
        std::size_t maxBytes = 256 * 1024;
        int maxDepth = 64;
    };

    // Parses outside text into an ordered tree; on failure returns nothing and says why in *error.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error,
                                                       const Limits& limits);
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error) {
        return Parse(text, error, Limits{});
    }

    template <class Record>
    static nlohmann::ordered_json ToJson(const Record& record) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        std::apply([&](const auto&... member) { (Put(object, member.Name, record.*(member.Pointer)), ...); },
                   Record::Members());
        return object;
    }

    template <class Record>
    static std::string Encode(const Record& record) {
        return ToJson(record).dump();
    }

    // Fills record from a parsed object; false (with *error naming the member) when a member has the wrong type.
    template <class Record>
    static bool FromJson(const nlohmann::ordered_json& json, Record& record, std::string* error) {
        if (!json.is_object()) {
            SetError(error, "expected a JSON object");
            return false;
        }
        bool ok = true;
        std::apply(
            [&](const auto&... member) {
                ((ok = ok && Take(json, member.Name, record.*(member.Pointer), error)), ...);
            },
            Record::Members());
        return ok;
    }

    template <class Record>
    static std::optional<Record> Decode(std::string_view text, std::string* error, const Limits& limits) {
        auto json = Parse(text, error, limits);
        if (!json) {
            return std::nullopt;
        }
        Record record;
        if (!FromJson(*json, record, error)) {
            return std::nullopt;
        }
        return record;
    }
    template <class Record>
    static std::optional<Record> Decode(std::string_view text, std::string* error) {
        return Decode<Record>(text, error, Limits{});
    }

    // Reads one member of an object; missing or null leaves value alone. Used for records kept as trees.
    static bool Take(const nlohmann::ordered_json& object, const char* name, std::string& value, std::string* error);
    static bool Take(const nlohmann::ordered_json& object, const char* name, bool& value, std::string* error);
    static bool Take(const nlohmann::ordered_json& object, const char* name, int& value, std::string* error);
    static bool Take(const nlohmann::ordered_json& object, const char* name, std::int64_t& value, std::string* error);
    static bool Take(const nlohmann::ordered_json& object, const char* name,
                     std::optional<nlohmann::ordered_json>& value, std::string* error);

private:
    static void SetError(std::string* error, std::string text) {
        if (error) {
            *error = std::move(text);
        }
    }
    static void Put(nlohmann::ordered_json& object, const char* name, const std::string& value) {
        object[name] = value;
    }
    static void Put(nlohmann::ordered_json& object, const char* name, bool value) { object[name] = value; }
    static void Put(nlohmann::ordered_json& object, const char* name, int value) { object[name] = value; }
    static void Put(nlohmann::ordered_json& object, const char* name, std::int64_t value) { object[name] = value; }
    static void Put(nlohmann::ordered_json& object, const char* name,
                    const std::optional<nlohmann::ordered_json>& value) {
        object[name] = value ? *value : nlohmann::ordered_json(nullptr);
    }
};

} // namespace Orvelle::Components::Session::Network::Structures
