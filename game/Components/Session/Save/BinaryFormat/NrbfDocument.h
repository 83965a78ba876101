// An object graph read from a binary object stream: the root id, every object that has an id, and the
// libraries named. References between objects stay ids, so a damaged file cannot build ownership cycles.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "game/Components/Session/Save/BinaryFormat/NrbfArray.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfObject.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfValue.h"

namespace Orvelle::Components::Session::BinaryFormat
{

class NrbfDocument
{
public:
    std::int32_t RootId = 0;
    std::unordered_map<std::int32_t, NrbfValue> Objects; // positive ids: objects, arrays and strings
    std::map<std::int32_t, std::string> Libraries;

    // Follows a reference to its object; any other value is answered as it is.
    const NrbfValue& Resolve(const NrbfValue& value) const
    {
        if (const auto* reference = std::get_if<NrbfReference>(&value))
        {
            auto it = Objects.find(reference->Id);
            if (it != Objects.end())
            {
                return it->second;
            }
            return Null();
        }
        return value;
    }
    const NrbfValue& Root() const
    {
        auto it = Objects.find(RootId);
        return it != Objects.end() ? it->second : Null();
    }

    std::shared_ptr<const NrbfObject> AsObject(const NrbfValue& value) const
    {
        const auto& resolved = Resolve(value);
        if (const auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&resolved))
        {
            return *object;
        }
        return nullptr;
    }
    std::shared_ptr<const NrbfArray> AsArray(const NrbfValue& value) const
    {
        const auto& resolved = Resolve(value);
        if (const auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&resolved))
        {
            return *array;
        }
        return nullptr;
    }
    NrbfString AsString(const NrbfValue& value) const
    {
        const auto& resolved = Resolve(value);
        if (const auto* text = std::get_if<NrbfString>(&resolved))
        {
            return *text;
        }
        return nullptr;
    }

private:
    static const NrbfValue& Null()
    {
        static const NrbfValue null;
        return null;
    }
};

} // namespace Orvelle::Components::Session::BinaryFormat
