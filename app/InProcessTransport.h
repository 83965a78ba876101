// The way to the game server inside this process with no socket and no thread: each POST waits in a queue
// and is handed to the server at the start of the next frame, as an HTTP answer arrives between frames, then
// completes with the status, body and error text the HTTP client would give for the same answer.
#pragma once

#include "engine/core/ISystem.h"
#include "game/Components/Session/Network/IServerTransport.h"

#include <deque>
#include <string>

namespace Orvelle::Server
{
class LocalServer;
} // namespace Orvelle::Server

namespace Orvelle::App
{

class InProcessTransport final : public Components::Session::Network::IServerTransport, public Engine::ISystem
{
public:
    // The base address of the server inside this process; the HTTP client refuses its scheme, so a request
    // to it never leaves the process.
    static constexpr const char* Address = "local://game-server";

    // Answers from server, on the frames of world, until Detach.
    InProcessTransport(Server::LocalServer& server, Engine::World& world);
    ~InProcessTransport() override;
    InProcessTransport(const InProcessTransport&) = delete;
    InProcessTransport& operator=(const InProcessTransport&) = delete;

    const std::string& BaseUrl() const override { return _baseUrl; }
    Engine::Task<Engine::HttpResponse> Post(std::string address, std::string body) override;
    // Answers the requests that were waiting when the frame began; those they start wait for the next one.
    void PreFrame(Engine::World& world) override;
    // The server goes: waiting requests complete as cancelled, later ones fail at once.
    void Detach();

    std::size_t PendingCount() const { return _queue.size(); }
    // Requests waiting in the in-process transport of world (0 when it has none): what a program waits for
    // before it moves the clock or ends.
    static std::size_t Pending(Engine::World& world);

private:
    struct Request
    {
        std::string path;
        std::string body;
        Engine::TaskSource<Engine::HttpResponse> source;
    };

    Server::LocalServer* _server;
    Engine::World* _world;
    std::string _baseUrl = Address;
    std::deque<Request> _queue;
};

} // namespace Orvelle::App
