// Answer with nothing but the refusal flag ("newDay", "takenNewbieReward", "callbackPayKelso").
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network
{

struct BasicResponse
{
    bool error = false;

    static constexpr auto Members()
    {
        return std::tuple{Structures::Member<BasicResponse, bool>{"error", &BasicResponse::error}};
    }
};

} // namespace Orvelle::Components::Session::Network

// The protocol library keeps every wire record reachable from Structures as well.
namespace Orvelle::Components::Session::Network::Structures
{
using Network::BasicResponse;
} // namespace Orvelle::Components::Session::Network::Structures
