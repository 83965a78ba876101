// Cross-origin answers for the one configured page, over real HTTP: off unless configured; a preflight from
// the page is answered with the least it needs, and the page may read every answer, errors included; any
// other origin gets no cross-origin header at all.
#include <chrono>
#include <thread>

#include "RawClient.h"
#include "TestServer.h"

namespace Orvelle::Server::Testing
{
namespace
{

// Runs a real server with a chosen cross-origin setting and looks at the headers a browser would
// act on. The fixture starts the server and a client for it, so each of its tests calls Start
// before sending anything. Preflights and posts go through that client, except for one test that
// needs control over how the bytes are split and uses a raw connection. The last test needs no
// server and checks which values the setting accepts.
constexpr const char* kPage = "http://127.0.0.1:8000";
const char* kCheckUser =
    R"({"platform":"android","data":"","auth":false,"pushToken":"0123456789","login":""})";

class Cors : public ::testing::Test
{
protected:
    // Passes the origin through config.Set, so a page must be acceptable as a setting before a
    // test can use it. It returns void because ASSERT_TRUE requires that. The client is made last,
    // since it needs the port of the started server.
    void Start(const std::string& origin)
    {
        auto config = TestServer::DefaultConfig("sqlite", _dir);
        std::string error;
        ASSERT_TRUE(config.Set("cors-origin", origin, &error)) << error;
        _server = std::make_unique<TestServer>(config);
        ASSERT_TRUE(_server->Start(&error)) << error;
        _client = std::make_unique<httplib::Client>("127.0.0.1", _server->Server().Port());
    }

    // The Origin header is sent even when the argument is empty, unlike in Post, which then leaves
    // it out.
    httplib::Result Preflight(const std::string& origin, const std::string& method = "POST")
    {
        return _client->Options("/checkUser", {{"Origin", origin},
                                               {"Access-Control-Request-Method", method},
                                               {"Access-Control-Request-Headers", "content-type"}});
    }
    httplib::Result Post(const std::string& body, const std::string& origin)
    {
        httplib::Headers headers;
        if (!origin.empty())
        {
            headers.emplace("Origin", origin);
        }
        return _client->Post("/checkUser", headers, body, "application/json; charset=UTF-8");
    }

    // Members are destroyed in reverse order: the client first, then the server, and the directory
    // the server was configured with last.
    TempDir _dir;
    std::unique_ptr<TestServer> _server;
    std::unique_ptr<httplib::Client> _client;
};

TEST_F(Cors, OffByDefaultNoAnswerCarriesACrossOriginHeader)
{
    Start("");
    auto preflight = Preflight(kPage);
    // A result is false when no HTTP answer came at all, so this must hold before the status is
    // read through the pointer.
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 404);
    EXPECT_FALSE(preflight->has_header("Access-Control-Allow-Origin"));
    auto post = Post(kCheckUser, kPage);
    ASSERT_TRUE(post);
    // With the setting off the post is still served. Cross-origin headers only decide whether a
    // browser lets a page read the answer.
    EXPECT_EQ(post->status, 200);
    EXPECT_FALSE(post->has_header("Access-Control-Allow-Origin"));
}

TEST_F(Cors, ThePagesPreflightIsAnsweredWithTheLeastItNeeds)
{
    Start(kPage);
    auto preflight = Preflight(kPage);
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), kPage);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Methods"), "POST");
    // A JSON content type is not among those a page may send across origins without asking, so the
    // preflight has to allow this header by name.
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"), "Content-Type");
    // Tells caches that the answer depends on the Origin header, so one origin's answer is not
    // reused for another.
    EXPECT_EQ(preflight->get_header_value("Vary"), "Origin");
    EXPECT_TRUE(preflight->body.empty());

    struct Case
    {
        const char* name;
        std::string origin;
        std::string method;
    };
    // The match must be exact. Port 8001 makes a different origin, and the longer name begins with
    // the page's whole address, so a prefix comparison would wrongly accept it. The PUT case has
    // the right origin, which shows that the method is checked as well.
    const Case refused[] = {
        {"another page", "http://127.0.0.1:8001", "POST"},
        {"a longer name", std::string(kPage) + ".evil.example", "POST"},
        {"another method", kPage, "PUT"},
        {"no origin at all", "", "POST"},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        auto answer = Preflight(c.origin, c.method);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 403);
        EXPECT_FALSE(answer->has_header("Access-Control-Allow-Origin"));
    }
    // Probes are not the page's business.
    auto probe = _client->Options("/healthz", {{"Origin", kPage}});
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 404);
}

