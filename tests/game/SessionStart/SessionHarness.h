// A headless world with an HTTP client, a fresh data folder and stored settings, and helpers that step frames
// until a condition holds (requests to a peer go over real sockets, so waiting is bounded by wall time).
#pragma once

#include "app/EmbeddedServerComponent.h"
#include "app/InProcessTransport.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/store/StoredSettings.h"
#include "engine/system/System.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Layouts/Session/SessionSettings.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace SessionTest
{

using namespace Orvelle;

// The start-up component of a session object, which holds its server client, save component and tick.
inline Components::Session::SessionStartComponent* Startup(const Model::GameSession* session)
{
    return Components::Session::SessionStartComponent::Of(*session);
}

inline std::filesystem::path FreshFolder()
{
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("orvelle-session-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// One world with its client; several can be made one after another over the same folder.
struct Game
{
    Engine::World world;
    Engine::HttpClient client;
    Engine::HeadlessBackend backend{world};

    Game() { world.AddSystem(&client); }
    ~Game() { world.RemoveSystem(&client); }

    // Steps frames until done() or ten seconds of wall time; true when done() held.
    bool StepUntil(const std::function<bool()>& done)
    {
        auto until = std::chrono::steady_clock::now() +
                     std::chrono::seconds(30); // a guard against hangs, not a timing check
        while (!done())
        {
            if (std::chrono::steady_clock::now() > until)
                return false;
            backend.Step();
            client.Poll(2);
        }
        return true;
    }
    // Requests not yet answered, over HTTP or by the server in this process.
    std::size_t Pending() { return client.PendingCount() + App::InProcessTransport::Pending(world); }
    // Steps frames until every request is answered and the routines awaiting them have resumed (a
    // finished request resumes its routine in the next frame; an answer may start another request).
    bool Settle()
    {
        for (int round = 0; round < 4; ++round)
        {
            if (!StepUntil([this] { return Pending() == 0; }))
                return false;
            backend.StepFrames(2);
        }
        return Pending() == 0;
    }
};

class SessionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = FreshFolder();
        Engine::System::SetDataFolder(folder);
        Engine::StoredSettings::I().Reset();
        Components::Session::AdsUtils::Reset();
        settings.server = Layouts::Session::SessionSettings::Embedded;
        settings.embeddedServer = App::EmbeddedServerComponent::Starter();
        settings.dataDir = folder.string();
        settings.storeKey = "session-test-store-key";
        settings.analyticsApiKey = "0123456789abcdef0123456789abcdef";
        // The game and the server inside it read this clock: seconds pass only when a test moves it.
        Engine::System::SetUnixTimeOverride([this] { return now.load(); });
    }
    void TearDown() override
    {
        Engine::System::SetUnixTimeOverride(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    Layouts::Session::SessionSettings settings;
    std::atomic<int64_t> now{1'700'000'000};
};

// A peer that answers each postfix with a scripted status and body, and records what it got.
class ScriptedPeer
{
public:
    struct Answer
    {
        int status = 200;
        std::string body = "{}";
    };

    ScriptedPeer()
    {
        _server.Post(R"(/(\w+))",
                     [this](const httplib::Request& request, httplib::Response& response)
                     {
                         std::lock_guard lock(_mutex);
                         const std::string postfix = request.matches[1];
                         _bodies[postfix] = request.body;
                         _contentTypes[postfix] = request.get_header_value("Content-Type");
                         Answer answer = _answers.count(postfix) ? _answers[postfix] : Answer{};
                         response.status = answer.status;
                         response.set_content(answer.body, "application/json");
                     });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ScriptedPeer()
    {
        _server.stop();
        _thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void Script(const std::string& postfix, int status, std::string body)
    {
        std::lock_guard lock(_mutex);
        _answers[postfix] = {status, std::move(body)};
    }
    std::string Body(const std::string& postfix)
    {
        std::lock_guard lock(_mutex);
        return _bodies.count(postfix) ? _bodies[postfix] : std::string();
    }
    std::string ContentType(const std::string& postfix)
    {
        std::lock_guard lock(_mutex);
        return _contentTypes[postfix];
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::map<std::string, Answer> _answers;
    std::map<std::string, std::string> _bodies;
    std::map<std::string, std::string> _contentTypes;
};

} // namespace SessionTest
