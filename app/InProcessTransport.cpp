/*
 * Carries POST requests to a server object in the same process by queueing them and answering on
 * the World's frames. Post hands back a task at once, and PreFrame later calls the server and
 * completes it. The transport holds plain pointers to the server and the World, so Detach must run
 * before either is destroyed. After that the queue is empty and new requests fail immediately.
 */
#include "app/InProcessTransport.h"

#include "engine/core/World.h"
#include "server/LocalServer.h"

namespace Orvelle::App
{

namespace
{

// The transport a World's frames answer, for the programs that wait on it.
struct LiveTransport
{
    InProcessTransport* transport = nullptr;
};

Engine::HttpResponse Failed(std::string why)
{
    Engine::HttpResponse response;
    response.error = std::move(why);
    return response;
}

} // namespace

InProcessTransport::InProcessTransport(Server::LocalServer& server, Engine::World& world)
    : _server(&server), _world(&world)
{
    _world->AddSystem(this);
    // Each World has one such slot; a later transport on the same World takes it over.
    _world->State<LiveTransport>().transport = this;
}

InProcessTransport::~InProcessTransport()
{
    Detach();
}

void InProcessTransport::Detach()
{
    if (_world)
    {
        _world->RemoveSystem(this);
        auto& live = _world->State<LiveTransport>();
        // Clears the slot if it is still this transport's, so a newer one stays registered.
        if (live.transport == this)
            live.transport = nullptr;
        _world = nullptr;
    }
    // Cleared before the waiting tasks complete, so a Post made in response fails at once instead
    // of growing the queue being walked.
    _server = nullptr;
    for (auto& request : _queue)
        request.source.SetResult(Failed("request cancelled"));
    _queue.clear();
}

Engine::Task<Engine::HttpResponse> InProcessTransport::Post(std::string address, std::string body)
{
    Request request;
    // The task is taken before the request, with its source, is moved into the queue.
    Engine::Task<Engine::HttpResponse> task = request.source.GetTask();
    if (!_server)
    {
        request.source.SetResult(Failed("the game server in this process has stopped"));
        return task;
    }
    // The path the HTTP front would read from the request line: what follows the base address.
    request.path = address.rfind(_baseUrl, 0) == 0 ? address.substr(_baseUrl.size()) : address;
    request.body = std::move(body);
    _queue.push_back(std::move(request));
    return task;
}

void InProcessTransport::PreFrame(Engine::World&)
{
    // Idle is called on frames that begin with nothing waiting.
    if (_server && _queue.empty())
        _server->Idle();
    // The count is fixed at the start: with two waiting, a third posted by the first answer stays
    // for the next frame. The server and queue are tested again because completing a request may
    // lead to Detach.
    for (std::size_t n = _queue.size(); n > 0 && _server && !_queue.empty(); --n)
    {
        // Moved out and popped before it completes, so a Detach during SetResult cannot cancel the
        // same request again.
        Request request = std::move(_queue.front());
        _queue.pop_front();
        const Server::OperationAnswer answer = _server->Post(request.path, request.body);
        Engine::HttpResponse response;
        response.status = answer.status;
        response.text = answer.body;
        // As the HTTP client says it: a POST succeeds below 300, an error answer names its status line.
        response.success = answer.status < 300;
        if (answer.status >= 300)
            response.error = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                             Server::OperationAnswer::StatusText(answer.status);
        request.source.SetResult(std::move(response));
    }
}

std::size_t InProcessTransport::Pending(Engine::World& world)
{
    const InProcessTransport* live = world.State<LiveTransport>().transport;
    return live ? live->PendingCount() : 0;
}

} // namespace Orvelle::App
