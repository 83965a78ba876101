// JSON text for the wire and save records: compact, members in declaration order, enumerations and numbers as
// JSON numbers, an empty string as "", vectors as arrays, nested records as nested objects. Reading matches
// members by name: a missing member (or null) leaves the default, unknown members are ignored, a member of
// the wrong type is an error that names the member's path ("User.Tutorials.Cave must be true or false").
// Outside text is bounded: Parse refuses texts above Limits::maxBytes and nesting deeper than maxDepth.
//
// A record is any type with `static constexpr auto Members()` returning a tuple of Member<Record, T>.
// Field types: std::string, bool, every integer type, float, double, enumerations, std::vector<T>,
// std::optional<T>, nested records, and nlohmann::ordered_json for a subtree kept as it came.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network::Structures
{

template <class T>
concept WireRecord = requires
{
    T::Members();
};

class JsonCodec
{
public:
    using Json = nlohmann::ordered_json;

    struct Limits
    {
        std::size_t maxBytes = 256 * 1024;
        int maxDepth = 64;
    };

    // Parses outside text into an ordered tree; on failure returns nothing and says why in *error.
    static std::optional<Json> Parse(std::string_view text, std::string* error, const Limits& limits);
    static std::optional<Json> Parse(std::string_view text, std::string* error)
    {
        return Parse(text, error, Limits{});
    }

    // Compact text of a tree; invalid UTF-8 in strings is replaced rather than thrown on.
    static std::string Dump(const Json& json)
    {
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    template <WireRecord Record> static Json ToJson(const Record& record)
    {
        Json object = Json::object();
        std::apply([&](const auto&... member)
                   { ((object[member.Name] = ToValue(record.*(member.Pointer))), ...); },
                   Record::Members());
        return object;
    }

    template <WireRecord Record> static std::string Encode(const Record& record)
    {
        return Dump(ToJson(record));
    }

    // Fills record from a parsed object; false (with *error naming the member) when a member has the wrong
    // type.
    template <WireRecord Record> static bool FromJson(const Json& json, Record& record, std::string* error)
    {
        std::string path;
        std::string expected;
        if (Read(json, record, path, expected))
        {
            return true;
        }
        SetError(error,
                 path.empty() ? "expected " + expected : "member \"" + path + "\" must be " + expected);
        return false;
    }

    template <WireRecord Record>
    static std::optional<Record> Decode(std::string_view text, std::string* error, const Limits& limits)
    {
        auto json = Parse(text, error, limits);
        if (!json)
        {
            return std::nullopt;
        }
        Record record{};
        if (!FromJson(*json, record, error))
        {
            return std::nullopt;
        }
        return record;
    }
    template <WireRecord Record>
    static std::optional<Record> Decode(std::string_view text, std::string* error)
    {
        return Decode<Record>(text, error, Limits{});
    }

    // Reads one member of an object into value; missing or null leaves value alone.
    template <class T> static bool Take(const Json& object, const char* name, T& value, std::string* error)
    {
        std::string path;
        std::string expected;
        if (TakeMember(object, name, value, path, expected))
        {
            return true;
        }
        SetError(error, "member \"" + path + "\" must be " + expected);
        return false;
    }

    // Writes value as member `name` of object (replacing a member of that name).
    template <class T> static void Put(Json& object, const char* name, const T& value)
    {
        object[name] = ToValue(value);
    }

    // The JSON value of one field.
    template <class T> static Json ToValue(const T& value)
    {
        if constexpr (WireRecord<T>)
        {
            return ToJson(value);
        }
        else if constexpr (std::is_same_v<T, Json>)
        {
            return value;
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            return Json(value);
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            return Json(value);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            return Json(static_cast<std::underlying_type_t<T>>(value));
        }
        else if constexpr (std::is_integral_v<T>)
        {
            return Json(value);
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            return Json(ShortestFloat(value));
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            return Json(static_cast<double>(value));
        }
        else if constexpr (IsVector<T>::value)
        {
            Json array = Json::array();
            for (const auto& item : value)
            {
                array.push_back(ToValue(item));
            }
            return array;
        }
        else if constexpr (IsOptional<T>::value)
        {
            return value ? ToValue(*value) : Json(nullptr);
        }
        else
        {
            static_assert(sizeof(T) == 0, "JsonCodec cannot encode this field type");
        }
    }

private:
    template <class T> struct IsVector : std::false_type
    {
    };
    template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
    {
    };
    template <class T> struct IsOptional : std::false_type
    {
    };
    template <class T> struct IsOptional<std::optional<T>> : std::true_type
    {
    };

    static void SetError(std::string* error, std::string text)
    {
        if (error)
        {
            *error = std::move(text);
        }
    }

    // A float written with the fewest digits that read back as the same float (0.1f is "0.1", not
    // 0.100000001).
    static double ShortestFloat(float value)
    {
        if (!(value == value) || value > std::numeric_limits<float>::max() ||
            value < -std::numeric_limits<float>::max())
        {
            return 0.0; // JSON has no NaN or infinity
        }
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
        *result.ptr = '\0';
        return std::strtod(buffer, nullptr);
    }

    static void Prefix(std::string& path, std::string_view head)
    {
        if (path.empty())
        {
            path = std::string(head);
        }
        else if (path.front() == '[')
        {
            path = std::string(head) + path;
        }
        else
        {
            path = std::string(head) + "." + path;
        }
    }

    template <class T>
    static bool TakeMember(const Json& object, const char* name, T& value, std::string& path,
                           std::string& expected)
    {
        auto it = object.find(name);
        if (it == object.end() || it->is_null())
        {
            return true;
        }
        if (Read(*it, value, path, expected))
        {
            return true;
        }
        Prefix(path, name);
        return false;
    }

    template <class T> static bool Integer(const Json& json, T& value, std::string& expected)
    {
        if constexpr (std::is_unsigned_v<T>)
        {
            if (json.is_number_unsigned() || (json.is_number_integer() && json.get<std::int64_t>() >= 0))
            {
                const auto wide = json.get<std::uint64_t>();
                if (wide <= std::numeric_limits<T>::max())
                {
                    value = static_cast<T>(wide);
                    return true;
                }
            }
        }
        else
        {
            if (json.is_number_unsigned())
            {
                const auto wide = json.get<std::uint64_t>();
                if (wide <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                {
                    value = static_cast<T>(wide);
                    return true;
                }
            }
            else if (json.is_number_integer())
            {
                const auto wide = json.get<std::int64_t>();
                if (wide >= std::numeric_limits<T>::min() && wide <= std::numeric_limits<T>::max())
                {
                    value = static_cast<T>(wide);
                    return true;
                }
            }
        }
        expected = std::is_unsigned_v<T> ? "an unsigned integer of " + std::to_string(sizeof(T) * 8) + " bits"
                                         : "an integer of " + std::to_string(sizeof(T) * 8) + " bits";
        return false;
    }

    template <class T> static bool Read(const Json& json, T& value, std::string& path, std::string& expected)
    {
        if constexpr (WireRecord<T>)
        {
            if (!json.is_object())
            {
                expected = "an object";
                return false;
            }
            bool ok = true;
            std::apply(
                [&](const auto&... member) {
                    ((ok = ok && TakeMember(json, member.Name, value.*(member.Pointer), path, expected)),
                     ...);
                },
                T::Members());
            return ok;
        }
        else if constexpr (std::is_same_v<T, Json>)
        {
            value = json;
            return true;
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (!json.is_string())
            {
                expected = "a string";
                return false;
            }
            value = json.get<std::string>();
            return true;
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            if (!json.is_boolean())
            {
                expected = "true or false";
                return false;
            }
            value = json.get<bool>();
            return true;
        }
        else if constexpr (std::is_enum_v<T>)
        {
            std::underlying_type_t<T> raw{};
            if (!Integer(json, raw, expected))
            {
                return false;
            }
            value = static_cast<T>(raw);
            return true;
        }
        else if constexpr (std::is_integral_v<T>)
        {
            return Integer(json, value, expected);
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            if (!json.is_number())
            {
                expected = "a number";
                return false;
            }
            value = static_cast<T>(json.get<double>());
            return true;
        }
        else if constexpr (IsVector<T>::value)
        {
            if (!json.is_array())
            {
                expected = "an array";
                return false;
            }
            T items;
            items.reserve(json.size());
            for (std::size_t i = 0; i < json.size(); ++i)
            {
                typename T::value_type item{};
                if (!json[i].is_null() && !Read(json[i], item, path, expected))
                {
                    Prefix(path, "[" + std::to_string(i) + "]");
                    return false;
                }
                items.push_back(std::move(item));
            }
            value = std::move(items);
            return true;
        }
        else if constexpr (IsOptional<T>::value)
        {
            typename T::value_type inner{};
            if (!Read(json, inner, path, expected))
            {
                return false;
            }
            value = std::move(inner);
            return true;
        }
        else
        {
            static_assert(sizeof(T) == 0, "JsonCodec cannot decode this field type");
        }
    }
};

} // namespace Orvelle::Components::Session::Network::Structures
