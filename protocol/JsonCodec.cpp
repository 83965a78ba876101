// Parsing with bounds and the typed member readers of the wire codec.
#include "protocol/JsonCodec.h"

#include <limits>

namespace Orvelle::Components::Session::Network::Structures {

namespace {

struct TooDeep {};

const nlohmann::ordered_json* Find(const nlohmann::ordered_json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

bool WrongType(std::string* error, const char* name, const char* expected) {
    if (error) {
        *error = std::string("member \"") + name + "\" must be " + expected;
    }
    return false;
}

} // namespace

std::optional<nlohmann::ordered_json> JsonCodec::Parse(std::string_view text, std::string* error,
                                                       const Limits& limits) {
    if (text.size() > limits.maxBytes) {
        SetError(error, "JSON text larger than " + std::to_string(limits.maxBytes) + " bytes");
        return std::nullopt;
    }
    const int maxDepth = limits.maxDepth;
    auto guard = [maxDepth](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json&) {
        if ((event == nlohmann::ordered_json::parse_event_t::object_start ||
             event == nlohmann::ordered_json::parse_event_t::array_start) &&
            depth >= maxDepth) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end(), guard);
    } catch (const TooDeep&) {
        SetError(error, "JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    } catch (const nlohmann::ordered_json::exception& e) {
        SetError(error, std::string("invalid JSON: ") + e.what());
    }
    return std::nullopt;
}

bool JsonCodec::Take(const nlohmann::ordered_json& object, const char* name, std::string& value, std::string* error) {
    const auto* member = Find(object, name);
    if (!member) {
        return true;
    }
    if (!member->is_string()) {
        return WrongType(error, name, "a string");
    }
    value = member->get<std::string>();
    return true;
}

bool JsonCodec::Take(const nlohmann::ordered_json& object, const char* name, bool& value, std::string* error) {
    const auto* member = Find(object, name);
    if (!member) {
        return true;
    }
    if (!member->is_boolean()) {
        return WrongType(error, name, "true or false");
    }
    value = member->get<bool>();
    return true;
}

bool JsonCodec::Take(const nlohmann::ordered_json& object, const char* name, std::int64_t& value,
                     std::string* error) {
    const auto* member = Find(object, name);
    if (!member) {
        return true;
    }
    if (member->is_number_unsigned()) {
        auto u = member->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return WrongType(error, name, "a 64-bit integer");
        }
        value = static_cast<std::int64_t>(u);
        return true;
    }
    if (!member->is_number_integer()) {
        return WrongType(error, name, "an integer");
    }
    value = member->get<std::int64_t>();
    return true;
}

bool JsonCodec::Take(const nlohmann::ordered_json& object, const char* name, int& value, std::string* error) {
    std::int64_t wide = value;
    if (!Take(object, name, wide, error)) {
        return false;
    }
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return WrongType(error, name, "a 32-bit integer");
    }
    value = static_cast<int>(wide);
    return true;
}

bool JsonCodec::Take(const nlohmann::ordered_json& object, const char* name,
                     std::optional<nlohmann::ordered_json>& value, std::string* error) {
    const auto* member = Find(object, name);
    if (!member) {
        return true;
    }
    if (!member->is_object()) {
        return WrongType(error, name, "an object");
    }
    value = *member;
    return true;
}

} // namespace Orvelle::Components::Session::Network::Structures
