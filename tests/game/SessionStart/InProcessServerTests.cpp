// The game server called in this process: the same answers as its HTTP front, on a later frame, and the
// session loading, saving and failing through it as it does over loopback.
#include "SessionHarness.h"

#include "app/InProcessTransport.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Model/GameSession.h"
#include "game/Utils/AssetPaths.h"
#include "server/EmbeddedServer.h"
#include "server/LocalServer.h"

#include <optional>

namespace SessionTest
{
namespace
{

using Components::Session::Network::RequestError;
using Layouts::Session::SessionLayout;
using Model::GameSession;
using State = GameSession::StartState;

class InProcessServer : public SessionFixture
{
protected:
    Server::LocalServer::Options LocalOptions(const std::filesystem::path& dir) const
    {
        Server::LocalServer::Options options;
        options.dataDir = dir.string();
        options.storeKey = settings.storeKey;
        options.defsPath = (Utils::AssetPaths::DataDir() / "DefsFacade.json").string();
        return options;
    }

    // Steps frames until the task is done; its answer.
    static Engine::HttpResponse Await(Game& game, Engine::Task<Engine::HttpResponse>& task)
    {
        EXPECT_TRUE(game.StepUntil([&] { return task.IsDone(); }));
        return task.IsDone() ? task.await_resume() : Engine::HttpResponse{};
    }

    // Starts the session, steps until it has started and every request is answered.
    static GameSession* Start(Game& game, const Layouts::Session::SessionSettings& settings)
    {
        GameSession* session = SessionLayout::Build(game.world, settings);
        EXPECT_TRUE(game.StepUntil([&] { return session->State() != State::Starting; }));
        EXPECT_TRUE(game.Settle());
        return session;
    }
};

// The bodies the game could get wrong, and what a client must see for each: the transport gives the HTTP
// front's status, body and error text byte for byte.
TEST_F(InProcessServer, EveryAnswerIsTheOneTheHttpFrontGives)
{
    Game game;
    Server::LocalServer local;
    std::string error;
    ASSERT_TRUE(local.Start(LocalOptions(folder / "local"), &error)) << error;
    App::InProcessTransport transport(local, game.world);
    Server::EmbeddedServer loopback;
    Server::EmbeddedServer::Options options;
    options.dataDir = (folder / "loopback").string();
    options.storeKey = settings.storeKey;
    options.defsPath = LocalOptions(folder).defsPath;
    ASSERT_TRUE(loopback.Start(options, &error)) << error;

    const std::string unknownPlayer = R"({"hash":")" + std::string(64, 'a') + R"("})";
    struct Case
    {
        const char* name;
        std::string postfix;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"malformed JSON", "checkUser", "{\"platform\":", 400},
        {"a member of the wrong kind", "checkUser", R"({"platform":7,"data":"","auth":false})", 400},
        {"an unknown player", "loadDataKelso", unknownPlayer, 404},
        {"an unknown operation", "sellTheFarm", "{}", 404},
        {"a probe, which only a port serves", "healthz", "", 404},
        {"a body over the cap", "autoSaveKelso", std::string(300 * 1024, ' '), 413},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto inProcess =
            transport.Post(std::string(App::InProcessTransport::Address) + "/" + c.postfix, c.body);
        auto overHttp = game.client.Post(loopback.Url() + "/" + c.postfix, c.body,
                                         {{"Content-Type", "application/json; charset=UTF-8"}});
        const auto a = Await(game, inProcess);
        const auto b = Await(game, overHttp);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.status, b.status);
        EXPECT_FALSE(a.success);
        EXPECT_EQ(a.error, b.error);
        EXPECT_EQ(a.text, b.text);
    }
    // A malformed body is answered with what was wrong, for the log and the error screen.
    auto malformed = transport.Post(std::string(App::InProcessTransport::Address) + "/checkUser", "{");
    const auto answer = Await(game, malformed);
    EXPECT_EQ(answer.error, "HTTP/1.1 400 Bad Request");
    EXPECT_NE(answer.text.find("\"message\""), std::string::npos) << answer.text;
}

