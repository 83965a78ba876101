/*
 * Keeps the one list of layer names that turns a name into a drawing position, with a version for
 * callers that cache it.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace Orvelle::Engine
{

namespace
{
std::vector<std::string>& Order()
{
    static std::vector<std::string> order{"Default"};
    return order;
}
// Starts at 1, so a cached version of 0 counts as stale.
unsigned g_version = 1;
} // namespace

unsigned SortingLayers::Version()
{
    return g_version;
}

void SortingLayers::Configure(std::vector<std::string> backToFront)
{
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    Order() = std::move(backToFront);
    ++g_version;
}

const std::vector<std::string>& SortingLayers::Names()
{
    return Order();
}

int SortingLayers::IndexOf(const std::string& name)
{
    auto& order = Order();
    auto it = std::find(order.begin(), order.end(), name);
    // Configure keeps "Default" in the list, so this second search succeeds.
    if (it == order.end())
        it = std::find(order.begin(), order.end(), "Default");
    return static_cast<int>(it - order.begin());
}

} // namespace Orvelle::Engine
