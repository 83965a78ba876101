// A handler's link to the signal it was connected to: Disconnect stops further calls; Connected tells whether
// the handler is still called.
#pragma once

#include <memory>
#include <utility>

namespace Orvelle::Engine
{

class Connection
{
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> alive) : _alive(std::move(alive)) {}
    void Disconnect()
    {
        if (auto a = _alive.lock())
            *a = false;
        _alive.reset();
    }
    bool Connected() const
    {
        auto a = _alive.lock();
        return a && *a;
    }

private:
    std::weak_ptr<bool> _alive;
};

} // namespace Orvelle::Engine
