// The HTTP front against hostile clients, by hand-written requests: bodies above the cap in every framing,
// a crowd of dribbling connections from one address, and logs that never quote what a client sent.
#include <string>
#include <thread>
#include <vector>

#include "RawClient.h"
#include "TestServer.h"

namespace Orvelle::Server::Testing
{
namespace
{

using Json = nlohmann::ordered_json;

// Each entry in `headers` must end with its own CRLF, because only the blank line that closes the
// head is added here. No Content-Length is added either: the caller states the framing, so a test
// can declare a length and send less, or nothing.
std::string Post(const std::string& path, const std::string& headers, const std::string& body = {})
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n" + body;
}

// One chunk of chunked encoding: the size in hex, CRLF, the bytes, CRLF. Forty bytes start with
// "28"; an empty string would give "0\r\n\r\n", which ends the body.
std::string Chunk(const std::string& bytes)
{
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
    return size + bytes + "\r\n";
}

TEST_P(ServerTest, BodiesAboveTheCapAreRefusedAsTheyArriveWhateverTheFraming)
{
    auto player = S().NewPlayer();
    const std::string save = TestServer::Session(player, 7).dump();
    const std::string mib(1024 * 1024, 'x');
    struct Case
    {
        const char* name;
        std::string head;
        std::vector<std::string> parts; // sent one after another until the server answers
        int status;
    };
    // The first two cases send no body, so the 413 has to come from the declared length alone. A
    // chunked request declares no total, so there the server can only count what arrives. The good
    // save is cut at byte 40, inside the JSON, so it parses only if the chunks are joined.
    std::vector<Case> cases = {
        {"declared length above the cap, no body sent",
         Post("/autoSaveKelso", "Content-Length: 52428800\r\n"),
         {},
         413},
        {"declared length with Expect",
         Post("/autoSaveKelso", "Content-Length: 300000\r\nExpect: 100-continue\r\n"),
         {},
         413},
        {"chunked, fifty chunks of 1 MiB", Post("/autoSaveKelso", "Transfer-Encoding: chunked\r\n"),
         std::vector<std::string>(50, Chunk(mib)), 413},
        {"chunked save under the cap",
         Post("/autoSaveKelso", "Transfer-Encoding: chunked\r\n"),
         {Chunk(save.substr(0, 40)), Chunk(save.substr(40)), "0\r\n\r\n"},
         200},
        {"headers above their cap",
         Post("/checkUser", "X-Padding: " + std::string(32 * 1024, 'p') + "\r\n"),
         {},
         431},
    };
    for (const auto& c : cases)
    {
        RawClient client;
        ASSERT_TRUE(client.Connect(S().Server().Port())) << c.name;
        client.Send(c.head);
        std::size_t sentParts = 0;
        for (const auto& part : c.parts)
        {
            // A failed send is no test failure: a server that refuses early may close while the
            // client is still writing. The answer is read afterwards in either case.
            if (!client.Send(part))
            {
                break; // the server has answered and closed
            }
            ++sentParts;
        }
        const std::string answer = client.Receive();
        EXPECT_EQ(RawClient::Status(answer), c.status) << c.name << ": " << answer.substr(0, 80);
        if (c.status == 413 && !c.parts.empty())
        {
            // The server stopped reading near the cap: most of the 50 MiB never left the client.
            EXPECT_LT(sentParts, 50u) << c.name;
        }
    }
    // Mark 7 was sent only in the chunked save, so reading it back shows that the 200 meant a
    // stored session.
    EXPECT_EQ(S().Post("loadDataKelso", Json{{"hash", player.hash}}).json["Session"]["SheepFarm"]["Mark"], 7);
}

TEST_P(ServerTest, DribblingCrowdFromOneAddressLeavesProbesAndOtherPlayersServed)
{
    StartWith(
        [](ServerConfig& config)
        {
            config.maxConnectionsPerAddress = 64;
            config.readTimeout = 1;
        });
    const int port = S().Server().Port();
    // 1,000 connections from 127.0.0.2, each sending the start of a request line and then nothing whole.
    std::vector<RawClient> crowd(1000);
    int connected = 0;
    for (auto& client : crowd)
    {
        if (client.Connect(port, "127.0.0.2"))
        {
            client.Send("POST /autoSaveKelso HTTP/1.1\r\nContent-Le");
            ++connected;
        }
    }
    // The exact counts below hold only if all 1000 connected. The result of each Send is ignored,
    // since a connection above the limit may already be closed by then.
    ASSERT_EQ(connected, 1000);
    // Another address is served at once: probes, a new player and its save.
    EXPECT_EQ(S().Get("/healthz").status, 200);
    EXPECT_EQ(S().Get("/readyz").status, 200);
    auto player = S().NewPlayer();
    EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 3)).json["error"], false);
    // Beyond 64 the crowd was turned away when it connected; the 64 it kept are answered 408 at the deadline.
    int turnedAway = 0;
    int late = 0;
    for (auto& client : crowd)
    {
        // Each comparison adds 0 or 1, and a status other than 503 or 408 adds to neither sum. The
        // expected 936 and 64 therefore account for the whole crowd.
        const int status = RawClient::Status(client.Receive(30));
        turnedAway += status == 503;
        late += status == 408;
    }
    EXPECT_EQ(turnedAway, 1000 - 64);
    EXPECT_EQ(late, 64);
    // The server's own counters must agree with what the clients saw, with each refusal under its
    // reason.
    EXPECT_EQ(S().Server().GetMetrics().Count("connections_refused", "address"), 1000u - 64);
    EXPECT_EQ(S().Server().GetMetrics().Count("connections_refused", "deadline"), 64u);
}

