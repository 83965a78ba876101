// Body of "getDonate" and "newDay": the player's id, hash and current play-session counter.
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network::Structures
{

struct BasicRequest
{
    std::string id;
    std::string hash;
    int counter = 0;

    static constexpr auto Members()
    {
        return std::tuple{Structures::Member<BasicRequest, std::string>{"id", &BasicRequest::id},
                          Structures::Member<BasicRequest, std::string>{"hash", &BasicRequest::hash},
                          Structures::Member<BasicRequest, int>{"counter", &BasicRequest::counter}};
    }
};

} // namespace Orvelle::Components::Session::Network::Structures
