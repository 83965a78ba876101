// orvelle-server: the game server program. Settings from flags, environment and a config file (--help);
// SIGTERM or SIGINT drains it: /readyz answers 503, the requests in flight are answered, then it exits.
//   orvelle-server [flags]                             serve
//   orvelle-server --schema-version                    the database schema this program runs, then exit
//   orvelle-server --version                           the program's version
//   orvelle-server backup --to FILE [flags]            copy the SQLite database, safe while a server runs
//   orvelle-server admin list PLAYER_ID [flags]        a player's kept saves, newest first
//   orvelle-server admin restore PLAYER_ID SAVE [flags] make a kept save the player's current one
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "server/Database.h"
#include "server/DatabaseError.h"
#include "server/GameServer.h"
#include "server/GameStore.h"
#include "server/Log.h"
#include "server/LogRedaction.h"
#include "server/PostgresDatabase.h"
#include "server/SqliteBackup.h"

// POSIX keeps the process's environment here as "NAME=value" strings, with a null pointer after
// the last.
extern char** environ;

namespace
{

using namespace Orvelle::Server;

std::vector<std::string> Environment()
{
    std::vector<std::string> environment;
    // environ itself can be null, for instance after clearenv.
    for (char** entry = environ; entry && *entry; ++entry)
    {
        environment.emplace_back(*entry);
    }
    return environment;
}

// The settings from the flags in args (args[0] is the program's name).
std::optional<ServerConfig> Settings(std::vector<std::string> args)
{
    // These pointers lead into args, so args must not change until FromCommandLine has returned.
    std::vector<const char*> argv;
    for (const auto& arg : args)
    {
        argv.push_back(arg.c_str());
    }
    std::string error;
    bool help = false;
    auto config = ServerConfig::FromCommandLine(static_cast<int>(argv.size()), argv.data(), Environment(),
                                                &error, &help);
    // Help and a bad setting both return nothing, so a caller cannot tell them apart from the
    // result; main looks for the help flag itself to choose its exit code.
    if (help)
    {
        std::fputs(ServerConfig::Help().c_str(), stdout);
        return std::nullopt;
    }
    if (!config)
    {
        std::fprintf(stderr, "orvelle-server: %s\n", error.c_str());
    }
    return config;
}

// Tells a service manager that started us with NOTIFY_SOCKET how we are ("READY=1", "STOPPING=1").
void Notify(const char* state)
{
    const char* path = std::getenv("NOTIFY_SOCKET");
    // Without the variable this does nothing. A path must leave room for the final NUL: with the
    // 108 bytes Linux gives sun_path, 107 characters fit and 108 are turned down.
    if (!path || !*path || std::strlen(path) >= sizeof(sockaddr_un::sun_path))
    {
        return;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (address.sun_path[0] == '@')
    {
        address.sun_path[0] = '\0'; // an abstract socket
    }
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return;
    }
    // Measured on path, because an abstract address now starts with NUL and would measure 0. The
    // final NUL is not counted, since in an abstract name it would be part of the name: "@abc"
    // gives the offset of sun_path plus 4.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + std::strlen(path));
    // The result is ignored: a manager that cannot be reached must not stop the server.
    [[maybe_unused]] auto sent =
        ::sendto(fd, state, std::strlen(state), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address), length);
    ::close(fd);
}

// An installed program finds its definitions beside it (PREFIX/share/orvelle) when the source tree's are not
// there and no --defs was given.
void FindInstalledDefinitions(ServerConfig& config)
{
    // With an error_code these calls report failure instead of throwing, and a failed check counts
    // as "not there".
    std::error_code failed;
    if (std::filesystem::exists(config.defsPath, failed))
    {
        return;
    }
    // Linux's link to the running program. Where it cannot be read, defsPath stays as configured.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed)
    {
        return;
    }
    // Two parents up from the program is PREFIX: /usr/local/bin/orvelle-server leads to
    // /usr/local/share/orvelle/DefsFacade.json.
    const auto installed = self.parent_path().parent_path() / "share" / "orvelle" / "DefsFacade.json";
    if (std::filesystem::exists(installed, failed))
    {
        config.defsPath = installed.string();
    }
}

int Backup(std::vector<std::string> args)
{
    std::string target;
    std::vector<std::string> rest{args[0]};
    // Index 1 is the word "backup". Only --to and its value are taken out here; the rest goes to
    // Settings behind the program's name. A repeated --to overrides the earlier one, and a --to
    // with nothing after it is left for Settings to judge.
    for (std::size_t i = 2; i < args.size(); ++i)
    {
        if (args[i] == "--to" && i + 1 < args.size())
        {
            target = args[++i];
        }
        else
        {
            rest.push_back(args[i]);
        }
    }
    auto config = Settings(rest);
    if (!config)
    {
        return 2;
    }
    if (target.empty())
    {
        std::fprintf(stderr, "orvelle-server backup: --to FILE is needed\n");
        return 2;
    }
    // rfind from position 0 can match only at the start, so this is a prefix test. The prefix has
    // 7 characters, hence substr(7) below: "sqlite:/data/game.db" gives "/data/game.db".
    if (config->database.rfind("sqlite:", 0) != 0)
    {
        std::fprintf(stderr,
                     "orvelle-server backup: %s is not a SQLite database; back PostgreSQL up with "
                     "pg_dump (scripts/ops/backup-postgres.sh)\n",
                     LogRedaction::DatabaseUrl(config->database).c_str());
        return 2;
    }
    std::string error;
    if (!SqliteBackup::Copy(config->database.substr(7), target, &error))
    {
        std::fprintf(stderr, "orvelle-server backup: %s\n", error.c_str());
        // Exit code 1 means the copy itself failed; 2 is kept for wrong arguments or settings.
        return 1;
    }
    std::printf("backed up %s to %s\n", config->database.substr(7).c_str(), target.c_str());
    return 0;
}

