/*
 * Keeps one drawing size for the whole program and counts its changes.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Orvelle::Engine
{

namespace
{
int g_width = 540;
int g_height = 960;
unsigned g_version = 1;
} // namespace

int Screen::Width()
{
    return g_width;
}
int Screen::Height()
{
    return g_height;
}
unsigned Screen::Version()
{
    return g_version;
}

void Screen::SetSize(int width, int height)
{
    // Clamped before the comparison, so asking for 0 twice bumps the version at most once.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == g_width && height == g_height)
        return;
    g_width = width;
    g_height = height;
    ++g_version;
}

} // namespace Orvelle::Engine
