// Scale-out load program: 1, 2 and 4 orvelle-server processes behind haproxy on one PostgreSQL database, all
// on 127.0.0.1. For each count it has keep-alive clients autosave a realistic session through the balancer
// for a bounded time and prints saves/s, p50/p99 latency and where the CPU went (the servers, the balancer,
// the database's processes), so the ratio of 2 and 4 processes to 1 and the point where the database stops
// it are measured.
//   server_scale --database postgresql://... [--seconds N] [--clients N] [--counts 1,2,4] [--history N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LoadSession.h"

// Measures how the rate of saves grows with the number of server processes. main reads the flags
// and calls Measure for one count after another; Measure starts the servers, writes their ports
// into a haproxy configuration, starts haproxy, makes the players through it and runs one client
// thread per player. The threads share three atomics: done ends them, measuring opens the window
// in which latencies are kept, and failures counts bad answers. CPU time is read from /proc on
// both sides of that window and divided by its length, which gives cores in use.
extern char** environ;

namespace
{

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;
using Player = Orvelle::Bench::LoadPlayer;

// Starts a program, looked up in PATH when its name has no slash, and returns its pid, or 0 when
// it could not be started. The arguments are taken by value because argv needs writable pointers
// that stay valid until posix_spawnp returns; args must hold at least the program's name.
pid_t Spawn(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& arg : args)
    {
        argv.push_back(arg.data());
    }
    // posix_spawnp finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : 0;
}

