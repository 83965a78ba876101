// The outcome of an HTTP request. success: an answer arrived with a status below 400 (below 300 for a POST,
// which follows no redirects). Otherwise error says why (the transport's text, or the status line of an error
// answer); text holds whatever body arrived.
#pragma once

#include <string>

namespace Orvelle::Engine
{

struct HttpResponse
{
    bool success = false;
    long status = 0; // 0 when no answer arrived
    std::string error;
    std::string text;
};

} // namespace Orvelle::Engine
