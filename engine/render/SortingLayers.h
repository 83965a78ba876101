// The named drawing layers in their configured order: sprites on a later layer are drawn over those on an
// earlier one, whatever their order in layer. "Default" always exists; an unknown name sorts as "Default".
#pragma once

#include <string>
#include <vector>

namespace Orvelle::Engine
{

class SortingLayers
{
public:
    // Replaces the order (back to front). "Default" is added at the front when missing.
    static void Configure(std::vector<std::string> backToFront);
    static const std::vector<std::string>& Names();
    // Position of a layer in the order; the position of "Default" for unknown names.
    static int IndexOf(const std::string& name);
    // Bumped on every Configure, so that cached positions can be refreshed.
    static unsigned Version();
};

} // namespace Orvelle::Engine
