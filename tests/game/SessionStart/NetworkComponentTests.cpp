// The server client's requests and its handling of answers, against a scripted peer.
#include "SessionHarness.h"

#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Model/GameSession.h"

#include <nlohmann/json.hpp>

namespace SessionTest
{
namespace
{

using Components::Session::Network::NetworkComponent;
using Components::Session::Network::RequestError;

// A session object with only the client, started by hand (no start-up).
struct Client
{
    // Declared first, so the world exists before the constructor body creates objects in it. The
    // pointers below refer to objects in that world and must not be used once the game is gone.
    Game game;
    Model::GameSession* session = nullptr;
    NetworkComponent* network = nullptr;

    explicit Client(const std::string& url)
    {
        // The models' owner sits inactive, so it runs no start-up of its own.
        auto* owner = game.world.CreateObject("Session");
        // The object is made inactive before the component is added; the other way round, the
        // component would for a moment sit on an active object.
        owner->SetActive(false);
        session = owner->AddComponent<Model::GameSession>();
        network = game.world.CreateObject("Client")->AddComponent<NetworkComponent>();
        network->SetGameSession(session);
        network->SetUrl(url);
        auto* host = game.world.CreateObject("Host");
        runner = host->AddComponent<Runner>();
    }

    // An empty component whose sole use is to have routines started on it, separate from the
    // client under test.
    struct Runner : Engine::Component
    {
    };
    Runner* runner = nullptr;

    // Runs one request to its end by stepping frames and returns its answer, or a default T if it
    // failed. Pass failure when the request may be refused: without it the wait looks for a value
    // alone. The string must be empty on entry, since any text in it ends the wait at once.
    template <class T> T Await(Engine::Task<T> task, std::string* failure = nullptr)
    {
        std::optional<T> value;
        // The routine takes what it needs as parameters and captures nothing. The lambda object is
        // gone after this statement while the routine lives on, so captures would dangle;
        // parameters are kept with the routine. The references stay valid because Await steps the
        // frames before it returns.
        runner->StartRoutine(
            [](Engine::Task<T> t, std::optional<T>& out, std::string* why) -> Engine::Routine
            {
                try
                {
                    out = co_await t;
                }
                catch (const RequestError& e)
                {
                    if (why)
                        *why = e.what();
                }
            }(std::move(task), value, failure));
        game.StepUntil([&] { return value.has_value() || (failure && !failure->empty()); });
        return value.value_or(T{});
    }
};

TEST(NetworkComponent, CheckUserSendsTheStoredPlayIdAndStoresTheAnswersHash)
{
    // Stored settings outlive a test, so a hash left by an earlier one would be sent as "data" and
    // break the expected body.
    Engine::StoredSettings::I().Reset();
    ScriptedPeer peer;
    peer.Script("checkUser", 200,
                R"({"hash":"new-hash","error":false,"status":"new","expires":"x","extra":[1,2]})");
    // The address ends in a slash on purpose: the failures below must still read as the address
    // plus "/checkUser", with a single slash.
    Client client(peer.Url() + "/");

    auto first = client.Await(client.network->CheckUser());
    EXPECT_EQ(first.status, "new");
    EXPECT_EQ(peer.Body("checkUser"),
              R"({"platform":"android","data":"","auth":false,"pushToken":"0000000000","login":""})");
    EXPECT_EQ(peer.ContentType("checkUser"), "application/json; charset=UTF-8");
    EXPECT_EQ(Engine::StoredSettings::I().GetString("hash"), "new-hash");

    // The next check carries it; a refusal or an answer without a hash fails and keeps the stored one.
    for (const char* answer :
         {R"({"status":"old"})", R"({"error":true})", R"({"hash":"other","error":true})"})
    {
        // In the third answer a hash comes together with an error. The error wins, and "other"
        // must not replace the stored hash.
        SCOPED_TRACE(answer);
        peer.Script("checkUser", 200, answer);
        std::string failure;
        client.Await(client.network->CheckUser(), &failure);
        EXPECT_EQ(failure.rfind(peer.Url() + "/checkUser ", 0), 0u) << failure;
        EXPECT_EQ(nlohmann::json::parse(peer.Body("checkUser"))["data"], "new-hash");
        // The fallback "absent" tells a deleted hash from a kept one.
        EXPECT_EQ(Engine::StoredSettings::I().GetString("hash", "absent"), "new-hash");
    }
}

// Two ways to fail are covered: a 500 status, and a 200 whose body is not JSON. Both must surface
// as a RequestError that begins with the request's address.
TEST(NetworkComponent, FailuresNameTheAddressAndTheTransportsError)
{
    Engine::StoredSettings::I().Reset();
    ScriptedPeer peer;
    peer.Script("newDay", 500, "{}");
    peer.Script("getDonate", 200, "not json");
    Client client(peer.Url());

    std::string failure;
    client.Await(client.network->NewDay(), &failure);
    EXPECT_EQ(failure.rfind(peer.Url() + "/newDay ", 0), 0u) << failure;
    // The message must be longer than the address alone, so some reason has to follow it.
    EXPECT_GT(failure.size(), (peer.Url() + "/newDay ").size());

    // Await stops as soon as this string has text, so the old message must go before the next
    // request.
    failure.clear();
    client.Await(client.network->GetDonate(), &failure);
    EXPECT_EQ(failure.rfind(peer.Url() + "/getDonate ", 0), 0u) << failure;
}

TEST(NetworkComponent, SaveSendsTheSessionKeepsTheFreeMoneyTimersAndSurvivesAFailedAnswer)
{
    Engine::StoredSettings::I().Reset();
    ScriptedPeer peer;
    peer.Script("autoSaveKelso", 500, "{}");
    Client client(peer.Url());
    client.session->ChickenFarm().FreeSoftTimer.SetValue(42);
    client.session->User().Id = "u1";

    // No frame is stepped between this call and the two checks below, so the timers have to be
    // stored within the call itself. The fallback of -1 shows that the sheep timer's 0 was really
    // written.
    client.network->SaveData();
    // Stored before anything was sent.
    EXPECT_EQ(Engine::StoredSettings::I().GetInt("ChickenFreeSoftTimer", -1), 42);
    EXPECT_EQ(Engine::StoredSettings::I().GetInt("SheepFreeSoftTimer", -1), 0);
    ASSERT_TRUE(client.game.Settle());
    EXPECT_EQ(client.network->FailedCount(), 1);

    // ordered_json keeps the members in the order they were sent; plain json would sort them by
    // name and hide a change of order.
    auto body = nlohmann::ordered_json::parse(peer.Body("autoSaveKelso"));
    std::vector<std::string> members;
    for (auto& [key, value] : body.items())
        members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"ActiveFarm", "SheepFarm", "ChickenFarm", "CowFarm",
                                                 "SaveTime", "User"}));
    EXPECT_EQ(body["SaveTime"], 0);
    EXPECT_EQ(body["User"]["Id"], "u1");
    EXPECT_TRUE(body["SheepFarm"]["PartTasks"].is_array());
}

