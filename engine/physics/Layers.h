// The 32 object layers by name, and layer masks (bit n set = layer n) for physics queries and contact
// filters. Layer 0 is "Default"; the game names the others at start-up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Orvelle::Engine
{

using LayerMask = uint32_t;

class Layers
{
public:
    static constexpr int Count = 32;
    static constexpr LayerMask All = 0xffffffffu;
    static constexpr LayerMask None = 0u;
    static constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < Count ? (1u << layer) : 0u; }

    // Names layer (0-31). A name used twice keeps only the newer layer.
    static void SetName(int layer, std::string name);
    // "" for an unnamed layer.
    static const std::string& Name(int layer);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // The mask of the named layers; unknown names are logged once and add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Back to only "Default" (tests).
    static void ResetNames();
};

} // namespace Orvelle::Engine
