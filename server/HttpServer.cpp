// The event loops, the request parser's callbacks, the worker threads and the routes of the HTTP front.
#include "server/HttpServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <http_parser.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Crypto.h"
#include "server/Log.h"
#include "server/OperationAnswer.h"

namespace Orvelle::Server
{

namespace
{

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kRefused = OperationAnswer::RefusedBody;
constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
constexpr std::size_t kMaxUrlBytes = 2048;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::size_t kMaxQueuedJobs = 8192;
constexpr std::uint64_t kListenerKey = 0;
constexpr std::uint64_t kWakeKey = 1;

std::atomic<std::uint64_t> requestNumber{0};
const std::string processTag = Crypto::RandomHex(4);

bool SaneRequestId(const std::string& id)
{
    if (id.empty() || id.size() > 64)
    {
        return false;
    }
    return std::all_of(id.begin(), id.end(),
                       [](char c)
                       {
                           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                                  (c >= 'A' && c <= 'Z') || c == '-' || c == '_' || c == '.';
                       });
}

bool SameLetters(const std::string& a, const char* b)
{
    const std::size_t n = std::strlen(b);
    if (a.size() != n)
    {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i)
    {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
        {
            return false;
        }
    }
    return true;
}

using Answer = OperationAnswer;

// A pool of threads taking jobs from one queue.
class Workers
{
public:
    explicit Workers(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            _threads.emplace_back([this] { Work(); });
        }
    }
    ~Workers()
    {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _ready.notify_all();
        for (auto& thread : _threads)
        {
            thread.join();
        }
    }
    // False when the queue is full (the caller answers 503).
    bool Post(std::function<void()> job)
    {
        {
            std::lock_guard lock(_mutex);
            if (_jobs.size() >= kMaxQueuedJobs)
            {
                return false;
            }
            _jobs.push_back(std::move(job));
        }
        _ready.notify_one();
        return true;
    }

private:
    void Work()
    {
        for (;;)
        {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _ready.wait(lock, [this] { return _stop || !_jobs.empty(); });
                if (_jobs.empty())
                {
                    return;
                }
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    bool _stop = false;
};

} // namespace

// What the loops of one server share: the listener, the workers, the address limit and the connection count.
struct HttpServer::Shared
{
    Shared(GameService& service, Metrics& metrics, Database& database, const ServerConfig& config)
        : service(service), metrics(metrics), database(database), config(config),
          ipLimiter(config.ipRate, config.ipBurst)
    {
    }
    GameService& service;
    Metrics& metrics;
    Database& database;
    const ServerConfig& config;
    RateLimiter ipLimiter;
    int listener = -1;
    std::atomic<int> listening{0}; // loops still watching the listener: the last one to stop closes it
    std::unique_ptr<Workers> workers;
    std::unique_ptr<Workers> probes;
    std::mutex addressMutex; // over perAddress and the count of open connections
    std::unordered_map<std::string, int> perAddress;
    std::atomic<std::size_t> open{0};
    std::atomic<bool> stopping{false};
    std::atomic<bool> draining{false};
};

class HttpServer::Loop
{
public:
    explicit Loop(Shared& shared)
        : _shared(shared), _service(shared.service), _metrics(shared.metrics), _database(shared.database),
          _config(shared.config), _ipLimiter(shared.ipLimiter), _stopping(shared.stopping),
          _draining(shared.draining)
    {
        http_parser_settings_init(&_settings);
        _settings.on_message_begin = &Loop::OnMessageBegin;
        _settings.on_url = &Loop::OnUrl;
        _settings.on_header_field = &Loop::OnHeaderField;
        _settings.on_header_value = &Loop::OnHeaderValue;
        _settings.on_headers_complete = &Loop::OnHeadersComplete;
        _settings.on_body = &Loop::OnBody;
        _settings.on_message_complete = &Loop::OnMessageComplete;
        http_parser_set_max_header_size(kMaxHeaderBytes);
        // Each connection is a descriptor: take every one the system allows.
        rlimit files{};
        if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max)
        {
            files.rlim_cur = files.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &files);
        }
    }

    ~Loop()
    {
        CloseAll();
        for (int fd : {_epoll, _wake})
        {
            if (fd >= 0)
            {
                ::close(fd);
            }
        }
    }

