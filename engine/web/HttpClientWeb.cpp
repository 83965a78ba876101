// The HTTP client in the browser, on the page's own fetch: the browser runs the requests between frames and
// its callbacks only mark them done; Poll completes them on the main loop as the desktop client does, and it
// never waits (waitMs is ignored: a page cannot block). The browser follows redirects itself and asks the
// server for CORS; a POST answered with a redirect still fails here as it does on the desktop, as far as the
// browser lets the final status show.
#include "engine/net/HttpClient.h"

#include "engine/core/Assert.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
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

bool StartsWith(const std::string& url, const char* prefix)
{
    size_t n = std::strlen(prefix);
    if (url.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i])
            return false;
    return true;
}

bool HasCrLf(const std::string& s)
{
    return s.find_first_of("\r\n") != std::string::npos;
}
} // namespace

struct HttpClient::Transfer
{
    TaskSource<HttpResponse> source;
    std::string body;
    std::vector<std::string> headerText; // name, value, name, value...
    std::vector<const char*> headerList; // the same, ended by nullptr, as the fetch takes them
    size_t limit = 0;
    bool post = false;
    bool done = false;
    HttpResponse response;

    // The browser's answer, taken while the fetch is still open.
    static void OnDone(emscripten_fetch_t* fetch)
    {
        auto* t = static_cast<Transfer*>(fetch->userData);
        if (!t)
        {
            // Its client is gone: nobody waits for this answer any more.
            emscripten_fetch_close(fetch);
            return;
        }
        HttpResponse& r = t->response;
        r.status = fetch->status;
        if (fetch->numBytes > t->limit)
            r.error = "response larger than " + std::to_string(t->limit) + " bytes";
        else
            r.text.assign(fetch->data ? fetch->data : "", static_cast<size_t>(fetch->numBytes));
        if (!r.error.empty())
            r.text.clear();
        else if (fetch->status == 0)
            r.error = "no answer (the address cannot be reached, or its server does not allow this page)";
        else if (fetch->status >= 400 || (t->post && fetch->status >= 300))
        {
            r.error = "HTTP status " + std::to_string(fetch->status);
            if (fetch->statusText[0])
                r.error += std::string(" ") + fetch->statusText;
        }
        else
            r.success = true;
        t->done = true;
    }
};

HttpClient::HttpClient(HttpSettings settings) : _settings(settings)
{
    LiveClients().push_back(this);
}

HttpClient::~HttpClient()
{
    auto& live = LiveClients();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (auto& [handle, transfer] : _transfers)
    {
        // A fetch still running keeps its memory until the browser calls back, which then only closes it.
        auto* fetch = static_cast<emscripten_fetch_t*>(handle);
        if (transfer->done)
            emscripten_fetch_close(fetch);
        else
            fetch->userData = nullptr;
        HttpResponse response;
        response.error = "request cancelled";
        transfer->source.SetResult(std::move(response));
    }
    _transfers.clear();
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
    if (!StartsWith(request.url, "http://") && !StartsWith(request.url, "https://"))
        return fail("only http and https addresses are allowed");
    for (auto& [name, value] : request.headers)
        if (name.empty() || HasCrLf(name) || HasCrLf(value) || name.find(':') != std::string::npos)
            return fail("malformed request header");

    transfer->limit = _settings.maxResponseBytes;
    transfer->post = request.method == HttpMethod::Post;
    transfer->body = std::move(request.body);
    for (auto& [name, value] : request.headers)
    {
        transfer->headerText.push_back(name);
        transfer->headerText.push_back(value);
    }
    for (const std::string& s : transfer->headerText)
        transfer->headerList.push_back(s.c_str());
    transfer->headerList.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, transfer->post ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(std::max(0L, _settings.totalTimeoutMs));
    attr.onsuccess = &Transfer::OnDone;
    attr.onerror = &Transfer::OnDone;
    attr.userData = transfer.get();
    attr.requestHeaders = transfer->headerList.size() > 1 ? transfer->headerList.data() : nullptr;
    if (transfer->post)
    {
        attr.requestData = transfer->body.data();
        attr.requestDataSize = transfer->body.size();
    }
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, request.url.c_str());
    if (!fetch)
        return fail("could not start a request");
    _transfers.emplace(fetch, std::move(transfer));
    return task;
}

void HttpClient::Poll(int)
{
    // Completing one request may start another (a routine resumes and sends): take the finished ones first.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto it = _transfers.begin(); it != _transfers.end();)
    {
        if (!it->second->done)
        {
            ++it;
            continue;
        }
        emscripten_fetch_close(static_cast<emscripten_fetch_t*>(it->first));
        finished.push_back(std::move(it->second));
        it = _transfers.erase(it);
    }
    for (auto& transfer : finished)
        Finish(*transfer, 0);
}

void HttpClient::Finish(Transfer& transfer, int)
{
    transfer.source.SetResult(std::move(transfer.response));
}

size_t HttpClient::PendingCount() const
{
    return _transfers.size();
}

} // namespace Orvelle::Engine
