// A bare TCP client for tests that speak HTTP by hand: dribbling, chunked or broken requests, from a chosen
// loopback source address (127.0.0.2 is another client address on the same machine).
#pragma once

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace Orvelle::Server::Testing
{

class RawClient
{
public:
    RawClient() = default;
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    RawClient(RawClient&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    ~RawClient() { Close(); }

    bool Connect(int port, const char* source = "127.0.0.1")
    {
        _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (_fd < 0)
        {
            return false;
        }
        sockaddr_in from{};
        from.sin_family = AF_INET;
        ::inet_pton(AF_INET, source, &from.sin_addr);
        if (::bind(_fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0)
        {
            return false;
        }
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        return ::connect(_fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }

    // False when the server has closed the connection (or the bytes could not all be sent).
    bool Send(const std::string& bytes)
    {
        std::size_t sent = 0;
        while (sent < bytes.size())
        {
            const ssize_t n = ::send(_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
            {
                return false;
            }
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // What arrives until the server closes, a whole answer (by Content-Length) is in, or `seconds` pass.
    std::string Receive(int seconds = 20)
    {
        std::string got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline && !Whole(got))
        {
            pollfd p{_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
            {
                continue;
            }
            char buffer[16384];
            const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
            {
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

    // The status code of an answer text ("HTTP/1.1 413 ..."), or 0.
    static int Status(const std::string& answer)
    {
        return answer.size() > 12 && answer.starts_with("HTTP/1.") ? std::stoi(answer.substr(9, 3)) : 0;
    }

    void Close()
    {
        if (_fd >= 0)
        {
            ::close(_fd);
            _fd = -1;
        }
    }

private:
    static bool Whole(const std::string& got)
    {
        const auto end = got.find("\r\n\r\n");
        if (end == std::string::npos)
        {
            return false;
        }
        const auto at = got.find("Content-Length: ");
        if (at == std::string::npos || at > end)
        {
            return Status(got) == 100 ? false : true;
        }
        return got.size() >= end + 4 + std::stoul(got.substr(at + 16));
    }

    int _fd = -1;
};

} // namespace Orvelle::Server::Testing
