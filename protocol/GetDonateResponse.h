// Answer to "getDonate": diamonds of the oldest waiting purchase (0 when none) and its pack id.
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network
{

struct GetDonateResponse
{
    bool error = false;
    int donate = 0;
    int package = 0;

    static constexpr auto Members()
    {
        return std::tuple{Structures::Member<GetDonateResponse, bool>{"error", &GetDonateResponse::error},
                          Structures::Member<GetDonateResponse, int>{"donate", &GetDonateResponse::donate},
                          Structures::Member<GetDonateResponse, int>{"package", &GetDonateResponse::package}};
    }
};

} // namespace Orvelle::Components::Session::Network

// The protocol library keeps every wire record reachable from Structures as well.
namespace Orvelle::Components::Session::Network::Structures
{
using Network::GetDonateResponse;
} // namespace Orvelle::Components::Session::Network::Structures