TEST_F(Cors, ThePageReadsEveryAnswerAndNoOtherOriginDoes)
{
    Start(kPage);
    struct Case
    {
        const char* name;
        std::string body;
        std::string origin;
        int status;
        bool readable;
    };
    // The status follows from the body and not from the origin: another page's valid request still
    // gets 200, only without the header that would let it read the answer. The malformed request
    // keeps the header, so the page can read its own errors.
    const Case cases[] = {
        {"the page", kCheckUser, kPage, 200, true},
        {"the page's malformed request", "{", kPage, 400, true},
        {"another page", kCheckUser, "https://elsewhere.example", 200, false},
        {"a client that is no page", kCheckUser, "", 200, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto answer = Post(c.body, c.origin);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        // get_header_value gives an empty string for an absent header, so one comparison covers
        // both the readable and the unreadable cases.
        EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), c.readable ? kPage : "");
        EXPECT_NE(answer->get_header_value("Access-Control-Allow-Origin"), "*");
        EXPECT_FALSE(answer->has_header("Access-Control-Allow-Methods")) << "only a preflight names them";
    }
}

// An Origin too long to keep is dropped whole, even when it arrives in pieces and its first piece is the
// page's name.
TEST_F(Cors, AnOriginCutShortIsNeverThePage)
{
    Start(kPage);
    RawClient raw;
    ASSERT_TRUE(raw.Connect(_server->Server().Port()));
    const std::string body = kCheckUser;
    // The piece ends right after the page's address with no line break, so the header is still
    // unfinished. Matching what has arrived so far would take it for the page. The rest adds 200
    // characters to the 21 already sent.
    ASSERT_TRUE(raw.Send("POST /checkUser HTTP/1.1\r\nHost: x\r\nOrigin: " + std::string(kPage)));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // lets the first piece arrive on its own
    ASSERT_TRUE(raw.Send(std::string(200, 'x') + "\r\nContent-Type: application/json\r\nContent-Length: " +
                         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body));
    const std::string answer = raw.Receive();
    // Dropping the header does not refuse the request: it is answered like one that came without
    // an origin.
    EXPECT_EQ(RawClient::Status(answer), 200) << answer;
    EXPECT_EQ(answer.find("Access-Control-Allow-Origin"), std::string::npos) << answer;
}

TEST(CorsSetting, OnlyAnOriginAsABrowserSendsItIsTaken)
{
    const char* taken[] = {"https://game.example", "http://127.0.0.1:8000", "http://[::1]:8080", ""};
    // A browser sends scheme, host and optional port in lower case with no trailing slash, so a
    // setting written otherwise could never equal what arrives. Ports 0 and 99999 fall outside 1
    // to 65535, and the last entry shows that a list is not accepted.
    const char* refused[] = {"*",
                             "null",
                             "game.example",
                             "https://game.example/",
                             "https://game.example/play",
                             "HTTPS://GAME.EXAMPLE",
                             "https://game.example:0",
                             "https://game.example:99999",
                             "ftp://game.example",
                             "https://a.example, https://b.example"};
    for (const char* origin : taken)
    {
        ServerConfig config;
        std::string error;
        EXPECT_TRUE(config.Set("cors-origin", origin, &error)) << origin << ": " << error;
        EXPECT_EQ(config.corsOrigin, origin);
    }
    for (const char* origin : refused)
    {
        ServerConfig config;
        std::string error;
        EXPECT_FALSE(config.Set("cors-origin", origin, &error)) << origin;
        // A refused value must leave nothing behind, so the setting stays empty, which means off.
        EXPECT_TRUE(config.corsOrigin.empty());
    }
}

} // namespace
} // namespace Orvelle::Server::Testing
