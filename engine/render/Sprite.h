// A picture by name: a path under data/art without extension ("engine/showcase/sun"), SVG or PNG on disk,
// and how many of its natural pixels make one world unit. Cheap to copy; the pixels live in the ArtLibrary.
#pragma once

#include <string>

namespace Orvelle::Engine
{

struct Sprite
{
    std::string name;
    float pixelsPerUnit = 100.0f;

    Sprite() = default;
    Sprite(std::string name_, float pixelsPerUnit_ = 100.0f)
        : name(std::move(name_)), pixelsPerUnit(pixelsPerUnit_)
    {
    }
    Sprite(const char* name_) : name(name_) {}
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

} // namespace Orvelle::Engine
