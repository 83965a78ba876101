// orvelle-server: the game server program. Settings from flags, environment and a config file (--help);
// SIGTERM or SIGINT stops it after the requests in flight are answered.
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <string>
#include <vector>

#include "server/GameServer.h"
#include "server/Log.h"

extern char** environ;

int main(int argc, char** argv) {
    using namespace Orvelle::Server;
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        environment.emplace_back(*entry);
    }
    std::string error;
    bool help = false;
    auto config = ServerConfig::FromCommandLine(argc, argv, environment, &error, &help);
    if (help) {
        std::fputs(ServerConfig::Help().c_str(), stdout);
        return 0;
    }
    if (!config) {
        std::fprintf(stderr, "orvelle-server: %s\n", error.c_str());
        return 2;
    }

    // Signals are taken by one waiting thread, not by whichever thread they happen to hit.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    GameServer server(*config);
    if (!server.Start(&error)) {
        Log::Error("cannot start", {{"error", error}});
        return 1;
    }
    int received = 0;
    sigwait(&signals, &received);
    Log::Info("stopping", {{"signal", received == SIGTERM ? "SIGTERM" : "SIGINT"}});
    server.Drain();
    return 0;
}
