// The declared type of a class member or of an array's elements, as the stream's type information says it:
// a primitive, a string, any object, a class of the runtime library or of a named library, or an array.
#pragma once

#include <string>

#include "game/Components/Session/Save/BinaryFormat/NrbfEnums.h"

namespace Orvelle::Components::Session::BinaryFormat
{

struct NrbfMemberType
{
    BinaryType Kind = BinaryType::Primitive;
    PrimitiveType Primitive = PrimitiveType::None; // Primitive and PrimitiveArray
    std::string ClassName;                         // SystemClass and Class: the type's full name
    std::string Library;                           // Class: the name of the library that holds the type

    static NrbfMemberType Of(PrimitiveType primitive) { return {BinaryType::Primitive, primitive, {}, {}}; }
    static NrbfMemberType String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static NrbfMemberType Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static NrbfMemberType UserClass(std::string name, std::string library)
    {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
    static NrbfMemberType SystemClass(std::string name)
    {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static NrbfMemberType ArrayOf(PrimitiveType primitive)
    {
        return {BinaryType::PrimitiveArray, primitive, {}, {}};
    }

    bool operator==(const NrbfMemberType&) const = default;
};

} // namespace Orvelle::Components::Session::BinaryFormat