TEST_P(ServerTest, LogsNameTheFaultNeverTheTextAroundIt)
{
    StartWith([](ServerConfig& config) { config.logLevel = "warn"; });
    auto player = S().NewPlayer();
    const std::string secret = player.hash;
    // Capture starts after the player is made, so the log read below covers only the faulty
    // requests.
    testing::internal::CaptureStderr();
    // Each body carries the secret before its fault: a stray x, a number too large for a double,
    // and a trailing comma. A parser message that quoted the text read so far would leak it.
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"loadDataKelso", "{\"hash\":\"" + secret + "\" x}"},
        {"newDay", "{\"id\":\"" + player.id + "\",\"hash\":\"" + secret + "\",\"counter\":1e999}"},
        {"autoSaveKelso", "{\"User\":{\"Hash\":\"" + secret + "\",\"Id\":\"" + player.id + "\"},}"},
    };
    for (const auto& [endpoint, body] : bodies)
    {
        EXPECT_EQ(S().Post(endpoint, body).status, 400) << body;
    }
    RawClient broken;
    ASSERT_TRUE(broken.Connect(S().Server().Port()));
    // A header line without a colon is malformed HTTP, so this fault lies outside the JSON bodies.
    // The secret stands both in the request target and in the bad line.
    broken.Send("POST /checkUser?" + secret + " HTTP/1.1\r\nHost: x\r\nBad Header " + secret + "\r\n\r\n");
    EXPECT_EQ(RawClient::Status(broken.Receive()), 400);
    const std::string log = testing::internal::GetCapturedStderr();
    // Searching for the first eight characters also catches a shortened quote. An empty log would
    // pass this check, so the next two require that the faults were logged.
    EXPECT_EQ(log.find(secret.substr(0, 8)), std::string::npos) << log;
    EXPECT_NE(log.find("syntax error at byte"), std::string::npos) << log;
    EXPECT_NE(log.find("\"offset\""), std::string::npos) << log;
}

TEST_P(ServerTest, StopAnswersTheRequestInFlightAndReadinessSaysDraining)
{
    auto player = S().NewPlayer();
    const std::string save = TestServer::Session(player, 11).dump();
    RawClient client;
    ASSERT_TRUE(client.Connect(S().Server().Port()));
    // Half a save is on the wire when the stop begins.
    ASSERT_TRUE(client.Send(Post("/autoSaveKelso", "Content-Length: " + std::to_string(save.size()) + "\r\n",
                                 save.substr(0, save.size() / 2))));
    S().Server().BeginDrain();
    EXPECT_EQ(S().Get("/readyz").status, 503);
    EXPECT_EQ(S().Get("/healthz").status, 200);
    // Stop runs on its own thread because it may wait for the open request, whose second half this
    // thread still has to send.
    std::thread stopper([this] { S().Server().Stop(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Both halves are cut at the same index, so together they make up exactly the declared
    // Content-Length.
    ASSERT_TRUE(client.Send(save.substr(save.size() / 2)));
    const std::string answer = client.Receive();
    stopper.join();
    EXPECT_EQ(RawClient::Status(answer), 200) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
    EXPECT_NE(answer.find("\"error\":false"), std::string::npos);
}

} // namespace
} // namespace Orvelle::Server::Testing
