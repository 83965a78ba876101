// A way to the game server other than HTTP: the server inside this process takes the same request bodies and
// gives the same answers (status, body, error text) as over the network, each on a later frame, so the client
// sees the same order of events either way. It serves the addresses under its own base address.
#pragma once

#include "engine/net/HttpResponse.h"
#include "engine/routine/Task.h"

#include <string>

namespace Orvelle::Components::Session::Network
{

class IServerTransport
{
public:
    virtual ~IServerTransport() = default;
    // The base address the client posts to (no trailing "/"); an address under it goes through this
    // transport.
    virtual const std::string& BaseUrl() const = 0;
    // One POST of body to address; the answer completes on a later frame.
    virtual Engine::Task<Engine::HttpResponse> Post(std::string address, std::string body) = 0;
};

} // namespace Orvelle::Components::Session::Network
