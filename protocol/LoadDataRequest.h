// Body of "loadDataKelso": starts a play session for the player with this hash.
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network::Structures
{

struct LoadDataRequest
{
    std::string hash;

    static constexpr auto Members()
    {
        return std::tuple{Structures::Member<LoadDataRequest, std::string>{"hash", &LoadDataRequest::hash}};
    }
};

} // namespace Orvelle::Components::Session::Network::Structures