int Admin(std::vector<std::string> args)
{
    const std::string verb = args.size() > 2 ? args[2] : "";
    // How many words must follow the verb; 0 marks an unknown verb. With the program, "admin" and
    // the verb in front, list needs at least 4 arguments and restore 5.
    const std::size_t positional = verb == "list" ? 1 : verb == "restore" ? 2 : 0;
    if (positional == 0 || args.size() < 3 + positional)
    {
        std::fprintf(stderr, "usage: orvelle-server admin list PLAYER_ID [flags]\n"
                             "       orvelle-server admin restore PLAYER_ID SAVE_ID [flags]\n");
        return 2;
    }
    const std::string player = args[3];
    std::vector<std::string> rest{args[0]};
    // Flags start after the positional words, at index 4 for list and 5 for restore, so they must
    // come last on the command line.
    rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(3 + positional), args.end());
    auto config = Settings(rest);
    if (!config)
    {
        return 2;
    }
    // Checked before the database is opened, so a mistyped id never gets that far.
    if (!GameStore::IsPlayerToken(player))
    {
        std::fprintf(stderr, "orvelle-server admin: a player id is 32 lower-case hex digits\n");
        return 2;
    }
    try
    {
        // The store works on this database by reference, so it is declared second and destroyed
        // first.
        auto database = Database::Open(config->database, 2);
        GameStore store(*database);
        // Runs before either verb, so even list calls Migrate on the configured database.
        store.Migrate();
        if (verb == "list")
        {
            const auto history = store.History(player);
            std::printf("%-8s %-20s %8s  %s\n", "save", "saved at (UTC)", "bytes", "note");
            for (const auto& entry : history)
            {
                char when[32] = {};
                const std::time_t at = static_cast<std::time_t>(entry.savedAt);
                std::tm utc{};
                gmtime_r(&at, &utc);
                std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &utc);
                std::printf("%-8lld %-20s %8lld  %s\n", static_cast<long long>(entry.id), when,
                            static_cast<long long>(entry.bytes), entry.note.c_str());
            }
            // A player without saves is not an error: the heading is printed, then this line, and
            // the exit code is 0.
            if (history.empty())
            {
                std::printf("no saves kept for %s\n", player.c_str());
            }
            return 0;
        }
        const long long save = std::atoll(args[4].c_str());
        if (!store.Restore(player, save, static_cast<std::int64_t>(std::time(nullptr)), config->historySaves))
        {
            std::fprintf(stderr, "orvelle-server admin: player %s has no save %lld\n", player.c_str(), save);
            return 1;
        }
        Log::Info("restored a save", {{"player", player}, {"save", save}});
        std::printf("restored save %lld of %s: it loads at the player's next start\n", save, player.c_str());
        return 0;
    }
    catch (const DatabaseError& e)
    {
        // Catches a DatabaseError from opening, migrating, listing or restoring alike.
        std::fprintf(stderr, "orvelle-server admin: database: %s\n", e.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the subcommands because admin opens a database too.
    PostgresDatabase::Register();
    std::vector<std::string> args(argv, argv + argc);
    // Subcommands count only as the first argument, and they leave before the scans below, so
    // their flags are read by their own call to Settings.
    if (args.size() > 1 && args[1] == "backup")
    {
        return Backup(args);
    }
    if (args.size() > 1 && args[1] == "admin")
    {
        return Admin(args);
    }
    // Answered from any position and before Settings, so these two work even when the
    // configuration is wrong.
    for (const auto& arg : args)
    {
        if (arg == "--schema-version")
        {
            std::printf("%d\n", GameStore::SchemaVersion());
            return 0;
        }
        if (arg == "--version")
        {
            std::printf("orvelle-server %s (schema %d)\n", ORVELLE_SERVER_VERSION,
                        GameStore::SchemaVersion());
            return 0;
        }
    }
    bool help = false;
    for (const auto& arg : args)
    {
        help = help || arg == "--help" || arg == "-h";
    }
    auto config = Settings(args);
    if (!config)
    {
        return help ? 0 : 2;
    }

    // Signals are taken by one waiting thread, not by whichever thread they happen to hit.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // This must come before the server is built: new threads inherit the mask, and a thread with
    // SIGTERM unblocked could take it and end the process without draining. A signal that arrives
    // during Start stays pending until sigwait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the client has closed then fails with EPIPE instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    // May change defsPath, so it runs before the server is given the config.
    FindInstalledDefinitions(*config);
    GameServer server(*config);
    std::string error;
    if (!server.Start(&error))
    {
        Log::Error("cannot start", {{"error", error}});
        return 1;
    }
    // Sent only after Start succeeds; a failed start returns above without reporting ready.
    Notify("READY=1");
    int received = 0;
    // The set holds two signals, so anything but SIGTERM is SIGINT. Both stay blocked afterwards,
    // so a second one does not cut Drain short.
    sigwait(&signals, &received);
    Log::Info("stopping", {{"signal", received == SIGTERM ? "SIGTERM" : "SIGINT"}});
    Notify("STOPPING=1");
    server.Drain();
    return 0;
}
