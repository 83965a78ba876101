// A class instance in the binary object stream: its type name, its library, whether it is a value type
// (written inline in its owner) and its members in declaration order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Components/Session/Save/BinaryFormat/NrbfMemberType.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfValue.h"

namespace Orvelle::Components::Session::BinaryFormat
{

struct NrbfMember
{
    std::string Name;
    NrbfMemberType Type;
    NrbfValue Value;
};

class NrbfObject
{
public:
    std::string TypeName;
    std::string Library; // empty: a type of the runtime library
    bool ValueType = false;
    std::vector<NrbfMember> Members;
    std::int32_t ObjectId = 0; // the id the stream gave it (filled by the reader)

    NrbfObject() = default;
    NrbfObject(std::string typeName, std::string library, bool valueType)
        : TypeName(std::move(typeName)), Library(std::move(library)), ValueType(valueType)
    {
    }

    void Add(std::string name, NrbfMemberType type, NrbfValue value)
    {
        Members.push_back({std::move(name), std::move(type), std::move(value)});
    }
    // The member with this name, or null.
    const NrbfMember* Find(std::string_view name) const
    {
        for (const auto& member : Members)
        {
            if (member.Name == name)
            {
                return &member;
            }
        }
        return nullptr;
    }
};

} // namespace Orvelle::Components::Session::BinaryFormat
