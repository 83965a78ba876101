// One HTTP request: method, address, raw body and headers. Only http and https addresses are sent.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orvelle::Engine
{

enum class HttpMethod
{
    Get,
    Post
};

struct HttpRequest
{
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

} // namespace Orvelle::Engine
