// Load program for the game server: starts orvelle-server, makes 64 players and has 64 keep-alive clients
// autosave a realistic session (three farms, 50 animals, about 20 KB) as fast as answers come, then prints
// saves per second, per server CPU second, p50/p99 latency, and the raw rate of the same durable upsert done
// directly on the same database by one connection (SQLite) or 64 connections (PostgreSQL).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "server/Crypto.h"
#include "server/Database.h"
#include "server/DbConnection.h"
#include "LoadSession.h"

extern char** environ;

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;
constexpr int kClients = 64;

using Player = Orvelle::Bench::LoadPlayer;

double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    std::vector<std::string> fields;
    std::string field;
    for (char c : text.substr(close + 2)) {
        if (c == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the command name.
    return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Percentile(std::vector<double>& values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

const char* kUpsert = "UPDATE players SET session = $1, saved_at = $2 WHERE id = $3 AND hash_digest = $4 AND counter = $5";

// The same durable write as a save, straight on the database: one transaction per upsert.
double RawSqliteRate(const std::string& path, const std::vector<Player>& players, const std::string& session,
                     double seconds) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    std::string sql = kUpsert;
    std::replace(sql.begin(), sql.end(), '$', '?');
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    std::vector<std::string> digests;
    for (const auto& player : players) {
        digests.push_back(Orvelle::Server::Crypto::Sha256Hex(player.hash));
    }
    long count = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    const auto start = Clock::now();
    while (Clock::now() < end) {
        const auto& player = players[count % players.size()];
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(statement, 1, session.data(), static_cast<int>(session.size()), SQLITE_STATIC);
        sqlite3_bind_int64(statement, 2, std::time(nullptr));
        sqlite3_bind_text(statement, 3, player.id.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 4, digests[count % players.size()].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(statement, 5, player.counter);
        sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        ++count;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return static_cast<double>(count) / elapsed;
}

double RawPostgresRate(const std::string& url, const std::vector<Player>& players, const std::string& session,
                       double seconds) {
    auto db = Orvelle::Server::Database::Open(url, kClients);
    std::atomic<long> count{0};
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kClients; ++t) {
        threads.emplace_back([&, t] {
            const auto& player = players[t % players.size()];
            const std::string digest = Orvelle::Server::Crypto::Sha256Hex(player.hash);
            while (Clock::now() < end) {
                db->Transact([&](Orvelle::Server::DbConnection& c) {
                    c.Execute(kUpsert, {session, static_cast<std::int64_t>(std::time(nullptr)), player.id, digest,
                                        static_cast<std::int64_t>(player.counter)});
                });
                ++count;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    return static_cast<double>(count) / std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    std::string database;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seconds") {
            seconds = std::stod(argv[i + 1]);
        } else if (flag == "--database") {
            database = argv[i + 1];
        }
    }
    const auto dir = std::filesystem::temp_directory_path() / ("orvelle-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const bool sqlite = database.empty();
    if (sqlite) {
        database = "sqlite:" + (dir / "server.sqlite").string();
    }
    const std::string portFile = (dir / "port").string();
    std::vector<std::string> args = {ORVELLE_SERVER_PROGRAM, "--port", "0", "--port-file", portFile, "--database",
                                     database, "--store-key", "load-test-key", "--defs",
                                     std::string(ORVELLE_SOURCE_DATA_DIR) + "/DefsFacade.json", "--ip-rate", "0",
                                     "--player-rate", "0", "--log-level", "warn", "--threads", "128",
                                     "--db-connections", "64"};
    std::vector<char*> argvServer;
    for (auto& arg : args) {
        argvServer.push_back(arg.data());
    }
    argvServer.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, ORVELLE_SERVER_PROGRAM, nullptr, nullptr, argvServer.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", ORVELLE_SERVER_PROGRAM);
        return 1;
    }
    int port = 0;
    for (int i = 0; i < 500 && port == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(portFile);
        in >> port;
    }
    if (port == 0) {
        std::fprintf(stderr, "the server did not start\n");
        kill(pid, SIGKILL);
        return 1;
    }

    std::vector<Player> players(kClients);
    {
        httplib::Client client("127.0.0.1", port);
        for (auto& player : players) {
            auto check = client.Post("/checkUser", R"({"data":""})", "application/json");
            player.hash = Json::parse(check->body)["hash"];
            auto load = client.Post("/loadDataKelso", Json{{"hash", player.hash}}.dump(), "application/json");
            auto user = Json::parse(load->body)["Session"]["User"];
            player.id = user["Id"];
            player.counter = user["Counter"];
        }
    }
    std::mt19937 random(7);
    std::vector<std::string> sessions;
    for (const auto& player : players) {
        sessions.push_back(Orvelle::Bench::LoadSession::Make(player, random));
    }
    std::printf("session: %zu bytes (3 farms, 50 animals, 90 territories, 36 tasks); %d clients; %.0f s\n",
                sessions[0].size(), kClients, seconds);

    std::atomic<bool> measuring{false};
    std::atomic<bool> done{false};
    std::atomic<long> failures{0};
    std::vector<std::vector<double>> latencies(kClients);
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true); // as the game's HTTP client does
            client.set_read_timeout(30, 0);
            while (!done) {
                const auto start = Clock::now();
                auto result = client.Post("/autoSaveKelso", sessions[c], "application/json; charset=UTF-8");
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (!result || result->status != 200 || result->body != R"({"error":false,"donate":false})") {
                    ++failures;
                    continue;
                }
                if (measuring) {
                    latencies[c].push_back(ms);
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(1)); // warm-up
    const double cpuBefore = CpuSeconds(pid);
    const auto start = Clock::now();
    measuring = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    measuring = false;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = CpuSeconds(pid) - cpuBefore;
    done = true;
    for (auto& client : clients) {
        client.join();
    }
    std::vector<double> all;
    for (auto& list : latencies) {
        all.insert(all.end(), list.begin(), list.end());
    }
    const double rate = static_cast<double>(all.size()) / elapsed;
    const double p50 = Percentile(all, 0.50);
    const double p99 = Percentile(all, 0.99);

    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);

    const double raw = sqlite ? RawSqliteRate(database.substr(7), players, sessions[0], seconds)
                              : RawPostgresRate(database, players, sessions[0], seconds);
    std::printf("autosave over HTTP: %.0f saves/s, p50 %.2f ms, p99 %.2f ms, %ld failed\n", rate, p50, p99,
                failures.load());
    std::printf("server CPU: %.2f cores busy, %.0f saves per CPU second\n", cpu / elapsed, rate * elapsed / cpu);
    std::printf("raw durable upsert (%s): %.0f upserts/s\n", sqlite ? "SQLite, one connection" : "PostgreSQL, 64 connections", raw);
    std::printf("HTTP saves / raw upserts: %.0f %%\n", 100.0 * rate / raw);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
