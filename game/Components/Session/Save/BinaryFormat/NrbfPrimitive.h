// One primitive value of the binary object stream: its type and its value bits (Decimal keeps its text).
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "game/Components/Session/Save/BinaryFormat/NrbfEnums.h"

namespace Orvelle::Components::Session::BinaryFormat
{

struct NrbfPrimitive
{
    PrimitiveType Type = PrimitiveType::Int32;
    std::uint64_t Bits = 0; // the value's little-endian bytes, zero-extended; Char holds one UTF-16 unit
    std::string Text;       // Decimal only: the invariant-culture text

    static NrbfPrimitive FromBool(bool value) { return {PrimitiveType::Boolean, value ? 1u : 0u, {}}; }
    static NrbfPrimitive FromInt32(std::int32_t value)
    {
        return {PrimitiveType::Int32, static_cast<std::uint32_t>(value), {}};
    }
    static NrbfPrimitive FromInt64(std::int64_t value)
    {
        return {PrimitiveType::Int64, static_cast<std::uint64_t>(value), {}};
    }
    static NrbfPrimitive FromUInt64(std::uint64_t value) { return {PrimitiveType::UInt64, value, {}}; }
    static NrbfPrimitive FromSingle(float value)
    {
        return {PrimitiveType::Single, std::bit_cast<std::uint32_t>(value), {}};
    }
    static NrbfPrimitive FromDouble(double value)
    {
        return {PrimitiveType::Double, std::bit_cast<std::uint64_t>(value), {}};
    }

    bool AsBool() const { return Bits != 0; }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits)); }
    std::int64_t AsInt64() const { return static_cast<std::int64_t>(Bits); }
    std::uint64_t AsUInt64() const { return Bits; }
    float AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(Bits)); }
    double AsDouble() const { return std::bit_cast<double>(Bits); }

    bool operator==(const NrbfPrimitive&) const = default;
};

} // namespace Orvelle::Components::Session::BinaryFormat
