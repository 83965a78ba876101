#include "engine/physics/Layers.h"

#include "engine/core/Assert.h"
#include "engine/system/Log.h"

#include <array>

namespace Orvelle::Engine
{

namespace
{
std::array<std::string, Layers::Count>& Names()
{
    static std::array<std::string, Layers::Count> names = []
    {
        std::array<std::string, Layers::Count> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
} // namespace

void Layers::SetName(int layer, std::string name)
{
    ORVELLE_ASSERT(layer >= 0 && layer < Count);
    auto& names = Names();
    if (!name.empty())
        for (auto& other : names)
            if (other == name)
                other.clear();
    names[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Layers::Name(int layer)
{
    static const std::string empty;
    if (layer < 0 || layer >= Count)
        return empty;
    return Names()[static_cast<size_t>(layer)];
}

int Layers::NameToLayer(std::string_view name)
{
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty())
        return -1;
    const auto& names = Names();
    for (int i = 0; i < Count; ++i)
        if (names[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names)
{
    LayerMask mask = None;
    for (std::string_view name : names)
    {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Once("layers/unknown/" + std::string(name), "Unknown layer name: " + std::string(name));
        else
            mask |= MaskOf(layer);
    }
    return mask;
}

void Layers::ResetNames()
{
    auto& names = Names();
    for (auto& n : names)
        n.clear();
    names[0] = "Default";
}

} // namespace Orvelle::Engine
