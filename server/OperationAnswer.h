// One game operation answered as every front of the server answers it: the service's reply, a database
// failure turned into 503 and any other failure into 500, refusals counted and logged. The HTTP front and the
// game's in-process server both go through it, so the game sees the same statuses and bodies either way.
#pragma once

#include <string>

#include "server/GameService.h"
#include "server/Metrics.h"

namespace Orvelle::Server
{

struct OperationAnswer
{
    static constexpr const char* JsonType = "application/json; charset=utf-8";
    // The body of every refusal that has nothing more to say.
    static constexpr const char* RefusedBody = R"({"error":true})";

    int status = 200;
    std::string body = RefusedBody;
    const char* contentType = JsonType;
    int retryAfter = 0; // seconds, with 429 and 503

    // Runs one operation of the game (CheckUser ... CallbackPay) on the service.
    static OperationAnswer Of(GameService& service, Metrics& metrics, Metrics::Endpoint endpoint,
                              const std::string& body, const std::string& requestId,
                              const std::string& remote);
    // "OK", "Not Found", ...: the words of a status line.
    static const char* StatusText(int status);
};

} // namespace Orvelle::Server
