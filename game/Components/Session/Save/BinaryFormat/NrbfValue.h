// A value in an object graph of the binary object stream: null, a primitive, a string, a class instance,
// an array, or (in a graph read from a file) a reference to an object by its id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "game/Components/Session/Save/BinaryFormat/NrbfPrimitive.h"

namespace Orvelle::Components::Session::BinaryFormat
{

class NrbfObject;
class NrbfArray;

// A reference to the object with this id; NrbfDocument::Resolve follows it.
struct NrbfReference
{
    std::int32_t Id = 0;
    bool operator==(const NrbfReference&) const = default;
};

// Strings, objects and arrays are shared: the same pointer twice is the same instance in the stream.
using NrbfString = std::shared_ptr<const std::string>;
using NrbfValue = std::variant<std::monostate, NrbfPrimitive, NrbfString, std::shared_ptr<NrbfObject>,
                               std::shared_ptr<NrbfArray>, NrbfReference>;

inline bool IsNull(const NrbfValue& value)
{
    return std::holds_alternative<std::monostate>(value);
}

} // namespace Orvelle::Components::Session::BinaryFormat