    // Opens the listening socket shared by the loops; the bound port (0 picks a free one), or -1.
    static int Listen(const std::string& host, int port, int& listener)
    {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        const std::string service = std::to_string(port);
        if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found)
        {
            return -1;
        }
        int bound = -1;
        for (addrinfo* at = found; at && bound < 0; at = at->ai_next)
        {
            const int fd =
                ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
            if (fd < 0)
            {
                continue;
            }
            int one = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
            if (::bind(fd, at->ai_addr, at->ai_addrlen) != 0 || ::listen(fd, 4096) != 0)
            {
                ::close(fd);
                continue;
            }
            sockaddr_storage local{};
            socklen_t length = sizeof local;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
            bound = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&local)->sin6_port
                                                      : reinterpret_cast<sockaddr_in*>(&local)->sin_port);
            listener = fd;
        }
        ::freeaddrinfo(found);
        if (bound < 0)
        {
            return -1;
        }
        return bound;
    }

    // Watches the shared listener (each new connection wakes one loop only) and its own wake-up.
    void Start()
    {
        _epoll = ::epoll_create1(EPOLL_CLOEXEC);
        _wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        Watch(_shared.listener, kListenerKey, EPOLLIN | EPOLLEXCLUSIVE, EPOLL_CTL_ADD);
        Watch(_wake, kWakeKey, EPOLLIN, EPOLL_CTL_ADD);
        _listening = true;
        ++_shared.listening;
    }

    void Run()
    {
        _running = true;
        epoll_event events[256];
        SteadyClock::time_point stopAt{};
        SteadyClock::time_point lastSweep = SteadyClock::now();
        for (;;)
        {
            const int count = ::epoll_wait(_epoll, events, 256, 100);
            const auto now = SteadyClock::now();
            // Answers first: a connection whose worker wrote its answer may already have sent the next
            // request.
            Complete(now);
            for (int i = 0; i < count; ++i)
            {
                const std::uint64_t key = events[i].data.u64;
                if (key == kListenerKey)
                {
                    Accept(now);
                }
                else if (key == kWakeKey)
                {
                    std::uint64_t ignored = 0;
                    [[maybe_unused]] auto n = ::read(_wake, &ignored, sizeof ignored);
                }
                else
                {
                    Ready(key, events[i].events, now);
                }
            }
            if (_stopping && stopAt == SteadyClock::time_point{})
            {
                stopAt = now + std::chrono::seconds(_config.drainTimeout);
                if (_listening)
                {
                    // This loop accepts no more; the last loop to get here closes the listener.
                    _listening = false;
                    ::epoll_ctl(_epoll, EPOLL_CTL_DEL, _shared.listener, nullptr);
                    if (--_shared.listening == 0)
                    {
                        ::close(_shared.listener);
                        _shared.listener = -1;
                    }
                }
            }
            if (now - lastSweep >= std::chrono::milliseconds(100) || _stopping)
            {
                lastSweep = now;
                Sweep(now);
            }
            if (_stopping && (_connections.empty() || now >= stopAt))
            {
                break;
            }
        }
        CloseAll();
        _running = false;
    }

    void WakeUp()
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(_wake, &one, sizeof one);
    }
    bool Running() const { return _running; }

