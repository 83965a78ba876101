// The game definitions could not be read: what() names the file and the member at fault.
#pragma once

#include <stdexcept>

namespace Orvelle::Model::Definitions
{

class DefsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Orvelle::Model::Definitions
