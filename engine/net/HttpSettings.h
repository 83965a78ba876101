// Time and size limits of the HTTP client. Defaults: 10 s to connect, 30 s for a whole request, 64 MiB
// answers.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Orvelle::Engine
{

struct HttpSettings
{
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    size_t maxResponseBytes = 64u * 1024u * 1024u;
    // The network library's file; empty for the system's libcurl.
    std::string library;

    // From the "http" section of the configuration ({"connectTimeoutSeconds", "totalTimeoutSeconds",
    // "maxResponseBytes"}), then the environment (ORVELLE_HTTP_CONNECT_TIMEOUT, ORVELLE_HTTP_TIMEOUT,
    // seconds). Missing or unusable values keep the defaults (logged once).
    static HttpSettings From(const nlohmann::json& section);
};

} // namespace Orvelle::Engine
