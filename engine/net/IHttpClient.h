// What a caller of a web service needs of an HTTP client: send a request and await its answer. The program
// picks the transport (HttpClient, on libcurl); code that only talks through this interface links no network
// library, so a tool that never reaches a server carries none.
#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/routine/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvelle::Engine
{

class IHttpClient
{
public:
    IHttpClient(const IHttpClient&) = delete;
    IHttpClient& operator=(const IHttpClient&) = delete;

    // The most recently created live client, or null when the program made none.
    static IHttpClient* Current();

    // Completes exactly once, also when the request fails.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;

    Task<HttpResponse> Post(std::string url, std::string body,
                            std::vector<std::pair<std::string, std::string>> headers = {})
    {
        HttpRequest request;
        request.method = HttpMethod::Post;
        request.url = std::move(url);
        request.body = std::move(body);
        request.headers = std::move(headers);
        return Send(std::move(request));
    }

protected:
    // A client is live from its construction to its destruction.
    IHttpClient();
    virtual ~IHttpClient();
};

} // namespace Orvelle::Engine
