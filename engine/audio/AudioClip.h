// A sound by name: a path under data/audio without extension ("engine/click"), WAV or OGG on disk.
#pragma once

#include <string>

namespace Orvelle::Engine
{

struct AudioClip
{
    std::string name;

    AudioClip() = default;
    AudioClip(std::string n) : name(std::move(n)) {}
    AudioClip(const char* n) : name(n) {}
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

} // namespace Orvelle::Engine
