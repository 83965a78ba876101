// The desktop platform under the game: what it installs and takes away again, where analytics goes, when the
// stored settings reach the disk; and the orvelle program itself, run headless twice over one data folder.
#include "app/Platform.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/services/PlatformConfig.h"
#include "engine/services/Services.h"
#include "engine/store/StoredSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace Orvelle;

namespace
{

std::filesystem::path FreshFolder(const std::string& name)
{
    auto dir =
        std::filesystem::temp_directory_path() / ("orvelle-app-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a program with these arguments (no shell) and answers its exit code, or -1.
int RunProgram(std::vector<std::string> args, char** env = environ, const std::string& errorFile = "")
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&files, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// When the server last stored the player's session (Unix seconds), read from its database; -1 when unknown.
int64_t SavedAt(const std::filesystem::path& database)
{
    sqlite3* db = nullptr;
    int64_t savedAt = -1;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT saved_at FROM players", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
            savedAt = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return savedAt;
}

TEST(Platform, InstallsTheDesktopServicesAndTakesThemAwayAgain)
{
    auto folder = FreshFolder("services");
    // A file name from the configuration stays inside the data folder.
    auto config = Engine::PlatformConfig::FromJson({{"analytics", {{"file", "../../events.jsonl"}}}});
    Engine::World world;
    Engine::IAnalytics* dropping = &Engine::Services::Analytics();
    {
        App::Platform platform(world, config, folder);
        EXPECT_EQ(&Engine::Services::Analytics(), &platform.Analytics());
        EXPECT_EQ(&Engine::Services::Advertising(), &platform.Advertising());
        EXPECT_EQ(&Engine::Services::Notifications(), &platform.Notifications());
        EXPECT_EQ(&Engine::Services::Store(), &platform.Store());
        EXPECT_EQ(Engine::PhysicsSystem::Of(world), &platform.Physics());
        EXPECT_EQ(&Engine::HttpClient::Current(), &platform.Http());
        Engine::Services::Analytics().SetUserProperty("platform", "android");
        EXPECT_NE(ReadAll(folder / "events.jsonl").find("\"platform\""), std::string::npos);
        world.Frame(1.0f / 60); // the systems run in a frame
    }
    EXPECT_EQ(&Engine::Services::Analytics(), dropping);
    EXPECT_EQ(Engine::PhysicsSystem::Of(world), nullptr);
    world.Frame(1.0f / 60);
    std::filesystem::remove_all(folder);
}

TEST(Platform, StoredSettingsReachTheDiskOnPauseAndEveryHalfMinute)
{
    auto folder = FreshFolder("flush");
    auto file = folder / "settings.json";
    Engine::StoredSettings::I().Reset();
    Engine::StoredSettings::I().Open(file);
    Engine::World world;
    App::Platform platform(world, Engine::PlatformConfig::FromJson(nlohmann::json::object()), folder);

    Engine::StoredSettings::I().SetString("hash", "h1");
    platform.AfterFrame(1.0f);
    EXPECT_FALSE(std::filesystem::exists(file));
    world.SetPaused(true);
    platform.AfterFrame(0.016f);
    EXPECT_NE(ReadAll(file).find("h1"), std::string::npos);

    Engine::StoredSettings::I().SetString("hash", "h2");
    platform.AfterFrame(1.0f); // still paused: written once on the way in
    EXPECT_EQ(ReadAll(file).find("h2"), std::string::npos);
    platform.AfterFrame(App::Platform::FlushSeconds);
    EXPECT_NE(ReadAll(file).find("h2"), std::string::npos);

    Engine::StoredSettings::I().Reset();
    std::filesystem::remove_all(folder);
}

// The whole program: a new player, then the same player returning, each a short headless run against the
// game server inside the program, with every file in the given data folder. A returning player's start-up
// sends nothing, so the second run's save is the one the program makes on its way out.
TEST(Program, HeadlessRunsStartANewPlayerThenBringItBack)
{
    auto folder = FreshFolder("program");
    const std::vector<std::string> run = {ORVELLE_PROGRAM, "--headless", "--frames",   "600",
                                          "--server",      "embedded",   "--data-dir", folder.string()};

    ASSERT_EQ(RunProgram(run), 0);
    auto first = nlohmann::json::parse(ReadAll(folder / "settings.json"), nullptr, false);
    ASSERT_TRUE(first.is_object());
    ASSERT_TRUE(first.contains("hash"));
    const std::string hash = first["hash"]["s"];
    EXPECT_EQ(hash.size(), 32u);
    EXPECT_EQ(first["Music"]["i"], 10);
    EXPECT_TRUE(first.contains("Sheep Done"));
    EXPECT_TRUE(std::filesystem::exists(folder / "server.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(folder / "analytics.jsonl"));
    const int64_t firstSave = SavedAt(folder / "server.sqlite");
    EXPECT_GT(firstSave, 0);

    std::this_thread::sleep_for(std::chrono::milliseconds(1100)); // the server counts whole seconds
    ASSERT_EQ(RunProgram(run), 0);
    EXPECT_GT(SavedAt(folder / "server.sqlite"), firstSave);
    auto second = nlohmann::json::parse(ReadAll(folder / "settings.json"), nullptr, false);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["hash"]["s"], hash); // the same player, recognised

    std::filesystem::remove_all(folder);
}

// Without a display a windowed run would be invisible for ever: it says so and fails at once; a run that ends
// by itself draws offscreen instead.
TEST(Program, WithoutADisplayAWindowedRunSaysSoAndFails)
{
    auto folder = FreshFolder("nodisplay");
    std::vector<std::string> kept;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("DISPLAY=", 0) != 0 &&
            std::string_view(*e).rfind("WAYLAND_DISPLAY=", 0) != 0)
            kept.emplace_back(*e);
    std::vector<char*> env;
    for (auto& e : kept)
        env.push_back(e.data());
    env.push_back(nullptr);
    const std::string errors = (folder / "stderr.txt").string();

    EXPECT_EQ(RunProgram({ORVELLE_PROGRAM, "--data-dir", folder.string()}, env.data(), errors), 1);
    EXPECT_NE(ReadAll(errors).find("no display found"), std::string::npos) << ReadAll(errors);
    EXPECT_NE(ReadAll(errors).find("--headless"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json")); // refused before anything started

    const std::string shot = (folder / "shot.png").string();
    EXPECT_EQ(
        RunProgram({ORVELLE_PROGRAM, "--scene", "Empty", "--screenshot", shot, "--data-dir", folder.string()},
                   env.data(), errors),
        0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove_all(folder);
}

} // namespace
