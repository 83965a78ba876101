// Answer to "checkUser": the play id to keep, and "new" or "ok" in status.
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network
{

struct CheckUserResponse
{
    std::string hash;
    bool error = false;
    std::string status;
    std::string expires;

    static constexpr auto Members()
    {
        return std::tuple{
            Structures::Member<CheckUserResponse, std::string>{"hash", &CheckUserResponse::hash},
            Structures::Member<CheckUserResponse, bool>{"error", &CheckUserResponse::error},
            Structures::Member<CheckUserResponse, std::string>{"status", &CheckUserResponse::status},
            Structures::Member<CheckUserResponse, std::string>{"expires", &CheckUserResponse::expires}};
    }
};

} // namespace Orvelle::Components::Session::Network

// The protocol library keeps every wire record reachable from Structures as well.
namespace Orvelle::Components::Session::Network::Structures
{
using Network::CheckUserResponse;
} // namespace Orvelle::Components::Session::Network::Structures
