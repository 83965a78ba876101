// Body of "callbackPayKelso": the player's identity plus the store receipt and the bought pack.
#pragma once

#include <string>
#include <tuple>

#include "protocol/Member.h"

namespace Orvelle::Components::Session::Network::Structures
{

// Carries one purchase report, repeating the three identity fields of BasicRequest and adding the
// receipt and pack. The codec reaches the fields through Members alone.
struct CallbackPayRequest
{
    std::string id;
    std::string hash;
    int counter = 0;
    std::string receipt;
    int packId = 0;

    static constexpr auto Members()
    {
        // The tuple's order is the order of the JSON members, and the quoted names are the wire
        // keys. A new field needs an entry here to be sent.
        return std::tuple{
            Structures::Member<CallbackPayRequest, std::string>{"id", &CallbackPayRequest::id},
            Structures::Member<CallbackPayRequest, std::string>{"hash", &CallbackPayRequest::hash},
            Structures::Member<CallbackPayRequest, int>{"counter", &CallbackPayRequest::counter},
            Structures::Member<CallbackPayRequest, std::string>{"receipt", &CallbackPayRequest::receipt},
            Structures::Member<CallbackPayRequest, int>{"packId", &CallbackPayRequest::packId}};
    }
};

} // namespace Orvelle::Components::Session::Network::Structures
