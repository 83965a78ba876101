// The HTTP client on libcurl's multi interface. Requests run while the main loop polls (the client is an
// ISystem: PreFrame polls without waiting), so no frame ever blocks; each request is awaitable from a routine
// as Task<HttpResponse> and completes exactly once, also when it fails. TLS is verified as libcurl does by
// default. A GET follows redirects that keep its scheme; a POST follows none (its 3xx answer is a failure).
// libcurl is loaded with the first request, not with the program: a client that never sends costs nothing.
// When it cannot be loaded, every request fails with the reason (logged once).
#pragma once

#include "engine/core/ISystem.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpSettings.h"
#include "engine/net/IHttpClient.h"
#include "engine/routine/Task.h"

#include <map>
#include <memory>

namespace Orvelle::Engine
{

class HttpClient final : public ISystem, public IHttpClient
{
public:
    explicit HttpClient(HttpSettings settings = {});
    // Pending requests complete as failed ("request cancelled").
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The most recently created live client; asserts there is one.
    static HttpClient& Current();
    static bool HasCurrent();

    Task<HttpResponse> Send(HttpRequest request) override;
    Task<HttpResponse> Get(std::string url);
    Task<HttpResponse> Post(std::string url, std::string body,
                            std::vector<std::pair<std::string, std::string>> headers = {});

    // Moves every request along and completes the finished ones. waitMs > 0 lets tools wait for activity;
    // the main loop polls with 0.
    void Poll(int waitMs = 0);
    void PreFrame(World& world) override { Poll(0); }

    size_t PendingCount() const;
    const HttpSettings& Settings() const { return _settings; }

private:
    struct Transfer;
    void Finish(Transfer& transfer, int curlCode);
    HttpSettings _settings;
    const void* _library = nullptr; // the loaded library's functions, from the first request on
    void* _multi = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
};

} // namespace Orvelle::Engine
