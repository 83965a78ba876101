// A failed server operation; what() is the request address, a blank and the transport's (or the answer's) error.
#pragma once

#include <stdexcept>

namespace Orvelle::Components::Session::Network
{

class RequestError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Orvelle::Components::Session::Network
