// Answer to "autoSaveKelso": whether the save was refused and whether a purchase waits to be credited.
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network
{

struct SaveDataResponse
{
    bool error = false;
    bool donate = false;

    static constexpr auto Members()
    {
        return std::tuple{Structures::Member<SaveDataResponse, bool>{"error", &SaveDataResponse::error},
                          Structures::Member<SaveDataResponse, bool>{"donate", &SaveDataResponse::donate}};
    }
};

} // namespace Orvelle::Components::Session::Network

// The protocol library keeps every wire record reachable from Structures as well.
namespace Orvelle::Components::Session::Network::Structures
{
using Network::SaveDataResponse;
} // namespace Orvelle::Components::Session::Network::Structures