// Answers come at the start of a later frame, never while the request is made: what a request's answer
// starts waits for the frame after.
TEST_F(InProcessServer, AnswersArriveOnTheNextFrameAndStopWithTheServer)
{
    Game game;
    Server::LocalServer local;
    std::string error;
    ASSERT_TRUE(local.Start(LocalOptions(folder), &error)) << error;
    App::InProcessTransport transport(local, game.world);
    const std::string address = std::string(App::InProcessTransport::Address) + "/checkUser";
    const std::string body = R"({"platform":"android","data":"","auth":false,"pushToken":"0","login":""})";

    auto first = transport.Post(address, body);
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(App::InProcessTransport::Pending(game.world), 1u);
    game.backend.Step();
    ASSERT_TRUE(first.IsDone());
    const auto answer = first.await_resume();
    EXPECT_TRUE(answer.success) << answer.error;
    EXPECT_EQ(answer.status, 200);
    EXPECT_NE(answer.text.find("\"status\":\"new\""), std::string::npos) << answer.text;

    auto waiting = transport.Post(address, body);
    transport.Detach();
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(waiting.await_resume().error, "request cancelled");
    auto late = transport.Post(address, body);
    ASSERT_TRUE(late.IsDone());
    EXPECT_FALSE(late.await_resume().success);
    EXPECT_EQ(App::InProcessTransport::Pending(game.world), 0u);
}

// The backup of the database as it started waits until the start-up's requests are over, so the first
// picture never waits for it; it is a whole database that reads back on its own.
TEST_F(InProcessServer, TheStartsBackupIsWrittenOnceTheServerIsQuiet)
{
    Server::LocalServer local;
    std::string error;
    ASSERT_TRUE(local.Start(LocalOptions(folder), &error)) << error;
    const auto backup = folder / "server.sqlite.backup";
    for (int frame = 1; frame < Server::LocalServer::IdleFramesBeforeBackup; ++frame)
        local.Idle();
    EXPECT_FALSE(std::filesystem::exists(backup));
    local.Post("/checkUser", R"({"platform":"android","data":"","auth":false,"pushToken":"0","login":""})");
    for (int frame = 1; frame < Server::LocalServer::IdleFramesBeforeBackup; ++frame)
        local.Idle();
    EXPECT_FALSE(std::filesystem::exists(backup)) << "a request starts the quiet frames again";
    local.Idle();
    ASSERT_TRUE(std::filesystem::exists(backup));
    EXPECT_TRUE(Server::EmbeddedServer::Sound(backup.string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "server.sqlite.backup-wal"));
}

// One player's farm, whichever way the game reaches its own server: started and saved in this process, it
// loads over loopback, and what is saved there loads in this process again.
TEST_F(InProcessServer, ThePlayerLoadsAndSavesInProcessAndOverLoopbackAlike)
{
    std::string id;
    std::uint64_t money = 0;
    for (const bool loopback : {false, true, false})
    {
        SCOPED_TRACE(loopback ? "loopback" : "in process");
        settings.embeddedLoopback = loopback;
        Game game;
        GameSession* session = Start(game, settings);
        ASSERT_EQ(session->State(), State::Loaded) << session->FailureText();
        auto* network = Startup(session)->Network();
        EXPECT_EQ(network->Url().rfind(loopback ? "http://127.0.0.1:" : "local://", 0), 0u) << network->Url();
        if (id.empty())
            id = session->User().Id;
        EXPECT_EQ(session->User().Id, id);
        EXPECT_EQ(session->SheepFarm().Money.Value(), money);
        session->SheepFarm().IncrementMoney(100, Model::Models::SoftIncomePlace::hand_collect);
        money = session->SheepFarm().Money.Value();
        network->SaveData();
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(network->FailedCount(), 0);
    }
}

// A refusal of the server reaches the game in the same words either way: here the load of a player whose
// hash the server never gave out.
TEST_F(InProcessServer, TheServersRefusalReachesTheGameAsOverLoopback)
{
    std::string failures[2];
    for (const bool loopback : {false, true})
    {
        settings.embeddedLoopback = loopback;
        Game game;
        GameSession* session = Start(game, settings);
        ASSERT_EQ(session->State(), State::Loaded) << session->FailureText();
        auto* network = Startup(session)->Network();
        std::string& failure = failures[loopback];
        Startup(session)->StartRoutine(
            [](Components::Session::Network::NetworkComponent* client, std::string& why) -> Engine::Routine
            {
                try
                {
                    co_await client->LoadData(std::string(64, 'b'));
                    why = "answered";
                }
                catch (const RequestError& e)
                {
                    why = e.what();
                }
            }(network, failure));
        ASSERT_TRUE(game.StepUntil([&] { return !failure.empty(); }));
        ASSERT_EQ(failure.rfind(network->Url() + "/loadDataKelso ", 0), 0u) << failure;
        failure.erase(0, network->Url().size());
    }
    EXPECT_NE(failures[0].find("the server does not know this player"), std::string::npos) << failures[0];
    EXPECT_EQ(failures[0], failures[1]);
}

} // namespace
} // namespace SessionTest
