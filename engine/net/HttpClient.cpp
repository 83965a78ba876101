#include "engine/net/HttpClient.h"

#include "engine/core/Assert.h"
#include "engine/system/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

namespace Orvelle::Engine
{

namespace
{
std::vector<HttpClient*>& LiveClients()
{
    static std::vector<HttpClient*> clients;
    return clients;
}

// Case-insensitive prefix test; prefix is lowercase.
bool StartsWith(const std::string& url, const char* prefix)
{
    size_t n = std::char_traits<char>::length(prefix);
    if (url.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i])
            return false;
    return true;
}

bool AllowedScheme(const std::string& url)
{
    return StartsWith(url, "http://") || StartsWith(url, "https://");
}

std::string Trim(std::string s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

bool HasCrLf(const std::string& s)
{
    return s.find_first_of("\r\n") != std::string::npos;
}
} // namespace

struct HttpClient::Transfer
{
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    TaskSource<HttpResponse> source;
    std::string url;
    std::string body;
    std::string text;
    std::string statusLine;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    size_t limit = 0;
    bool tooLarge = false;
    bool noRedirects = false; // a 3xx answer is a failure, not a hop

    ~Transfer()
    {
        if (headers)
            curl_slist_free_all(headers);
        if (easy)
            curl_easy_cleanup(easy);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        if (t->text.size() + n > t->limit)
        {
            t->tooLarge = true;
            return 0; // makes libcurl stop with a write error
        }
        t->text.append(data, n);
        return n;
    }
    static size_t OnHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        std::string line(data, n);
        if (line.rfind("HTTP/", 0) == 0)
        {
            t->statusLine = Trim(line); // the last one wins after redirects and "100 Continue"
            t->text.clear();
        }
        return n;
    }
};

HttpClient::HttpClient(HttpSettings settings) : _settings(settings)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
    ORVELLE_ASSERT(_multi);
    LiveClients().push_back(this);
}

HttpClient::~HttpClient()
{
    auto& live = LiveClients();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (auto& [easy, transfer] : _transfers)
    {
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
        HttpResponse response;
        response.error = "request cancelled";
        transfer->source.SetResult(std::move(response));
    }
    _transfers.clear();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

HttpClient& HttpClient::Current()
{
    ORVELLE_ASSERT(!LiveClients().empty() && "no HttpClient exists");
    return *LiveClients().back();
}

bool HttpClient::HasCurrent()
{
    return !LiveClients().empty();
}

Task<HttpResponse> HttpClient::Get(std::string url)
{
    HttpRequest request;
    request.url = std::move(url);
    return Send(std::move(request));
}

Task<HttpResponse> HttpClient::Post(std::string url, std::string body,
                                    std::vector<std::pair<std::string, std::string>> headers)
{
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    return Send(std::move(request));
}

Task<HttpResponse> HttpClient::Send(HttpRequest request)
{
    auto transfer = std::make_unique<Transfer>();
    Task<HttpResponse> task = transfer->source.GetTask();
    auto fail = [&](std::string why)
    {
        HttpResponse response;
        response.error = std::move(why);
        transfer->source.SetResult(std::move(response));
        return std::move(task);
    };
    if (!AllowedScheme(request.url))
        return fail("only http and https addresses are allowed");
    for (auto& [name, value] : request.headers)
        if (name.empty() || HasCrLf(name) || HasCrLf(value) || name.find(':') != std::string::npos)
            return fail("malformed request header");

    transfer->easy = curl_easy_init();
    if (!transfer->easy)
        return fail("could not start a request");
    CURL* easy = transfer->easy;
    transfer->url = std::move(request.url);
    transfer->body = std::move(request.body);
    transfer->limit = _settings.maxResponseBytes;

    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (request.method == HttpMethod::Post)
    {
        // A POST body carries the player's hash: it is never re-sent to wherever a redirect points.
        transfer->noRedirects = true;
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    }
    else
    {
        // A redirect keeps the scheme: an https request never falls back to plain http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         StartsWith(transfer->url, "https://") ? "https" : "http");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    }
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _settings.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _settings.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""); // whatever libcurl can decode
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Orvelle");
    if (request.method == HttpMethod::Post)
    {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
        // No "Expect: 100-continue" round trip for large bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    }
    for (auto& [name, value] : request.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK)
        return fail("could not start a request");
    _transfers.emplace(easy, std::move(transfer));
    return task;
}

void HttpClient::Poll(int waitMs)
{
    if (_transfers.empty())
        return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    if (waitMs > 0 && running > 0)
    {
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
        curl_multi_perform(multi, &running);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        auto it = _transfers.find(message->easy_handle);
        if (it == _transfers.end())
            continue;
        int code = message->data.result;
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        _transfers.erase(it);
        curl_multi_remove_handle(multi, transfer->easy);
        Finish(*transfer, code);
    }
}

void HttpClient::Finish(Transfer& transfer, int curlCode)
{
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
    response.text = std::move(transfer.text);
    if (transfer.tooLarge)
        response.error = "response larger than " + std::to_string(transfer.limit) + " bytes";
    else if (curlCode != CURLE_OK)
    {
        response.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
        if (transfer.errorBuffer[0])
            response.error += std::string(": ") + transfer.errorBuffer;
    }
    else if (status >= 400)
        response.error =
            transfer.statusLine.empty() ? "HTTP status " + std::to_string(status) : transfer.statusLine;
    else if (transfer.noRedirects && status >= 300)
        response.error =
            (transfer.statusLine.empty() ? "HTTP status " + std::to_string(status) : transfer.statusLine) +
            " (redirects are not followed for POST)";
    else
        response.success = true;
    transfer.source.SetResult(std::move(response));
}

size_t HttpClient::PendingCount() const
{
    return _transfers.size();
}

} // namespace Orvelle::Engine
