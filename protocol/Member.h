// One named field of a wire record: the JSON member name and the pointer to the field.
// Records list theirs in declaration order from a static Members() function; JsonCodec walks them.
#pragma once

namespace Orvelle::Components::Session::Network::Structures
{

template <class Record, class T> struct Member
{
    const char* Name;
    T Record::*Pointer;
};

} // namespace Orvelle::Components::Session::Network::Structures