private:
    // Lingering: the answer to a refused request is out and our side is shut; what the client still sends is
    // read and dropped for a moment, so the close does not reset the connection before it reads the answer.
    enum class State
    {
        Reading,
        Busy,
        Writing,
        Lingering
    };

    // A connection's socket as the workers see it: a worker answering a request writes the answer itself
    // while `open` holds, so the client has it without waiting for the loop; the loop clears `open` before
    // it closes the socket.
    struct Gate
    {
        std::mutex mutex;
        int fd = -1;
        bool open = true;
    };

    struct Connection
    {
        int fd = -1;
        std::shared_ptr<Gate> gate;
        std::uint64_t key = 0;
        std::string remote;
        http_parser parser{};
        State state = State::Reading;
        std::string in;             // bytes read but not yet parsed (a pipelined request)
        std::uint64_t consumed = 0; // bytes parsed on this connection
        // The request being read.
        bool started = false;
        SteadyClock::time_point requestStart{};
        SteadyClock::time_point idleSince{};
        SteadyClock::time_point writeStart{};
        std::string url;
        std::string field;
        std::string value;
        bool inValue = false;
        std::string requestIdHeader;
        std::string origin;      // the Origin header, whole (a cut one is dropped)
        std::string askedMethod; // Access-Control-Request-Method of a preflight
        bool valueCut = false;   // the header value being read was longer than we keep
        bool expectContinue = false;
        std::string body;
        std::size_t maxBody = 0;
        int refuse = 0; // a status the request gets without being handled (413, 431...)
        bool complete = false;
        bool keepAlive = true;
        // The answer being written.
        std::string out;
        std::size_t written = 0;
        bool closeAfter = false;
        SteadyClock::time_point lingerUntil{};
        std::size_t lingered = 0;
    };

    struct Done
    {
        std::uint64_t key;
        std::string bytes; // what is still to be written (nothing when the worker wrote it all)
        bool close;
    };

    // The parser's callbacks: each finds its connection through parser->data.
    static Connection& Of(http_parser* parser) { return *static_cast<Connection*>(parser->data); }

    static int OnMessageBegin(http_parser* parser)
    {
        auto& c = Of(parser);
        if (!c.started)
        {
            c.started = true;
            c.requestStart = SteadyClock::now();
        }
        return 0;
    }
    static int OnUrl(http_parser* parser, const char* at, std::size_t length)
    {
        auto& c = Of(parser);
        if (c.url.size() + length > kMaxUrlBytes)
        {
            c.refuse = 431;
            return -1;
        }
        c.url.append(at, length);
        return 0;
    }
    static void EndHeader(Connection& c)
    {
        if (c.inValue)
        {
            if (SameLetters(c.field, "X-Request-Id"))
            {
                c.requestIdHeader = c.value;
            }
            else if (SameLetters(c.field, "Origin") && !c.valueCut)
            {
                c.origin = c.value;
            }
            else if (SameLetters(c.field, "Access-Control-Request-Method") && !c.valueCut)
            {
                c.askedMethod = c.value;
            }
            else if (SameLetters(c.field, "Expect") && SameLetters(c.value, "100-continue"))
            {
                c.expectContinue = true;
            }
            c.field.clear();
            c.value.clear();
            c.inValue = false;
            c.valueCut = false;
        }
    }
    static int OnHeaderField(http_parser* parser, const char* at, std::size_t length)
    {
        auto& c = Of(parser);
        EndHeader(c);
        if (c.field.size() + length <= 64)
        {
            c.field.append(at, length);
        }
        return 0;
    }
    static int OnHeaderValue(http_parser* parser, const char* at, std::size_t length)
    {
        auto& c = Of(parser);
        c.inValue = true;
        if (c.value.size() + length <= 128)
        {
            c.value.append(at, length);
        }
        else
        {
            c.valueCut = true;
        }
        return 0;
    }
    static int OnHeadersComplete(http_parser* parser);
    static int OnBody(http_parser* parser, const char* at, std::size_t length);
    static int OnMessageComplete(http_parser* parser)
    {
        auto& c = Of(parser);
        c.complete = true;
        c.keepAlive = http_should_keep_alive(parser) != 0;
        http_parser_pause(parser, 1);
        return 0;
    }

    void Watch(int fd, std::uint64_t key, std::uint32_t events, int op)
    {
        epoll_event event{};
        event.events = events;
        event.data.u64 = key;
        ::epoll_ctl(_epoll, op, fd, &event);
    }

    static std::string AddressOf(const sockaddr_storage& address)
    {
        char text[INET6_ADDRSTRLEN] = {};
        if (address.ss_family == AF_INET6)
        {
            ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text,
                        sizeof text);
        }
        else
        {
            ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
        }
        return text;
    }

    void Accept(SteadyClock::time_point now)
    {
        for (int round = 0; round < 256; ++round)
        {
            sockaddr_storage address{};
            socklen_t length = sizeof address;
            const int fd = ::accept4(_shared.listener, reinterpret_cast<sockaddr*>(&address), &length,
                                     SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0)
            {
                if (errno == EMFILE || errno == ENFILE)
                {
                    Log::Warn("out of file descriptors: a connection waits in the queue");
                }
                return;
            }
            std::string remote = AddressOf(address);
            std::unique_lock counts(_shared.addressMutex);
            int& fromThere = _shared.perAddress[remote];
            const bool overAddress =
                _config.maxConnectionsPerAddress > 0 && fromThere >= _config.maxConnectionsPerAddress;
            if (overAddress || static_cast<int>(_shared.open) >= _config.maxConnections)
            {
                if (fromThere == 0)
                {
                    _shared.perAddress.erase(remote);
                }
                counts.unlock();
                // Refused at once, with a short answer when the socket takes it, so the client does not wait.
                static const std::string busy = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 14\r\n"
                                                "Retry-After: 1\r\nConnection: close\r\n\r\n" +
                                                std::string(kRefused);
                [[maybe_unused]] auto n = ::send(fd, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                ::close(fd);
                _metrics.ConnectionRefused(overAddress ? "address" : "total");
                continue;
            }
            ++fromThere;
            ++_shared.open;
            counts.unlock();
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            auto connection = std::make_unique<Connection>();
            connection->fd = fd;
            connection->gate = std::make_shared<Gate>();
            connection->gate->fd = fd;
            connection->key = ++_nextKey;
            connection->remote = std::move(remote);
            connection->idleSince = now;
            ResetRequest(*connection);
            Watch(fd, connection->key, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_ADD);
            _connections.emplace(connection->key, std::move(connection));
        }
    }

    void ResetRequest(Connection& c)
    {
        http_parser_init(&c.parser, HTTP_REQUEST);
        c.parser.data = &c;
        c.started = false;
        c.url.clear();
        c.field.clear();
        c.value.clear();
        c.inValue = false;
        c.requestIdHeader.clear();
        c.origin.clear();
        c.askedMethod.clear();
        c.valueCut = false;
        c.expectContinue = false;
        c.body.clear();
        c.body.shrink_to_fit();
        c.refuse = 0;
        c.maxBody = _config.maxBody;
        c.complete = false;
        c.keepAlive = true;
    }

    // No worker writes to the socket from here on.
    static void Shut(Connection& c)
    {
        std::lock_guard gate(c.gate->mutex);
        c.gate->open = false;
    }

    void Close(Connection& c)
    {
        Shut(c);
        ::epoll_ctl(_epoll, EPOLL_CTL_DEL, c.fd, nullptr);
        ::close(c.fd);
        Forget(c.remote);
        _connections.erase(c.key); // c is gone from here on
    }

    // A connection from this address is gone.
    void Forget(const std::string& remote)
    {
        std::lock_guard counts(_shared.addressMutex);
        auto at = _shared.perAddress.find(remote);
        if (at != _shared.perAddress.end() && --at->second <= 0)
        {
            _shared.perAddress.erase(at);
        }
        --_shared.open;
    }

    void CloseAll()
    {
        for (auto& [key, connection] : _connections)
        {
            Shut(*connection);
            ::close(connection->fd);
            Forget(connection->remote);
        }
        _connections.clear();
    }

    void Ready(std::uint64_t key, std::uint32_t events, SteadyClock::time_point now)
    {
        auto found = _connections.find(key);
        if (found == _connections.end())
        {
            return;
        }
        Connection& c = *found->second;
        if (events & (EPOLLERR | EPOLLHUP))
        {
            Close(c);
            return;
        }
        if ((events & EPOLLOUT) && !c.out.empty())
        {
            if (!Flush(c, now))
            {
                return;
            }
        }
        if (c.state == State::Lingering)
        {
            Drop(c);
            return;
        }
        if ((events & (EPOLLIN | EPOLLRDHUP)) && c.state == State::Reading)
        {
            Read(c, now);
        }
    }

    // Reads what the socket has and parses it; false when the connection was closed.
    bool Read(Connection& c, SteadyClock::time_point now)
    {
        char buffer[kReadChunk];
        for (;;)
        {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n == 0)
            {
                Close(c); // the client hung up (a half-sent request is dropped with it)
                return false;
            }
            if (n < 0)
            {
                if (errno == EINTR)
                {
                    continue;
                }
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                {
                    return true;
                }
                Close(c);
                return false;
            }
            c.in.append(buffer, static_cast<std::size_t>(n));
            if (!Parse(c, now))
            {
                return false;
            }
            if (c.state != State::Reading)
            {
                return true;
            }
        }
    }

    // Parses the bytes waiting in c.in; false when the connection was closed.
    bool Parse(Connection& c, SteadyClock::time_point now)
    {
        if (c.in.empty())
        {
            return true;
        }
        const std::size_t used = http_parser_execute(&c.parser, &_settings, c.in.data(), c.in.size());
        const auto error = HTTP_PARSER_ERRNO(&c.parser);
        c.consumed += used;
        c.in.erase(0, used);
        if (c.expectContinue && c.refuse == 0 && c.state == State::Reading && !c.complete)
        {
            c.expectContinue = false;
            if (!Queue(c, "HTTP/1.1 100 Continue\r\n\r\n", false, now))
            {
                return false;
            }
        }
        if (error == HPE_PAUSED)
        {
            http_parser_pause(&c.parser, 0);
        }
        else if (error != HPE_OK)
        {
            int status = c.refuse;
            if (status == 0)
            {
                status = error == HPE_HEADER_OVERFLOW ? 431 : 400;
                // The kind of fault and where it is: never the bytes themselves, which may hold a player's
                // hash.
                Log::Write(Log::Level::Warn, "malformed request", {},
                           {{"error", http_errno_name(error)}, {"offset", c.consumed}, {"remote", c.remote}});
            }
            else if (status == 413)
            {
                Log::Write(Log::Level::Warn, "body too large", {},
                           {{"offset", c.consumed}, {"limit", _config.maxBody}, {"remote", c.remote}});
            }
            Answer answer;
            answer.status = status;
            Respond(c, EndpointOf(c), answer, Crypto::RandomHex(4), true, now);
            return false; // closed, or closing once the answer is out: nothing more is read
        }
        if (c.complete)
        {
            return Dispatch(c, now);
        }
        return true;
    }

    Metrics::Endpoint EndpointOf(const Connection& c) const
    {
        const auto query = c.url.find('?');
        return Metrics::EndpointOf(std::string_view(c.url).substr(0, query));
    }

    std::string RequestIdOf(const Connection& c) const
    {
        return SaneRequestId(c.requestIdHeader) ? c.requestIdHeader
                                                : processTag + "-" + std::to_string(++requestNumber);
    }

    // False when the connection was closed (c is gone) or reads no more.
    bool Dispatch(Connection& c, SteadyClock::time_point now)
    {
        const auto endpoint = EndpointOf(c);
        const std::string requestId = RequestIdOf(c);
        const auto method = static_cast<http_method>(c.parser.method);
        // While draining every answer closes its connection, so clients leave before the listener does.
        const bool close = !c.keepAlive || _stopping || _draining;
        const bool operation = endpoint < Metrics::Endpoint::Healthz;
        Answer answer;
        if (operation && method == HTTP_OPTIONS && !_config.corsOrigin.empty())
        {
            // A page's preflight: only the configured page may post, only with a JSON body.
            const bool allowed =
                c.origin == _config.corsOrigin && (c.askedMethod.empty() || c.askedMethod == "POST");
            answer.status = allowed ? 204 : 403;
            if (allowed)
            {
                answer.body.clear();
            }
            return Respond(c, endpoint, answer, requestId, close, now,
                           allowed ? Cors::Preflight : Cors::None);
        }
        if (operation ? method != HTTP_POST : (endpoint == Metrics::Endpoint::Other || method != HTTP_GET))
        {
            answer.status = 404;
            return Respond(c, endpoint, answer, requestId, close, now);
        }
        if (endpoint == Metrics::Endpoint::Healthz)
        {
            answer.body = R"({"status":"alive"})";
            return Respond(c, endpoint, answer, requestId, close, now);
        }
        // Only the game's operations count against the address's limit: probes always get through.
        if (operation)
        {
            int retryAfter = 0;
            if (!_ipLimiter.Allow(c.remote, &retryAfter))
            {
                _metrics.RateLimited("address");
                answer.status = 429;
                answer.retryAfter = retryAfter;
                return Respond(c, endpoint, answer, requestId, close, now);
            }
        }
        c.state = State::Busy;
        Watch(c.fd, c.key, EPOLLRDHUP, EPOLL_CTL_MOD);
        // The worker may write the answer itself when nothing of this connection's waits to be written.
        auto gate = c.out.empty() ? c.gate : nullptr;
        auto job = [this, key = c.key, endpoint, requestId, close, remote = c.remote,
                    body = std::move(c.body), start = c.requestStart, cors = CorsOf(c),
                    gate = std::move(gate)]() mutable
        {
            Answer done = Operation(endpoint, body, requestId, remote);
            Finish(key, gate.get(), endpoint, done, requestId, close, start, cors);
        };
        Workers& pool = operation ? *_shared.workers : *_shared.probes;
        if (!pool.Post(std::move(job)))
        {
            c.state = State::Reading;
            answer.status = 503;
            answer.retryAfter = 1;
            Respond(c, endpoint, answer, requestId, true, now);
            return false;
        }
        return true;
    }

    // Runs on a worker thread.
    Answer Operation(Metrics::Endpoint endpoint, const std::string& body, const std::string& requestId,
                     const std::string& remote)
    {
        Answer answer;
        if (endpoint == Metrics::Endpoint::Readyz)
        {
            std::string error;
            if (_draining)
            {
                answer.status = 503;
                answer.body = R"({"status":"draining"})";
            }
            else if (_database.Ping(&error))
            {
                answer.body = R"({"status":"ready"})";
            }
            else
            {
                Log::Write(Log::Level::Error, "database not ready", requestId, {{"error", error}});
                answer.status = 503;
                answer.body = R"({"status":"database unavailable"})";
            }
            return answer;
        }
        if (endpoint == Metrics::Endpoint::Metrics)
        {
            answer.body = _metrics.Render();
            answer.contentType = "text/plain; version=0.0.4; charset=utf-8";
            return answer;
        }
        return OperationAnswer::Of(_service, _metrics, endpoint, body, requestId, remote);
    }

    // Whether an answer carries the page's cross-origin headers: none, those of an answer the page may read,
    // or those of an answered preflight.
    enum class Cors
    {
        None,
        Answer,
        Preflight
    };

    Cors CorsOf(const Connection& c) const
    {
        return !_config.corsOrigin.empty() && c.origin == _config.corsOrigin ? Cors::Answer : Cors::None;
    }

    std::string Render(const Answer& answer, const std::string& requestId, bool close, Cors cors) const
    {
        std::string out;
        out.reserve(answer.body.size() + 200);
        out += "HTTP/1.1 ";
        out += std::to_string(answer.status);
        out += ' ';
        out += OperationAnswer::StatusText(answer.status);
        out += "\r\nContent-Type: ";
        out += answer.contentType;
        out += "\r\nContent-Length: ";
        out += std::to_string(answer.body.size());
        out += "\r\nX-Request-Id: ";
        out += requestId;
        if (answer.retryAfter > 0)
        {
            out += "\r\nRetry-After: ";
            out += std::to_string(answer.retryAfter);
        }
        if (cors != Cors::None)
        {
            // Exactly the configured page, never a wildcard; the answer differs by Origin for any cache.
            out += "\r\nAccess-Control-Allow-Origin: ";
            out += _config.corsOrigin;
            out += "\r\nVary: Origin";
        }
        if (cors == Cors::Preflight)
        {
            out += "\r\nAccess-Control-Allow-Methods: POST\r\nAccess-Control-Allow-Headers: Content-Type"
                   "\r\nAccess-Control-Max-Age: 600";
        }
        out += close ? "\r\nConnection: close\r\n\r\n" : "\r\nConnection: keep-alive\r\n\r\n";
        out += answer.body;
        return out;
    }

    void Count(Metrics::Endpoint endpoint, const Answer& answer, const std::string& requestId,
               SteadyClock::time_point start, const std::string& remote)
    {
        const double seconds = start == SteadyClock::time_point{}
                                   ? 0.0
                                   : std::chrono::duration<double>(SteadyClock::now() - start).count();
        _metrics.Observe(endpoint, answer.status, seconds);
        if (_config.accessLog)
        {
            Log::Write(Log::Level::Info, "request", requestId,
                       {{"endpoint", Metrics::Name(endpoint)},
                        {"status", answer.status},
                        {"ms", seconds * 1000.0},
                        {"remote", remote}});
        }
    }

    // Answers on the loop's own thread; false when the connection was closed (c is gone) or reads no more.
    bool Respond(Connection& c, Metrics::Endpoint endpoint, const Answer& answer,
                 const std::string& requestId, bool close, SteadyClock::time_point now)
    {
        return Respond(c, endpoint, answer, requestId, close, now, CorsOf(c));
    }
    bool Respond(Connection& c, Metrics::Endpoint endpoint, const Answer& answer,
                 const std::string& requestId, bool close, SteadyClock::time_point now, Cors cors)
    {
        Count(endpoint, answer, requestId, c.requestStart, c.remote);
        if (!Queue(c, Render(answer, requestId, close, cors), close, now) || close)
        {
            return false;
        }
        return AfterAnswer(c, now);
    }

    // Runs on a worker thread: the answer is counted here (before it is sent, so a client that has its answer
    // finds it in the metrics). An answer that keeps the connection open is written here when the socket
    // takes it whole, and the socket watched for the next request again; the loop learns of it when it next
    // wakes (that request wakes it). Anything else is handed to the loop, which is woken to write it.
    void Finish(std::uint64_t key, Gate* gate, Metrics::Endpoint endpoint, const Answer& answer,
                const std::string& requestId, bool close, SteadyClock::time_point start, Cors cors)
    {
        Count(endpoint, answer, requestId, start, {});
        const bool last = close || _stopping || _draining;
        std::string bytes = Render(answer, requestId, last, cors);
        if (gate && !last)
        {
            std::lock_guard lock(gate->mutex);
            if (gate->open)
            {
                ssize_t n = 0;
                do
                {
                    n = ::send(gate->fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                } while (n < 0 && errno == EINTR);
                if (n > 0)
                {
                    bytes.erase(0, static_cast<std::size_t>(n));
                }
                if (bytes.empty())
                {
                    // Watched again together with the news, so a loop woken by the next request finds the
                    // connection answered (it takes the answers before it reads).
                    std::lock_guard done(_doneMutex);
                    Watch(gate->fd, key, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
                    _done.push_back(Done{key, {}, false});
                    return;
                }
            }
        }
        {
            std::lock_guard lock(_doneMutex);
            _done.push_back(Done{key, std::move(bytes), last});
        }
        WakeUp();
    }

    void Complete(SteadyClock::time_point now)
    {
        std::vector<Done> done;
        {
            std::lock_guard lock(_doneMutex);
            done.swap(_done);
        }
        for (auto& item : done)
        {
            auto found = _connections.find(item.key);
            if (found == _connections.end())
            {
                continue; // the client left while its request was handled
            }
            Connection& c = *found->second;
            c.state = State::Reading;
            if (item.bytes.empty() && !item.close)
            {
                // The worker wrote the answer and watches for the next request again.
                AfterAnswer(c, now);
                continue;
            }
            if (!Queue(c, std::move(item.bytes), item.close, now))
            {
                continue;
            }
            if (!item.close)
            {
                AfterAnswer(c, now);
            }
        }
    }

    // After an answer on a connection that stays open: the next request may already be waiting in c.in.
    // False when the connection was closed (c is gone) or reads no more.
    bool AfterAnswer(Connection& c, SteadyClock::time_point now)
    {
        if (c.state != State::Reading)
        {
            return false;
        }
        ResetRequest(c);
        c.idleSince = now;
        return c.in.empty() || Parse(c, now);
    }

    // Appends bytes to the connection's output and writes what the socket takes; false when it was closed.
    bool Queue(Connection& c, std::string bytes, bool close, SteadyClock::time_point now)
    {
        if (c.out.empty())
        {
            c.out = std::move(bytes);
            c.written = 0;
            c.writeStart = now;
        }
        else
        {
            c.out += bytes;
        }
        c.closeAfter = c.closeAfter || close;
        if (close)
        {
            c.state = State::Writing;
        }
        return Flush(c, now);
    }

    bool Flush(Connection& c, SteadyClock::time_point now)
    {
        while (c.written < c.out.size())
        {
            const ssize_t n = ::send(c.fd, c.out.data() + c.written, c.out.size() - c.written, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
            {
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            {
                Watch(c.fd, c.key, EPOLLOUT | EPOLLRDHUP | (c.state == State::Reading ? EPOLLIN : 0u),
                      EPOLL_CTL_MOD);
                return true;
            }
            if (n <= 0)
            {
                Close(c);
                return false;
            }
            c.written += static_cast<std::size_t>(n);
        }
        c.out.clear();
        c.written = 0;
        if (c.closeAfter)
        {
            if (c.refuse != 0 && c.in.size() + c.consumed > 0)
            {
                // A refused request may still be arriving: shut our side and let it drain for a moment.
                ::shutdown(c.fd, SHUT_WR);
                c.state = State::Lingering;
                c.lingerUntil = now + std::chrono::seconds(2);
                Watch(c.fd, c.key, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
                return false;
            }
            Close(c);
            return false;
        }
        (void)now;
        Watch(c.fd, c.key, c.state == State::Reading ? EPOLLIN | EPOLLRDHUP : EPOLLRDHUP, EPOLL_CTL_MOD);
        return true;
    }

    // Reads and drops what a lingering connection sends; closes it at its end, past 1 MiB or past its time.
    void Drop(Connection& c)
    {
        char buffer[16384];
        for (;;)
        {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
            {
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            {
                if (c.lingered <= 1024 * 1024)
                {
                    return;
                }
            }
            if (n > 0 && (c.lingered += static_cast<std::size_t>(n)) <= 1024 * 1024)
            {
                continue;
            }
            Close(c);
            return;
        }
    }

    // Closes connections past their deadlines; while stopping, idle ones too.
    void Sweep(SteadyClock::time_point now)
    {
        std::vector<Connection*> late;
        std::vector<Connection*> idle;
        const auto requestLimit = std::chrono::seconds(_config.readTimeout);
        const auto idleLimit = std::chrono::seconds(_config.keepAlive);
        const auto writeLimit = std::chrono::seconds(_config.writeTimeout);
        for (auto& [key, connection] : _connections)
        {
            Connection& c = *connection;
            if (c.state == State::Lingering)
            {
                if (now > c.lingerUntil || _stopping)
                {
                    idle.push_back(&c);
                }
                continue;
            }
            if (!c.out.empty() && now - c.writeStart > writeLimit)
            {
                idle.push_back(&c); // the client does not read its answer
            }
            else if (c.state != State::Reading || !c.out.empty())
            {
                continue;
            }
            else if (c.started && now - c.requestStart > requestLimit)
            {
                late.push_back(&c);
            }
            else if (!c.started && (_stopping || now - c.idleSince > idleLimit))
            {
                idle.push_back(&c);
            }
        }
        for (Connection* c : idle)
        {
            Close(*c);
        }
        for (Connection* c : late)
        {
            // The whole request must arrive within the limit, however slowly its bytes come.
            _metrics.ConnectionRefused("deadline");
            Log::Write(Log::Level::Warn, "request too slow", {},
                       {{"offset", c->consumed}, {"remote", c->remote}});
            Answer answer;
            answer.status = 408;
            Respond(*c, EndpointOf(*c), answer, Crypto::RandomHex(4), true, now);
        }
    }

    Shared& _shared;
    GameService& _service;
    Metrics& _metrics;
    Database& _database;
    const ServerConfig& _config;
    RateLimiter& _ipLimiter;
    std::atomic<bool>& _stopping;
    std::atomic<bool>& _draining;
    http_parser_settings _settings{};
    int _epoll = -1;
    int _wake = -1;
    bool _listening = false;
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> _connections;
    std::uint64_t _nextKey = kWakeKey;
    std::mutex _doneMutex;
    std::vector<Done> _done;
    std::atomic<bool> _running{false};
};

int HttpServer::Loop::OnHeadersComplete(http_parser* parser)
{
    auto& c = Of(parser);
    EndHeader(c);
    // A declared length above the cap is refused before a byte of the body is read.
    if ((parser->flags & F_CONTENTLENGTH) && parser->content_length > c.maxBody)
    {
        c.refuse = 413;
        return -1;
    }
    return 0;
}

int HttpServer::Loop::OnBody(http_parser* parser, const char* at, std::size_t length)
{
    auto& c = Of(parser);
    // Counted as it arrives, so chunked bodies meet the same cap as declared ones.
    if (c.body.size() + length > c.maxBody)
    {
        c.refuse = 413;
        return -1;
    }
    c.body.append(at, length);
    return 0;
}

HttpServer::HttpServer(GameService& service, Metrics& metrics, Database& database, const ServerConfig& config)
    : _shared(std::make_unique<Shared>(service, metrics, database, config))
{
}

HttpServer::~HttpServer()
{
    // The jobs still running answer through their loops: they end first.
    _shared->workers.reset();
    _shared->probes.reset();
    _loops.clear();
    if (_shared->listener >= 0)
    {
        ::close(_shared->listener);
    }
}

int HttpServer::Bind(const std::string& host, int port)
{
    const int bound = Loop::Listen(host, port, _shared->listener);
    if (bound < 0)
    {
        return -1;
    }
    _shared->workers = std::make_unique<Workers>(_shared->config.threads);
    _shared->probes = std::make_unique<Workers>(2);
    for (int i = 0; i < std::max(_shared->config.httpLoops, 1); ++i)
    {
        _loops.push_back(std::make_unique<Loop>(*_shared));
        _loops.back()->Start();
    }
    return bound;
}

bool HttpServer::Run()
{
    std::vector<std::thread> others;
    for (std::size_t i = 1; i < _loops.size(); ++i)
    {
        others.emplace_back([loop = _loops[i].get()] { loop->Run(); });
    }
    if (!_loops.empty())
    {
        _loops.front()->Run();
    }
    for (auto& thread : others)
    {
        thread.join();
    }
    return true;
}

void HttpServer::BeginDrain()
{
    _shared->draining = true;
}

bool HttpServer::Draining() const
{
    return _shared->draining;
}

void HttpServer::Stop()
{
    _shared->stopping = true;
    for (auto& loop : _loops)
    {
        loop->WakeUp();
    }
}

bool HttpServer::WaitUntilRunning()
{
    const auto running = [this]
    {
        return !_loops.empty() &&
               std::all_of(_loops.begin(), _loops.end(), [](const auto& loop) { return loop->Running(); });
    };
    for (int i = 0; i < 5000 && !running(); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return running();
}

std::size_t HttpServer::OpenConnections() const
{
    return _shared->open;
}

} // namespace Orvelle::Server