TEST(NetworkComponent, WaitingPurchaseOpensTheDonateWindowOnlyWhenThePlayerIsFree)
{
    struct Case
    {
        bool modal, tutorial;
        int opened;
    };
    // The server's answer is the same in each case, reporting a waiting purchase. An open modal or
    // a running tutorial is enough by itself to keep the window shut.
    for (const Case c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}})
    {
        Engine::StoredSettings::I().Reset();
        ScriptedPeer peer;
        peer.Script("autoSaveKelso", 200, R"({"error":false,"donate":true})");
        Client client(peer.Url());
        Utils::Cameras::InterfaceState::Of(client.game.world).Modal = c.modal;
        Utils::Cameras::InterfaceState::Of(client.game.world).Tutorial = c.tutorial;
        int opened = 0;
        client.network->SetOpenDonateWindow([&] { ++opened; });
        client.network->SaveData();
        ASSERT_TRUE(client.game.Settle());
        EXPECT_EQ(opened, c.opened) << "modal " << c.modal << " tutorial " << c.tutorial;
    }
}

TEST(NetworkComponent, PurchaseConfirmationSavesOnlyWhenTheServerAnswered)
{
    Engine::StoredSettings::I().Reset();
    ScriptedPeer peer;
    // An answer with "error":true still counts as answered: what matters for the save is that the
    // request itself got through.
    peer.Script("callbackPayKelso", 200, R"({"error":true})");
    Client client(peer.Url());
    client.session->User().Id = "u9";
    client.session->User().Hash = "h9";
    client.session->User().Counter = 3;

    client.network->CallbackPay(2, "receipt-text");
    ASSERT_TRUE(client.game.Settle());
    EXPECT_EQ(peer.Body("callbackPayKelso"),
              R"({"id":"u9","hash":"h9","counter":3,"receipt":"receipt-text","packId":2})");
    // A recorded body for autoSaveKelso is the proof that a save followed the confirmation.
    EXPECT_FALSE(peer.Body("autoSaveKelso").empty());

    ScriptedPeer down;
    down.Script("callbackPayKelso", 503, "{}");
    Client failing(down.Url());
    failing.network->CallbackPay(2, "r");
    ASSERT_TRUE(failing.game.Settle());
    // The count of 1 is the failed confirmation itself; with a 503 no save may be sent after it.
    EXPECT_EQ(failing.network->FailedCount(), 1);
    EXPECT_TRUE(down.Body("autoSaveKelso").empty());
}

} // namespace
} // namespace SessionTest
