// An orvelle-server program started by a test: spawned with flags, its port read from --port-file, stopped
// with a signal of the test's choice (SIGKILL for crash tests).
#pragma once

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace Orvelle::Server::Testing
{

class ServerProcess
{
public:
    ~ServerProcess() { Stop(SIGKILL); }

    // Starts the program with the flags and waits (up to 20 s) until it listens; false when it did not.
    bool Start(const std::string& portFile, std::vector<std::string> flags)
    {
        std::remove(portFile.c_str());
        flags.insert(flags.begin(), ORVELLE_SERVER_PROGRAM);
        flags.push_back("--port-file");
        flags.push_back(portFile);
        std::vector<char*> argv;
        for (auto& flag : flags)
        {
            argv.push_back(flag.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, ORVELLE_SERVER_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0)
        {
            _pid = 0;
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline)
        {
            std::ifstream in(portFile);
            if (in >> _port && _port > 0)
            {
                return true;
            }
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid)
            {
                _pid = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Sends the signal and waits for the end; the exit status (or 128 + signal).
    int Stop(int signal)
    {
        if (_pid <= 0)
        {
            return -1;
        }
        kill(_pid, signal);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    int Port() const { return _port; }

private:
    pid_t _pid = 0;
    int _port = 0;
};

} // namespace Orvelle::Server::Testing
