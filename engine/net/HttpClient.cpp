/*
 * Sends HTTP requests through libcurl's multi interface, with the library opened at run time and
 * called through a table of function pointers. Send checks a request, sets up a Transfer for it
 * and hands that to the multi handle, but no data moves until Poll is called, so Poll has to be
 * called repeatedly while requests are pending. Poll passes each ended transfer to Finish, which
 * turns it into an HttpResponse and completes the caller's task. Failures arrive the same way, as
 * a response with its error set.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Assert.h"
#include "engine/system/Log.h"
#include "engine/system/SymbolTable.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <vector>

namespace Orvelle::Engine
{

namespace
{
// Clients in order of creation, which Current relies on. Nothing locks the list, so clients have
// to be created, destroyed and looked up on one thread.
std::vector<HttpClient*>& LiveClients()
{
    static std::vector<HttpClient*> clients;
    return clients;
}

// The network library, loaded the first time a client sends a request: a game that never reaches a server
// over the network starts without it and everything it depends on (TLS, name lookups, the protocols' own
// libraries). Only the functions below are used.
struct Curl
{
    std::string error; // why it could not be loaded; empty when it is
    CURLcode (*globalInit)(long) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    CURLMcode (*multiAdd)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemove)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd[], unsigned int, int, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
};

// The system's libraries with this interface, in the order tried.
constexpr const char* SystemLibraries[] = {"libcurl.so.4", "libcurl-gnutls.so.4"};

// Check `error` before calling through the result: when it is set, some or all of the pointers may
// be null.
Curl Open(const std::string& file)
{
    Curl curl;
    void* handle = nullptr;
    std::string tried;
    // A named file is the only candidate; the system's libraries are not tried after it.
    const std::vector<std::string> names =
        file.empty() ? std::vector<std::string>(std::begin(SystemLibraries), std::end(SystemLibraries))
                     : std::vector<std::string>{file};
    for (const std::string& name : names)
    {
        // RTLD_NOW binds every function at load, so a missing dependency shows up here and not in
        // the middle of a request. RTLD_LOCAL keeps the library's symbols from being used to
        // resolve those of libraries loaded later.
        handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle)
            break;
        // dlerror clears its message when read, so it is called once and the result kept.
        const char* why = ::dlerror();
        tried += (tried.empty() ? "" : "; ") + std::string(why ? why : name + ": not found");
    }
    if (!handle)
    {
        curl.error = "the network library cannot be loaded (" + tried + ")";
        return curl;
    }
    SymbolTable symbols(handle);
    symbols.Resolve(curl.globalInit, "curl_global_init");
    symbols.Resolve(curl.multiInit, "curl_multi_init");
    symbols.Resolve(curl.multiCleanup, "curl_multi_cleanup");
    symbols.Resolve(curl.multiAdd, "curl_multi_add_handle");
    symbols.Resolve(curl.multiRemove, "curl_multi_remove_handle");
    symbols.Resolve(curl.multiPerform, "curl_multi_perform");
    symbols.Resolve(curl.multiPoll, "curl_multi_poll");
    symbols.Resolve(curl.multiInfoRead, "curl_multi_info_read");
    symbols.Resolve(curl.easyInit, "curl_easy_init");
    symbols.Resolve(curl.easyCleanup, "curl_easy_cleanup");
    symbols.Resolve(curl.easySetopt, "curl_easy_setopt");
    symbols.Resolve(curl.easyGetinfo, "curl_easy_getinfo");
    symbols.Resolve(curl.easyStrerror, "curl_easy_strerror");
    symbols.Resolve(curl.slistAppend, "curl_slist_append");
    symbols.Resolve(curl.slistFreeAll, "curl_slist_free_all");
    if (!symbols.Complete())
    {
        // Kept loaded: a library may not be unloaded once its initialisers ran.
        curl.error = "the network library " + names.front() + " lacks functions the game uses (too old?)";
        return curl;
    }
    if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        curl.error = "the network library could not start";
    return curl;
}

// The library by file name (empty: the system's), loaded once per process and kept. When it cannot be
// loaded, its error says why (logged once).
const Curl& Library(const std::string& file)
{
    // A failed load stays in the map too, so later requests get the same error without another
    // attempt. Map nodes do not move on insertion, so the returned reference, whose address
    // HttpClient keeps, stays valid after the lock is released.
    static std::mutex mutex;
    static std::map<std::string, Curl> loaded;
    std::lock_guard lock(mutex);
    auto it = loaded.find(file);
    if (it == loaded.end())
    {
        it = loaded.emplace(file, Open(file)).first;
        if (!it->second.error.empty())
            Log::Line("no HTTP requests: " + it->second.error);
    }
    return it->second;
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

// Used on header names and values: a line break would end the header early, so "a\r\nX: b" would
// go out as two headers.
bool HasCrLf(const std::string& s)
{
    return s.find_first_of("\r\n") != std::string::npos;
}
} // namespace

// Everything one request needs until it ends. libcurl holds raw pointers to this object, its body
// and its error buffer, so it lives on the heap and must not move or die while its handle is in
// the multi handle.
struct HttpClient::Transfer
{
    const Curl* curl = nullptr;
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

    // `curl` is still null when Send refuses a request early, but then so are both pointers tested
    // here.
    ~Transfer()
    {
        if (headers)
            curl->slistFreeAll(headers);
        if (easy)
            curl->easyCleanup(easy);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        // The count is of decoded bytes, after any decompression. With a limit of 100 and 90 held,
        // a chunk of 10 fits and one of 11 stops the transfer.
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
        // libcurl calls this once per header line. A status line opens a new answer, so text
        // gathered from an earlier one is dropped with it.
        if (line.rfind("HTTP/", 0) == 0)
        {
            t->statusLine = Trim(line); // the last one wins after redirects and "100 Continue"
            t->text.clear();
        }
        return n;
    }
};

HttpClient::HttpClient(HttpSettings settings) : _settings(std::move(settings))
{
    LiveClients().push_back(this);
}

HttpClient::~HttpClient()
{
    // Leaves the list first, so code that runs as the results below are delivered cannot get this
    // client from Current.
    auto& live = LiveClients();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    const Curl* curl = static_cast<const Curl*>(_library);
    // Each handle leaves the multi handle before its Transfer cleans it up, and the multi handle
    // goes last, the order libcurl asks for. The waiting tasks still get an answer. `curl` is null
    // only if no request ever got started, and then the loop has nothing to do.
    for (auto& [easy, transfer] : _transfers)
    {
        curl->multiRemove(static_cast<CURLM*>(_multi), transfer->easy);
        HttpResponse response;
        response.error = "request cancelled";
        transfer->source.SetResult(std::move(response));
    }
    _transfers.clear();
    if (_multi)
        curl->multiCleanup(static_cast<CURLM*>(_multi));
}

// The newest client still alive: with A then B created it is B, and A again once B is destroyed.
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
    // Taken now because `transfer` moves into the map at the end. `fail` moves the task out, so it
    // may be called only once, as the returned value.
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

    // Done by the first request that gets this far. `_library` is set last, so non-null means
    // `_multi` is valid as well; if either step fails it stays null and the next Send tries again.
    if (!_library)
    {
        const Curl& curl = Library(_settings.library);
        if (!curl.error.empty())
            return fail(curl.error);
        _multi = curl.multiInit();
        if (!_multi)
            return fail("could not start a request");
        _library = &curl;
    }
    const Curl& curl = *static_cast<const Curl*>(_library);
    transfer->curl = &curl;
    transfer->easy = curl.easyInit();
    if (!transfer->easy)
        return fail("could not start a request");
    CURL* easy = transfer->easy;
    // Moved into the transfer before any option is set, so that the pointers given to libcurl
    // outlive this call.
    transfer->url = std::move(request.url);
    transfer->body = std::move(request.body);
    transfer->limit = _settings.maxResponseBytes;

    // easySetopt is variadic and converts nothing: plain numbers must be passed as long (hence 1L)
    // and the _LARGE options as curl_off_t.
    curl.easySetopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (request.method == HttpMethod::Post)
    {
        // A POST body carries the player's hash: it is never re-sent to wherever a redirect points.
        transfer->noRedirects = true;
        curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    }
    else
    {
        // A redirect keeps the scheme: an https request never falls back to plain http.
        curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                        StartsWith(transfer->url, "https://") ? "https" : "http");
        curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        // A sixth hop ends the transfer with an error, which Finish reports.
        curl.easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
    }
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _settings.connectTimeoutMs);
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, _settings.totalTimeoutMs);
    curl.easySetopt(easy, CURLOPT_ACCEPT_ENCODING, ""); // whatever libcurl can decode
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl.easySetopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl.easySetopt(easy, CURLOPT_USERAGENT, "Orvelle");
    if (request.method == HttpMethod::Post)
    {
        curl.easySetopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy the body. Its size is given explicitly, so it may contain zero
        // bytes or be empty.
        curl.easySetopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
        // No "Expect: 100-continue" round trip for large bodies.
        transfer->headers = curl.slistAppend(transfer->headers, "Expect:");
    }
    // slistAppend copies the string, so a temporary will do. The list itself is not copied by the
    // handle and is freed with the Transfer.
    for (auto& [name, value] : request.headers)
        transfer->headers = curl.slistAppend(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers)
        curl.easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl.multiAdd(static_cast<CURLM*>(_multi), easy) != CURLM_OK)
        return fail("could not start a request");
    // Keyed by the handle, which is how Poll finds the transfer again. Moving the unique_ptr
    // leaves the Transfer's address as libcurl knows it.
    _transfers.emplace(easy, std::move(transfer));
    return task;
}

void HttpClient::Poll(int waitMs)
{
    // Also guards the casts below, since `_library` is set whenever a transfer exists.
    if (_transfers.empty())
        return;
    const Curl& curl = *static_cast<const Curl*>(_library);
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl.multiPerform(multi, &running);
    // With waitMs at 0 the call does not wait. Otherwise it sleeps until a socket is ready or the
    // time is up, then performs again to use what arrived; if the first pass ended everything,
    // there is no wait.
    if (waitMs > 0 && running > 0)
    {
        curl.multiPoll(multi, nullptr, 0, waitMs, nullptr);
        curl.multiPerform(multi, &running);
    }
    int left = 0;
    while (CURLMsg* message = curl.multiInfoRead(multi, &left))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        auto it = _transfers.find(message->easy_handle);
        if (it == _transfers.end())
            continue;
        // Copied out first, because removing the handle invalidates the message.
        int code = message->data.result;
        // Out of the map before Finish completes the task, so code which that sets going can call
        // Send or PendingCount and find this request already gone.
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        _transfers.erase(it);
        curl.multiRemove(multi, transfer->easy);
        Finish(*transfer, code);
    }
}

// The order of the tests matters: an oversized answer also ends in a libcurl write error, so it is
// tested first to give the clearer reason. Status stays 0 if no answer came. The text received is
// kept on failure as well: a 404 gives success false, an error such as "HTTP/1.1 404 Not Found"
// and the server's page in `text`.
void HttpClient::Finish(Transfer& transfer, int curlCode)
{
    HttpResponse response;
    long status = 0;
    transfer.curl->easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
    response.text = std::move(transfer.text);
    if (transfer.tooLarge)
        response.error = "response larger than " + std::to_string(transfer.limit) + " bytes";
    else if (curlCode != CURLE_OK)
    {
        // The general reason first, then the details libcurl wrote for this transfer, if it wrote
        // any.
        response.error = transfer.curl->easyStrerror(static_cast<CURLcode>(curlCode));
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

// Requests that have not yet reached Finish; at 0, Poll returns at once.
size_t HttpClient::PendingCount() const
{
    return _transfers.size();
}

} // namespace Orvelle::Engine
