// A single-dimension, zero-based array in the binary object stream: the element type and the items.
#pragma once

#include <cstdint>
#include <vector>

#include "game/Components/Session/Save/BinaryFormat/NrbfMemberType.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfValue.h"

namespace Orvelle::Components::Session::BinaryFormat
{

class NrbfArray
{
public:
    NrbfMemberType ElementType;
    std::vector<NrbfValue> Items;
    std::int32_t ObjectId = 0; // the id the stream gave it (filled by the reader)

    NrbfArray() = default;
    explicit NrbfArray(NrbfMemberType elementType) : ElementType(std::move(elementType)) {}
};

} // namespace Orvelle::Components::Session::BinaryFormat
