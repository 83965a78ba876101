// A failed server operation; what() is the request address, a blank and the transport's (or the answer's)
// error. NoAnswer: nothing came back at all (no connection, a timeout), as opposed to an answer the game
// cannot use.
#pragma once

#include <stdexcept>
#include <string>

namespace Orvelle::Components::Session::Network
{

class RequestError : public std::runtime_error
{
public:
    explicit RequestError(const std::string& what, bool noAnswer = false)
        : std::runtime_error(what), _noAnswer(noAnswer)
    {
    }
    bool NoAnswer() const { return _noAnswer; }

private:
    bool _noAnswer;
};

} // namespace Orvelle::Components::Session::Network
