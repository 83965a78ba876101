// A connection that disconnects when it goes out of scope (or is assigned another one).
#pragma once

#include "engine/core/Connection.h"

#include <utility>

namespace Orvelle::Engine
{

class ScopedConnection
{
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : _c(std::move(c)) {}
    ScopedConnection(ScopedConnection&&) = default;
    ScopedConnection& operator=(ScopedConnection&& o)
    {
        _c.Disconnect();
        _c = std::move(o._c);
        o._c = Connection();
        return *this;
    }
    ~ScopedConnection() { _c.Disconnect(); }

private:
    Connection _c;
};

} // namespace Orvelle::Engine
