// The session record as JSON, the form the game server stores: compact, members in declaration order,
// enumerations as numbers, strings never null. Reading matches members by name, leaves a missing member at
// its default, ignores unknown members and refuses a member of the wrong type, naming it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/Components/Session/Save/SaveSession.h"

namespace Orvelle::Components::Session
{

class SaveJson
{
public:
    static constexpr std::size_t MaxTextBytes = 16u * 1024 * 1024;

    static nlohmann::ordered_json ToJson(const SaveSession& session);
    static std::string Encode(const SaveSession& session) { return ToJson(session).dump(); }

    static std::optional<SaveSession> FromJson(const nlohmann::ordered_json& json, std::string* error);
    static std::optional<SaveSession> Decode(std::string_view text, std::string* error);
};

} // namespace Orvelle::Components::Session
