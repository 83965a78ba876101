// The HTTP client against a real HTTP server on 127.0.0.1: answers, error statuses, refused connections,
// time limits, large bodies, and awaiting a request from a routine while frames go on.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Orvelle::Engine;

namespace
{
// Answers on a thread of its own for as long as the object lives. The routes are registered before
// it starts to listen, and the constructor returns once it is running, so a test can send requests
// at once.
class LocalServer
{
public:
    LocalServer()
    {
        _server.Post("/echo",
                     [](const httplib::Request& req, httplib::Response& res) {
                         // Sends back the content type and the body as they arrived, joined by a
                         // bar, so one comparison checks both.
                         res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
                     });
        _server.Get("/hello", [](const httplib::Request&, httplib::Response& res)
                    { res.set_content("hi", "text/plain"); });
        _server.Post("/broken",
                     [](const httplib::Request&, httplib::Response& res)
                     {
                         res.status = 500;
                         res.set_content("{\"error\":true}", "application/json");
                     });
        _server.Get("/slow",
                    [](const httplib::Request&, httplib::Response& res)
                    {
                        // Longer than the 300 ms limit of the client that asks for it, so the
                        // answer comes too late.
                        std::this_thread::sleep_for(std::chrono::milliseconds(800));
                        res.set_content("late", "text/plain");
                    });
        _server.Get("/large",
                    [](const httplib::Request&, httplib::Response& res)
                    {
                        std::string body(6 * 1024 * 1024, 'x');
                        // Each block of 4096 bytes starts with a letter that depends on its
                        // number, so a lost or shifted part shows up. Block 27 starts with 'b', as
                        // 27 % 26 is 1.
                        for (size_t i = 0; i < body.size(); i += 4096)
                            body[i] = static_cast<char>('a' + (i / 4096) % 26);
                        res.set_content(body, "application/octet-stream");
                    });
        _server.Post("/moved",
                     [](const httplib::Request&, httplib::Response& res)
                     {
                         // Status 307 asks the client to repeat the same method and body at the
                         // new address, so a client that followed it would post the body to /echo.
                         res.status = 307;
                         res.set_header("Location", "/echo");
                     });
        _server.Get("/hop",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello", 302); });
        // The target has the https scheme but the port of this plain server. The port is read when
        // the request comes in, after it has been set.
        _server.Get("/upgrade", [this](const httplib::Request&, httplib::Response& res)
                    { res.set_redirect("https://127.0.0.1:" + std::to_string(_port) + "/hello", 302); });
        _server.set_logger(
            [this](const httplib::Request& req, const httplib::Response&)
            {
                if (req.path == "/echo")
                    ++echoes;
            });
        // The system picks a free port. It is stored before the thread starts, so handlers on
        // other threads can read it without a lock.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Without this wait a test's first request could come before the server is ready to
        // answer.
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer()
    {
        // Stopping makes the listening call return, so the join can end. A std::thread destroyed
        // while still joinable would terminate the program.
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    std::atomic<int> echoes = 0; // requests that reached /echo

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

// Polls until the task is done (a tool's loop; the game polls once per frame).
HttpResponse Await(HttpClient& client, Task<HttpResponse>& task)
{
    // Polling drives all requests of the client, so others started earlier move on while this one
    // is awaited. The loop gives up after 2000 polls, and the caller then gets an empty response
    // instead of a hang.
    for (int i = 0; i < 2000 && !task.IsDone(); ++i)
        client.Poll(10);
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.await_resume() : HttpResponse{};
}

// A port on 127.0.0.1 that nothing listens on: bound once by the system's choice, then closed.
int ClosedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address has port 0, which asks the system for a free one; getsockname then tells
    // which it chose. The socket never listens, so connecting to the port is refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}
} // namespace

class HttpClientTest : public ::testing::Test
{
protected:
    // Google Test builds a new fixture for each test, so each gets its own server and port and a
    // count that starts at 0.
    LocalServer server;
};

TEST_F(HttpClientTest, PostSendsTheRawBodyAndHeadersAndReturnsTheAnswer)
{
    HttpClient client;
    // The body holds two-byte UTF-8 characters. It must come back byte for byte, which a
    // conversion on the way would spoil.
    std::string body = "{\"hash\":\"\xc3\xa9t\xc3\xa9\"}";
    auto task = client.Post(server.Url("/echo"), body, {{"Content-Type", "application/json; charset=UTF-8"}});
    HttpResponse r = Await(client, task);
    EXPECT_TRUE(r.success) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.text, "application/json; charset=UTF-8|" + body);

    auto get = client.Get(server.Url("/hello"));
    EXPECT_EQ(Await(client, get).text, "hi");
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, FailuresCompleteWithAnErrorText)
{
    HttpSettings quick;
    // The limit holds for all requests of this client; /slow is the route that exceeds it, with
    // 800 ms.
    quick.totalTimeoutMs = 300;
    HttpClient client(quick);

    auto broken = client.Post(server.Url("/broken"), "{}");
    auto refused = client.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x");
    auto slow = client.Get(server.Url("/slow"));
    auto notHttp = client.Get("file:///etc/passwd");
    // The line break inside the value would begin a second header on the wire, so the client has
    // to refuse the whole request.
    auto badHeader = client.Post(server.Url("/echo"), "", {{"X-A", "1\r\nX-Injected: 2"}});

    HttpResponse r = Await(client, broken);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.status, 500);
    // For an HTTP error the text is the answer's status line, and the body is still handed over
    // for the caller to read.
    EXPECT_EQ(r.error, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(r.text, "{\"error\":true}");

    r = Await(client, refused);
    EXPECT_FALSE(r.success);
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(r.status, 0);
    // The first letter is left out so that the check holds whether the message writes it large or
    // small.
    EXPECT_NE(r.error.find("onnect"), std::string::npos) << r.error;

    r = Await(client, slow);
    EXPECT_FALSE(r.success);
    EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;

    // Neither of these two gets an Await of its own: a refused request counts as finished, with a
    // failed result.
    EXPECT_TRUE(notHttp.IsDone());
    EXPECT_FALSE(notHttp.await_resume().success);
    EXPECT_TRUE(badHeader.IsDone());
    EXPECT_EQ(badHeader.await_resume().error, "malformed request header");
}

TEST_F(HttpClientTest, APostIsNeverRedirectedAndAGetKeepsItsScheme)
{
    HttpClient client;
    auto moved = client.Post(server.Url("/moved"), "{\"hash\":\"secret\"}");
    HttpResponse r = Await(client, moved);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.status, 307);
    EXPECT_NE(r.error.find("307"), std::string::npos) << r.error;
    // The logger counts requests to /echo, so 0 shows that the post stopped at the redirect and
    // did not send its body on.
    EXPECT_EQ(server.echoes.load(), 0) << "the body went on to the redirect's target";

    // A GET may follow a redirect that stays on plain http; the text comes from /hello.
    auto hop = client.Get(server.Url("/hop"));
    r = Await(client, hop);
    EXPECT_TRUE(r.success) << r.error;
    EXPECT_EQ(r.text, "hi");

    auto upgrade = client.Get(server.Url("/upgrade"));
    r = Await(client, upgrade);
    EXPECT_FALSE(r.success);
    // Refused before any connection is tried, not a failed TLS handshake with the plain server.
    EXPECT_NE(r.error.find("rotocol"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, LargeBodiesArriveWholeAndTheSizeLimitHolds)
{
    HttpClient client;
    auto task = client.Get(server.Url("/large"));
    HttpResponse r = Await(client, task);
    ASSERT_TRUE(r.success) << r.error;
    ASSERT_EQ(r.text.size(), 6u * 1024u * 1024u);
    // 4096 * 27 is the start of block 27, so the letter there shows that the data arrived in its
    // place.
    EXPECT_EQ(r.text[4096 * 27], 'b');

    HttpSettings small;
    // The limit of 1 MiB is below the 6 MiB body, and the error names it in bytes.
    small.maxResponseBytes = 1024 * 1024;
    HttpClient limited(small);
    auto capped = limited.Get(server.Url("/large"));
    r = Await(limited, capped);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.error, "response larger than 1048576 bytes");
}

TEST_F(HttpClientTest, ARoutineAwaitsTheAnswerWhileFramesGoOn)
{
    struct Caller : Component
    {
        HttpResponse result;
        bool done = false;
        // The url is taken by value because a coroutine keeps its parameters in its own frame. A
        // reference to the caller's temporary string would dangle once the routine is suspended.
        Routine Call(HttpClient& client, std::string url)
        {
            result = co_await client.Get(std::move(url));
            done = true;
        }
    };
    World world;
    HeadlessBackend backend(world);
    HttpClient client;
    // As a system of the world the client is driven by the frames; nothing in this test polls it
    // directly.
    world.AddSystem(&client);
    auto* caller = world.CreateObject("caller")->AddComponent<Caller>();
    caller->StartRoutine(caller->Call(client, server.Url("/hello")));

    int frames = 0;
    while (!caller->done && frames < 5000)
    {
        backend.Step();
        ++frames;
        // The pause gives the server's thread time to answer. With the limit of 5000 frames the
        // loop runs for at least 5 seconds before it gives up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The client is declared after the world and so destroyed first; it is taken out before that,
    // and before an assertion that could end the test early.
    world.RemoveSystem(&client);
    ASSERT_TRUE(caller->done);
    // More than one frame shows that the routine gave way while it waited instead of blocking the
    // first frame.
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(caller->result.success);
    EXPECT_EQ(caller->result.text, "hi");
}

// The network library is opened with the first request; one that cannot be opened answers every request as
// failed, with the reason, and the client stays usable.
TEST(HttpClientLibraryTest, WithoutItsLibraryEveryRequestFailsWithTheReason)
{
    HttpSettings missing;
    missing.library = "libno-such-network-library.so.9";
    HttpClient client(missing);
    EXPECT_EQ(client.PendingCount(), 0u);
    // Creating and polling the client must work without the library, since no request has called
    // for it yet.
    client.Poll(0);
    // The second round shows that one failed load does not leave later requests hanging or without
    // a reason.
    for (int i = 0; i < 2; ++i)
    {
        auto task = client.Post("http://127.0.0.1:9/session/start", "{}");
        ASSERT_TRUE(task.IsDone());
        const HttpResponse r = task.await_resume();
        EXPECT_FALSE(r.success);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.error.find("network library cannot be loaded"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("libno-such-network-library.so.9"), std::string::npos) << r.error;
    }
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(HttpSettingsTest, ReadsSecondsAndKeepsDefaultsForUnusableValues)
{
    auto s =
        HttpSettings::From(nlohmann::json{{"connectTimeoutSeconds", 2.5}, {"totalTimeoutSeconds", "soon"}});
    // 2.5 seconds become 2500 ms. "soon" is no number, so the total limit keeps its default of
    // 30000, and a null document leaves the connect limit at 10000.
    EXPECT_EQ(s.connectTimeoutMs, 2500);
    EXPECT_EQ(s.totalTimeoutMs, 30000);
    EXPECT_EQ(HttpSettings::From(nlohmann::json()).connectTimeoutMs, 10000);
}
