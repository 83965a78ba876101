// Answer to "loadDataKelso": the saved session and the server's clocks for this play session.
// The session travels as an ordered JSON tree so that its members keep the order the game wrote them in;
// the game decodes it into its own save records.
#pragma once

#include <optional>
#include <tuple>

#include <nlohmann/json.hpp>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network
{

struct LoadDataResponse
{
    int OfflineTime = 0;                           // seconds since the last save, as the server counts them
    int TimeToNewDay = 0;                          // seconds until the player's next day boundary
    int Daily = 0;                                 // day of the seven-day award cycle, 1 to 7
    std::optional<nlohmann::ordered_json> Session; // empty: the answer carried no session

    static constexpr auto Members()
    {
        return std::tuple{
            Structures::Member<LoadDataResponse, int>{"OfflineTime", &LoadDataResponse::OfflineTime},
            Structures::Member<LoadDataResponse, int>{"TimeToNewDay", &LoadDataResponse::TimeToNewDay},
            Structures::Member<LoadDataResponse, int>{"Daily", &LoadDataResponse::Daily},
            Structures::Member<LoadDataResponse, std::optional<nlohmann::ordered_json>>{
                "Session", &LoadDataResponse::Session}};
    }
};

} // namespace Orvelle::Components::Session::Network

// The protocol library keeps every wire record reachable from Structures as well.
namespace Orvelle::Components::Session::Network::Structures
{
using Network::LoadDataResponse;
} // namespace Orvelle::Components::Session::Network::Structures
