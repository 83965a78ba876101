// Answering one game operation, whatever front it came through.
#include "server/OperationAnswer.h"

#include "server/DatabaseError.h"
#include "server/Log.h"

namespace Orvelle::Server
{

OperationAnswer OperationAnswer::Of(GameService& service, Metrics& metrics, Metrics::Endpoint endpoint,
                                    const std::string& body, const std::string& requestId,
                                    const std::string& remote)
{
    GameService::Reply reply;
    try
    {
        reply = service.Handle(endpoint, body);
    }
    catch (const DatabaseError& e)
    {
        Log::Write(Log::Level::Error, "database failure", requestId,
                   {{"endpoint", Metrics::Name(endpoint)}, {"error", e.what()}});
        reply = GameService::Reply{503, RefusedBody, "database", {}, 1};
    }
    catch (const std::exception& e)
    {
        Log::Write(Log::Level::Error, "request failed", requestId,
                   {{"endpoint", Metrics::Name(endpoint)}, {"error", e.what()}});
        reply = GameService::Reply{500, RefusedBody, {}, {}, 0};
    }
    if (!reply.reason.empty())
    {
        metrics.Refused(endpoint, reply.reason);
        nlohmann::json fields = {{"endpoint", Metrics::Name(endpoint)},
                                 {"reason", reply.reason},
                                 {"status", reply.status},
                                 {"remote", remote}};
        if (!reply.detail.empty())
        {
            fields["detail"] = reply.detail;
        }
        Log::Write(reply.status >= 500 ? Log::Level::Error : Log::Level::Warn, "refused", requestId, fields);
    }
    else if (!reply.detail.empty())
    {
        nlohmann::json fields = {{"endpoint", Metrics::Name(endpoint)}};
        if (reply.flags.is_object())
        {
            fields.update(reply.flags);
        }
        Log::Write(Log::Level::Warn, reply.detail, requestId, fields);
    }
    OperationAnswer answer;
    answer.status = reply.status;
    answer.body = std::move(reply.body);
    answer.retryAfter = reply.retryAfter;
    return answer;
}

const char* OperationAnswer::StatusText(int status)
{
    switch (status)
    {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 422:
        return "Unprocessable Entity";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace Orvelle::Server
