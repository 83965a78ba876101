// Start-up to the first content frame, in one run: a bare SDL2 window drawing one SVG picture and one line of
// text, the game as a new player (a fresh data folder each time) and the game as a returning player (a
// folder whose player already has its farms), each started several times in turn. Every program is timed
// from its start to the line it writes on stderr once that frame is presented, then told to quit.
// Prints the median and the range of each and the ratios of the medians to the bare window's (goal: 2 or
// less). Needs a display (under Xvfb: xvfb-run -a build/bench/startup/bench_startup).
//     bench_startup [--repetitions N] [--returning-dir DIR] [--offscreen] [--cold-cache] [--loopback]
//                   [--game PATH]
// --returning-dir: a prepared player's folder (scripts/demo/seed.py makes one with full farms), copied
// afresh for every start; without it the returning player is the one the first new-player start made.
// --cold-cache: every start of the game finds no pictures in the user's cache folder (they are removed first:
// the first start on a new machine).
// --loopback: the game's own server listens on 127.0.0.1 and is reached over HTTP, as before it was called in
// the process.
// --game: another build of the game to time.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

namespace fs = std::filesystem;

// Starts argv, returns the seconds until a stderr line holds "first content frame" (negative when the program
// ended or went quiet for a minute first), then stops it with SIGTERM (SIGKILL after ten seconds).
double TimeToFirstFrame(const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0)
    {
        close(pipeFds[0]);
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return -1.0;
    }
    double seconds = -1.0;
    std::string seen;
    char buffer[4096];
    while (seconds < 0.0)
    {
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0)
            break;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<size_t>(n));
        if (seen.find("first content frame") != std::string::npos)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        else if (seen.size() > 65536)
            seen.erase(0, seen.size() - 64);
    }
    if (seconds < 0.0)
        std::fprintf(stderr, "bench_startup: %s showed no content frame; its last words:\n%s\n", argv[0],
                     seen.substr(seen.size() > 2000 ? seen.size() - 2000 : 0).c_str());
    kill(pid, SIGTERM);
    // Keep reading so that the program never blocks on a full pipe while it quits.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > until)
        {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, 20) > 0 && read(pipeFds[0], buffer, sizeof buffer) <= 0)
            usleep(20000);
    }
    close(pipeFds[0]);
    return seconds;
}

struct Row
{
    const char* name;
    std::vector<double> seconds;
    double Median() const
    {
        std::vector<double> s = seconds;
        std::sort(s.begin(), s.end());
        if (s.empty())
            return 0.0;
        return s.size() % 2 ? s[s.size() / 2] : 0.5 * (s[s.size() / 2 - 1] + s[s.size() / 2]);
    }
};

} // namespace

int main(int argc, char** argv)
{
    int repetitions = 5;
    std::string returningSource;
    bool offscreen = false;
    bool coldCache = false;
    bool loopback = false;
    std::string gamePath = ORVELLE_GAME;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        if (a == "--repetitions" && i + 1 < argc)
            repetitions = std::max(1, std::atoi(argv[++i]));
        else if (a == "--returning-dir" && i + 1 < argc)
            returningSource = argv[++i];
        else if (a == "--offscreen")
            offscreen = true;
        else if (a == "--cold-cache")
            coldCache = true;
        else if (a == "--loopback")
            loopback = true;
        else if (a == "--game" && i + 1 < argc)
            gamePath = argv[++i];
        else
        {
            std::fprintf(stderr, "usage: bench_startup [--repetitions N] [--returning-dir DIR] [--offscreen] "
                                 "[--cold-cache] [--loopback] [--game PATH]\n");
            return 2;
        }
    }
    setenv("ORVELLE_REPORT_FIRST_FRAME", "1", 1);
    if (loopback)
        setenv("ORVELLE_EMBEDDED_LOOPBACK", "1", 1);
    const fs::path scratch =
        fs::temp_directory_path() / ("orvelle-startup-bench-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    auto game = [&](const fs::path& dataDir)
    {
        if (coldCache)
        {
            // Only the game's pictures go; the graphics driver's own cache stays as it is for the bare
            // window.
            const char* xdg = std::getenv("XDG_CACHE_HOME");
            const char* home = std::getenv("HOME");
            const fs::path base = xdg && *xdg     ? fs::path(xdg)
                                  : home && *home ? fs::path(home) / ".cache"
                                                  : fs::path();
            if (!base.empty())
                fs::remove_all(base / "orvelle" / "art");
        }
        std::vector<std::string> args{gamePath, "--data-dir", dataDir.string(), "--server", "embedded"};
        if (offscreen)
            args.push_back("--offscreen");
        return args;
    };
    const fs::path returning = scratch / "returning";
    Row bare{"bare SDL2 window", {}}, fresh{"new player", {}}, back{"returning player", {}};
    bool ok = true;
    for (int r = 0; r < repetitions && ok; ++r)
    {
        const double b = TimeToFirstFrame({ORVELLE_BARE_WINDOW, ORVELLE_BARE_PICTURE, ORVELLE_BARE_FONT});
        const fs::path newDir = scratch / ("new-" + std::to_string(r));
        const double n = TimeToFirstFrame(game(newDir));
        if (!returningSource.empty())
        {
            fs::remove_all(returning);
            fs::copy(returningSource, returning, fs::copy_options::recursive);
        }
        else if (r == 0)
            fs::rename(newDir, returning);
        const double t = TimeToFirstFrame(game(returning));
        fs::remove_all(newDir);
        ok = b > 0.0 && n > 0.0 && t > 0.0;
        bare.seconds.push_back(b);
        fresh.seconds.push_back(n);
        back.seconds.push_back(t);
    }
    fs::remove_all(scratch);
    if (!ok)
        return 1;
    const double yardstick = bare.Median();
    std::printf("start-up to the first content frame, %d starts each%s%s%s\n", repetitions,
                offscreen ? ", game offscreen" : "", coldCache ? ", empty cache folder" : "",
                loopback ? ", server over loopback" : "");
    for (const Row* row : {&bare, &fresh, &back})
    {
        const auto [lo, hi] = std::minmax_element(row->seconds.begin(), row->seconds.end());
        std::printf("  %-18s median %7.3f s  range %.3f-%.3f s  ratio %.2f\n", row->name, row->Median(), *lo,
                    *hi, yardstick > 0.0 ? row->Median() / yardstick : 0.0);
    }
    return 0;
}