// Asks the process to end and waits until it has, so that it leaves no zombie and the next row
// does not share the machine with it. The check matters: Spawn returns 0 on failure, and kill(0,
// ...) would signal this program's own process group.
void Stop(pid_t pid)
{
    if (pid > 0)
    {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

// CPU seconds a process has used (user + system).
double CpuOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name stands in parentheses and may itself hold spaces or a ')', so the fields
    // are counted from the last ')'. A process that is gone gives an empty text and so 0 seconds.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
    {
        return 0;
    }
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    double user = 0;
    double system = 0;
    // After the name the state is field 0, which puts user time at 11 and system time at 12, both
    // in clock ticks: 250 ticks at 100 per second are 2.5 s.
    for (int i = 0; i < 13 && rest >> field; ++i)
    {
        if (i == 11)
        {
            user = std::stod(field);
        }
        else if (i == 12)
        {
            system = std::stod(field);
        }
    }
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The PostgreSQL processes on this machine (the cluster's postmaster, its backends and helpers).
std::vector<pid_t> DatabaseProcesses()
{
    std::vector<pid_t> pids;
    DIR* proc = opendir("/proc");
    // When /proc cannot be opened the loop ends at once and the list is empty, which makes the
    // database's CPU 0.
    while (dirent* entry = proc ? readdir(proc) : nullptr)
    {
        // atoi gives 0 for entries that are not processes, such as "self" or "meminfo", and the
        // test below drops them.
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0)
        {
            continue;
        }
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::string name;
        // rfind with position 0 tests the beginning of the name alone, so longer names that start
        // with "postgres" count too.
        if (std::getline(comm, name) && name.rfind("postgres", 0) == 0)
        {
            pids.push_back(pid);
        }
    }
    if (proc)
    {
        closedir(proc);
    }
    return pids;
}

// Sums over a fixed list of pids. Measure passes the same list before and after the window, so
// that the difference holds no CPU time spent earlier by a process that is in one list and not the
// other.
double CpuOf(const std::vector<pid_t>& pids)
{
    double total = 0;
    for (pid_t pid : pids)
    {
        total += CpuOf(pid);
    }
    return total;
}

// Lets the kernel choose: binding with port 0, as the zeroed address has it, assigns an unused
// port, and getsockname reads it back. The socket is closed before returning so that haproxy can
// bind the number.
int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Waits for a server to write the port it chose, trying 500 times with 20 ms between, about 10 s.
// A missing or still empty file fails the extraction and is tried again; 0 means that no port
// came.
int ReadPort(const std::string& file)
{
    for (int i = 0; i < 500; ++i)
    {
        std::ifstream in(file);
        int port = 0;
        if (in >> port && port > 0)
        {
            return port;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

// Sorts the caller's list in place, then picks the element at p times the size, cut to a whole
// number. For four values 0.50 gives index 2, the third smallest, and 0.99 gives 3, the largest;
// the min keeps p = 1 inside the list.
double Percentile(std::vector<double>& values, double p)
{
    if (values.empty())
    {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

// One printed line of the table. The zeros are also the result when the balancer does not come up.
struct Row
{
    int processes = 0;
    double rate = 0;
    double p50 = 0;
    double p99 = 0;
    long failures = 0;
    double serverCores = 0;
    double balancerCores = 0;
    double databaseCores = 0;
};

// Runs one row from start to end: servers, balancer, players, clients, one second of warm-up, the
// measured window, then everything is stopped again. It returns a row with nothing but the process
// count filled in when haproxy gives no good answer.
Row Measure(int processes, const std::string& database, double seconds, int clientCount,
            const std::string& history, const std::filesystem::path& dir)
{
    Row row;
    row.processes = processes;
    std::vector<pid_t> servers;
    std::vector<int> ports;
    for (int i = 0; i < processes; ++i)
    {
        const std::string portFile = (dir / ("port" + std::to_string(i))).string();
        // The folder is shared by all rows, so a port file of the row before may still be there;
        // ReadPort would take its old port for the new server's.
        std::filesystem::remove(portFile);
        // Behind the balancer every connection comes from its address: the per-address limits are its job.
        servers.push_back(Spawn({ORVELLE_SERVER_PROGRAM,
                                 "--port",
                                 "0",
                                 "--port-file",
                                 portFile,
                                 "--database",
                                 database,
                                 "--store-key",
                                 "scale-test-key",
                                 "--defs",
                                 std::string(ORVELLE_SOURCE_DATA_DIR) + "/DefsFacade.json",
                                 "--ip-rate",
                                 "0",
                                 "--player-rate",
                                 "0",
                                 "--max-connections-per-address",
                                 "0",
                                 "--log-level",
                                 "error",
                                 "--threads",
                                 "64",
                                 "--db-connections",
                                 "32",
                                 "--history",
                                 history}));
        ports.push_back(ReadPort(portFile));
    }
    const int front = FreePort();
    const std::string config = (dir / "haproxy.cfg").string();
    {
        // The inner block closes the file, and so flushes it, before haproxy is started and reads
        // it.
        std::ofstream out(config);
        out << "global\n    maxconn 4096\n"
               "defaults\n    mode http\n    timeout connect 2s\n    timeout client 15s\n    timeout server "
               "15s\n"
               "    option http-keep-alive\n    retries 2\n    retry-on conn-failure empty-response\n"
               "frontend game\n    bind 127.0.0.1:"
            << front
            << "\n    default_backend servers\n"
               "backend servers\n    balance leastconn\n    option httpchk GET /readyz\n"
               "    http-check expect status 200\n    default-server inter 1s fall 2 rise 1 maxconn 256\n";
        for (int i = 0; i < processes; ++i)
        {
            out << "    server s" << i << " 127.0.0.1:" << ports[i] << " check\n";
        }
    }
    // -db keeps haproxy in the foreground as one process, so the pid from Spawn is the one that
    // does the work: CpuOf reads it and Stop ends it.
    const pid_t balancer = Spawn({"haproxy", "-db", "-q", "-f", config});
    bool up = false;
    for (int i = 0; i < 250 && !up; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        httplib::Client probe("127.0.0.1", front);
        auto answer = probe.Get("/readyz");
        // The probe goes through the balancer, so a 200 shows that haproxy listens and that a
        // server behind it is ready.
        up = answer && answer->status == 200;
    }
    if (!up || balancer == 0)
    {
        std::fprintf(stderr, "haproxy did not come up on port %d\n", front);
        Stop(balancer);
        for (pid_t pid : servers)
        {
            Stop(pid);
        }
        return row;
    }

    std::vector<Player> players(static_cast<std::size_t>(clientCount));
    std::vector<std::string> sessions;
    std::mt19937 random(11);
    {
        httplib::Client client("127.0.0.1", front);
        // Each player is made by two requests: the first answers with a hash, the second uses it
        // to fetch the session that holds the id and counter. Make needs all three for the body.
        for (auto& player : players)
        {
            auto check = client.Post("/checkUser", R"({"data":""})", "application/json");
            player.hash = Json::parse(check->body)["hash"];
            auto load = client.Post("/loadDataKelso", Json{{"hash", player.hash}}.dump(), "application/json");
            auto user = Json::parse(load->body)["Session"]["User"];
            player.id = user["Id"];
            player.counter = user["Counter"];
            sessions.push_back(Orvelle::Bench::LoadSession::Make(player, random));
        }
    }
    std::atomic<bool> measuring{false};
    std::atomic<bool> done{false};
    std::atomic<long> failures{0};
    // One list per client, created before the threads start, so that they can append without a
    // lock.
    std::vector<std::vector<double>> latencies(players.size());
    std::vector<std::thread> clients;
    for (std::size_t c = 0; c < players.size(); ++c)
    {
        clients.emplace_back(
            [&, c]
            {
                httplib::Client client("127.0.0.1", front);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                client.set_read_timeout(30, 0);
                // done is looked at between requests, so a save under way finishes before its
                // thread ends.
                while (!done)
                {
                    const auto start = Clock::now();
                    auto result =
                        client.Post("/autoSaveKelso", sessions[c], "application/json; charset=UTF-8");
                    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    if (!result || result->status != 200 ||
                        result->body.find("\"error\":false") == std::string::npos)
                    {
                        ++failures;
                        continue;
                    }
                    // A save belongs to the window when its answer arrives in it, even if it was
                    // sent before. Failed saves have left by the continue above and count neither
                    // in the rate nor in the percentiles.
                    if (measuring)
                    {
                        latencies[c].push_back(ms);
                    }
                }
            });
    }
    std::this_thread::sleep_for(std::chrono::seconds(1)); // warm-up
    // Listed after the warm-up, so that the backends opened for the servers' first saves are in
    // it.
    const auto databasePids = DatabaseProcesses();
    // Each sum starts with the negative first reading and gets the second added: 2 s before and 12
    // s after leave 10 s, which over a window of 5 s is 2 cores.
    double serverCpu = 0;
    for (pid_t pid : servers)
    {
        serverCpu -= CpuOf(pid);
    }
    double balancerCpu = -CpuOf(balancer);
    double databaseCpu = -CpuOf(databasePids);
    // Failures of the warm-up are taken off by this first reading.
    const long failuresBefore = failures;
    const auto start = Clock::now();
    measuring = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    measuring = false;
    // The real length is used for the rates, since the sleep may last longer than asked.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    for (pid_t pid : servers)
    {
        serverCpu += CpuOf(pid);
    }
    balancerCpu += CpuOf(balancer);
    databaseCpu += CpuOf(databasePids);
    row.failures = failures - failuresBefore;
    done = true;
    for (auto& client : clients)
    {
        // The lists may be read once their threads have been joined, not before.
        client.join();
    }
    std::vector<double> all;
    for (auto& list : latencies)
    {
        all.insert(all.end(), list.begin(), list.end());
    }
    row.rate = static_cast<double>(all.size()) / elapsed;
    row.p50 = Percentile(all, 0.50);
    row.p99 = Percentile(all, 0.99);
    row.serverCores = serverCpu / elapsed;
    row.balancerCores = balancerCpu / elapsed;
    row.databaseCores = databaseCpu / elapsed;
    Stop(balancer);
    for (pid_t pid : servers)
    {
        Stop(pid);
    }
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 5;
    int clients = 64;
    std::string database;
    std::string history = "20";
    std::vector<int> counts = {1, 2, 4};
    // Flags come in pairs with their values. A last flag without a value is left out, and an
    // unknown flag is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string flag = argv[i];
        if (flag == "--seconds")
        {
            seconds = std::clamp(std::stod(argv[i + 1]), 1.0, 120.0);
        }
        else if (flag == "--clients")
        {
            clients = std::clamp(std::atoi(argv[i + 1]), 1, 512);
        }
        else if (flag == "--database")
        {
            database = argv[i + 1];
        }
        else if (flag == "--history")
        {
            history = std::to_string(std::clamp(std::atoi(argv[i + 1]), 0, 1000));
        }
        else if (flag == "--counts")
        {
            counts.clear();
            std::istringstream list(argv[i + 1]);
            std::string item;
            while (std::getline(list, item, ','))
            {
                // atoi makes 0 of text that is no number, and the clamp lifts it to 1: "1,x,40"
                // becomes 1, 1 and 16.
                counts.push_back(std::clamp(std::atoi(item.c_str()), 1, 16));
            }
        }
    }
    if (database.rfind("postgres", 0) != 0)
    {
        std::fprintf(
            stderr,
            "usage: server_scale --database postgresql://... [--seconds N] [--clients N] [--counts 1,2,4]\n"
            "(source scripts/test-postgres.sh and pass $ORVELLE_TEST_PG_URL for a throwaway cluster)\n");
        return 2;
    }
    const auto dir = std::filesystem::temp_directory_path() / ("orvelle-scale-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::printf(
        "%d keep-alive clients through haproxy, %.0f s per row, one PostgreSQL, history %s, %u cores here\n",
        clients, seconds, history.c_str(), std::thread::hardware_concurrency());
    std::printf("%9s %9s %8s %8s %7s %13s %15s %15s %7s\n", "processes", "saves/s", "p50 ms", "p99 ms",
                "failed", "server cores", "haproxy cores", "database cores", "ratio");
    double base = 0;
    for (int count : counts)
    {
        const Row row = Measure(count, database, seconds, clients, history, dir);
        // The first row with a rate above 0 becomes the base for the later ones: after 1000
        // saves/s, 1800 prints as 1.80. With --counts 2,4 the ratio is therefore to two processes.
        if (base == 0)
        {
            base = row.rate;
        }
        std::printf("%9d %9.0f %8.2f %8.2f %7ld %13.2f %15.2f %15.2f %7.2f\n", row.processes, row.rate,
                    row.p50, row.p99, row.failures, row.serverCores, row.balancerCores, row.databaseCores,
                    base > 0 ? row.rate / base : 0.0);
        // Shows a row as soon as it is measured, also when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    // With an error code remove_all does not throw, so a folder that cannot be deleted does not
    // fail the run.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
