// Routes, limits, logs and metrics of the HTTP front.
#include "server/HttpServer.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>

#include "server/Crypto.h"
#include "server/DatabaseError.h"
#include "server/Log.h"

namespace Orvelle::Server {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Each request runs start to end on one worker thread: its start time and id live here.
thread_local SteadyClock::time_point requestStart{};
thread_local std::string requestId;
thread_local double requestSeconds = 0;

std::atomic<std::uint64_t> requestNumber{0};
const std::string processTag = Crypto::RandomHex(4);

bool SaneRequestId(const std::string& id) {
    if (id.empty() || id.size() > 64) {
        return false;
    }
    for (char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                        c == '_' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

constexpr const char* kJson = "application/json; charset=utf-8";

} // namespace

HttpServer::HttpServer(GameService& service, Metrics& metrics, Database& database, const ServerConfig& config)
    : _service(service), _metrics(metrics), _database(database), _config(config),
      _ipLimiter(config.ipRate, config.ipBurst), _http(std::make_unique<httplib::Server>()) {
    const int threads = config.threads;
    _http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    _http->set_payload_max_length(config.maxBody);
    _http->set_read_timeout(config.readTimeout, 0);
    _http->set_write_timeout(config.writeTimeout, 0);
    _http->set_keep_alive_timeout(config.keepAlive);
    _http->set_keep_alive_max_count(100000);
    _http->set_tcp_nodelay(true);
    Routes();
}

HttpServer::~HttpServer() = default;

int HttpServer::Bind(const std::string& host, int port) {
    // The library listens with a backlog of 5, which drops connections when many clients connect at once
    // (each then waits a second for a retry). Listening again on the same socket raises the backlog.
    int listenSocket = -1;
    _http->set_socket_options([&listenSocket](int socket) {
        httplib::default_socket_options(socket);
        listenSocket = socket;
    });
    const int bound = port == 0 ? _http->bind_to_any_port(host) : (_http->bind_to_port(host, port) ? port : -1);
    if (bound > 0 && listenSocket >= 0) {
        ::listen(listenSocket, 1024);
    }
    return bound;
}

bool HttpServer::Run() { return _http->listen_after_bind(); }

void HttpServer::Stop() { _http->stop(); }

bool HttpServer::WaitUntilRunning() {
    for (int i = 0; i < 5000 && !_http->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return _http->is_running();
}

void HttpServer::Routes() {
    _http->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        requestStart = SteadyClock::now();
        const std::string given = req.get_header_value("X-Request-Id");
        requestId = SaneRequestId(given) ? given : processTag + "-" + std::to_string(++requestNumber);
        res.set_header("X-Request-Id", requestId);
        int retryAfter = 0;
        if (!_ipLimiter.Allow(req.remote_addr, &retryAfter)) {
            _metrics.RateLimited("address");
            res.status = 429;
            res.set_header("Retry-After", std::to_string(retryAfter));
            res.set_content(R"({"error":true})", kJson);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    const Metrics::Endpoint operations[] = {Metrics::Endpoint::CheckUser,         Metrics::Endpoint::LoadData,
                                            Metrics::Endpoint::AutoSave,          Metrics::Endpoint::TakenNewbieReward,
                                            Metrics::Endpoint::GetDonate,         Metrics::Endpoint::NewDay,
                                            Metrics::Endpoint::CallbackPay};
    for (const auto endpoint : operations) {
        _http->Post(std::string("/") + Metrics::Name(endpoint),
                    [this, endpoint](const httplib::Request& req, httplib::Response& res) {
                        GameService::Reply reply;
                        try {
                            reply = _service.Handle(endpoint, req.body);
                        } catch (const DatabaseError& e) {
                            Log::Write(Log::Level::Error, "database failure", requestId,
                                       {{"endpoint", Metrics::Name(endpoint)}, {"error", e.what()}});
                            reply = GameService::Reply{503, R"({"error":true})", "database", {}, 1};
                        }
                        res.status = reply.status;
                        res.set_content(reply.body, kJson);
                        if (reply.retryAfter > 0) {
                            res.set_header("Retry-After", std::to_string(reply.retryAfter));
                        }
                        if (!reply.reason.empty()) {
                            _metrics.Refused(endpoint, reply.reason);
                            nlohmann::json fields = {{"endpoint", Metrics::Name(endpoint)},
                                                     {"reason", reply.reason},
                                                     {"status", reply.status},
                                                     {"remote", req.remote_addr}};
                            if (!reply.detail.empty()) {
                                fields["detail"] = reply.detail;
                            }
                            Log::Write(reply.status >= 500 ? Log::Level::Error : Log::Level::Warn, "refused",
                                       requestId, fields);
                        } else if (!reply.detail.empty()) {
                            Log::Write(Log::Level::Warn, reply.detail, requestId,
                                       {{"endpoint", Metrics::Name(endpoint)}});
                        }
                    });
    }

    _http->Get("/healthz", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"status":"alive"})", kJson);
    });
    _http->Get("/readyz", [this](const httplib::Request&, httplib::Response& res) {
        std::string error;
        if (_database.Ping(&error)) {
            res.set_content(R"({"status":"ready"})", kJson);
            return;
        }
        Log::Write(Log::Level::Error, "database not ready", requestId, {{"error", error}});
        res.status = 503;
        res.set_content(R"({"status":"database unavailable"})", kJson);
    });
    _http->Get("/metrics", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(_metrics.Render(), "text/plain; version=0.0.4; charset=utf-8");
    });

    _http->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) {
            res.set_content(R"({"error":true})", kJson);
        }
    });
    _http->set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr failure) {
        std::string what = "unknown failure";
        try {
            if (failure) {
                std::rethrow_exception(failure);
            }
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Log::Write(Log::Level::Error, "request failed", requestId, {{"path", req.path}, {"error", what}});
        res.status = 500;
        res.set_content(R"({"error":true})", kJson);
    });

    // Counted once the answer is final and before it is sent, so a client that has its answer also finds it in
    // the metrics.
    _http->set_post_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        requestSeconds = 0;
        if (requestStart != SteadyClock::time_point{}) {
            requestSeconds = std::chrono::duration<double>(SteadyClock::now() - requestStart).count();
        }
        requestStart = {};
        _metrics.Observe(Metrics::EndpointOf(req.path), res.status, requestSeconds);
    });

    _http->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        const double seconds = requestSeconds;
        requestSeconds = 0;
        const auto endpoint = Metrics::EndpointOf(req.path);
        if (res.status == 413) {
            Log::Write(Log::Level::Warn, "body too large", requestId,
                       {{"path", req.path}, {"remote", req.remote_addr}});
        }
        if (_config.accessLog) {
            Log::Write(Log::Level::Info, "request", requestId,
                       {{"method", req.method},
                        {"endpoint", Metrics::Name(endpoint)},
                        {"status", res.status},
                        {"ms", seconds * 1000.0},
                        {"remote", req.remote_addr}});
        }
        requestId.clear();
    });
}

} // namespace Orvelle::Server
