// Slow-client attack program: 1,000 connections from 127.0.0.2 that send a request one byte a second, while
// a well-behaved client on 127.0.0.1 probes /healthz and /readyz and saves; prints how fast the well-behaved
// client is answered, with the per-address limit on (default 64) and off. Loopback only, bounded in time.
//   server_slow_clients [--seconds N] [--connections N]
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LoadSession.h"

extern char** environ;

namespace
{

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

int Dribbler(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.2", &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
    {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

void Run(int perAddress, int connections, double seconds)
{
    const auto dir = std::filesystem::temp_directory_path() / ("orvelle-slow-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string portFile = (dir / "port").string();
    std::vector<std::string> args = {ORVELLE_SERVER_PROGRAM,
                                     "--port",
                                     "0",
                                     "--port-file",
                                     portFile,
                                     "--database",
                                     "sqlite:" + (dir / "server.sqlite").string(),
                                     "--store-key",
                                     "slow-test-key",
                                     "--defs",
                                     std::string(ORVELLE_SOURCE_DATA_DIR) + "/DefsFacade.json",
                                     "--max-connections-per-address",
                                     std::to_string(perAddress),
                                     "--player-rate",
                                     "0",
                                     "--ip-rate",
                                     "0",
                                     "--read-timeout",
                                     "30",
                                     "--log-level",
                                     "error"};
    std::vector<char*> argv;
    for (auto& arg : args)
    {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    int port = 0;
    for (int i = 0; i < 500 && port == 0; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(portFile);
        in >> port;
    }
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    auto check = client.Post("/checkUser", R"({"data":""})", "application/json");
    Orvelle::Bench::LoadPlayer player;
    player.hash = Json::parse(check->body)["hash"];
    auto load = client.Post("/loadDataKelso", Json{{"hash", player.hash}}.dump(), "application/json");
    player.id = Json::parse(load->body)["Session"]["User"]["Id"];
    player.counter = Json::parse(load->body)["Session"]["User"]["Counter"];
    std::mt19937 random(3);
    const std::string session = Orvelle::Bench::LoadSession::Make(player, random);

    std::vector<int> crowd;
    for (int i = 0; i < connections; ++i)
    {
        crowd.push_back(Dribbler(port));
    }
    const std::string request = "POST /autoSaveKelso HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n";
    std::atomic<bool> done{false};
    std::atomic<long> dribbled{0};
    std::thread attacker(
        [&]
        {
            for (std::size_t at = 0; !done; at = (at + 1) % request.size())
            {
                for (int fd : crowd)
                {
                    if (fd >= 0 && send(fd, request.data() + at, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1)
                    {
                        ++dribbled;
                    }
                }
                for (int i = 0; i < 10 && !done; ++i)
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<double> probes;
    std::vector<double> saves;
    long failed = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end)
    {
        for (const char* path : {"/healthz", "/readyz"})
        {
            const auto start = Clock::now();
            auto answer = client.Get(path);
            probes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            failed += !answer || answer->status != 200;
        }
        const auto start = Clock::now();
        auto answer = client.Post("/autoSaveKelso", session, "application/json");
        saves.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!answer || answer->status != 200)
        {
            if (failed++ == 0)
            {
                std::printf("first failed save: %d %s\n", answer ? answer->status : 0,
                            answer ? answer->body.c_str() : "");
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    done = true;
    attacker.join();
    int open = 0;
    for (int fd : crowd)
    {
        char byte = 0;
        open += fd >= 0 && recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
        if (fd >= 0)
        {
            close(fd);
        }
    }
    std::printf(
        "per-address limit %-5s %5d slow connections (%4d still held), probes p50 %.2f ms p99 %.2f ms max "
        "%.2f ms, saves p50 %.2f ms p99 %.2f ms max %.2f ms, %ld failed\n",
        perAddress == 0 ? "off" : std::to_string(perAddress).c_str(), connections, open,
        Percentile(probes, 0.5), Percentile(probes, 0.99), Percentile(probes, 1.0), Percentile(saves, 0.5),
        Percentile(saves, 0.99), Percentile(saves, 1.0), failed);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 10;
    int connections = 1000;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string flag = argv[i];
        if (flag == "--seconds")
        {
            seconds = std::clamp(std::stod(argv[i + 1]), 1.0, 60.0);
        }
        else if (flag == "--connections")
        {
            connections = std::clamp(std::atoi(argv[i + 1]), 1, 5000);
        }
    }
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    Run(64, connections, seconds);
    Run(0, connections, seconds);
    return 0;
}
