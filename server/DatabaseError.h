// A storage failure: the database could not be reached or refused a statement.
#pragma once

#include <stdexcept>
#include <string>

namespace Orvelle::Server
{

class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const std::string& what, bool retryable = false)
        : std::runtime_error(what), _retryable(retryable)
    {
    }
    // A conflict between transactions (deadlock, serialization failure, busy): running again may succeed.
    bool Retryable() const { return _retryable; }

private:
    bool _retryable;
};

} // namespace Orvelle::Server
