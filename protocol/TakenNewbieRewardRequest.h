// Body of "takenNewbieReward": the player who took today's newcomer reward.
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network::Structures
{

struct TakenNewbieRewardRequest
{
    std::string hash;

    static constexpr auto Members()
    {
        return std::tuple{Structures::Member<TakenNewbieRewardRequest, std::string>{
            "hash", &TakenNewbieRewardRequest::hash}};
    }
};

} // namespace Orvelle::Components::Session::Network::Structures
