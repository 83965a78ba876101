// Reads a binary object stream from outside (a save file) into an NrbfDocument. Every read is bounded by the
// bytes present, nothing is allocated for counts the remaining bytes cannot hold, nesting and item counts are
// capped, and each malformed input ends in an error naming the byte offset and what is wrong.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/Components/Session/Save/BinaryFormat/NrbfDocument.h"

namespace Orvelle::Components::Session::BinaryFormat
{

class NrbfReader
{
public:
    struct Limits
    {
        std::size_t maxBytes = 64u * 1024 * 1024; // the largest stream accepted
        int maxDepth = 32;                        // inline objects inside inline objects
        std::size_t maxMembers = 4096;            // members of one class
        std::size_t maxItems = 256u * 1024;       // array items in the whole stream, null runs included
        std::size_t maxArrayRank = 32;
    };

    static std::optional<NrbfDocument> Read(std::string_view bytes, std::string* error, const Limits& limits);
    static std::optional<NrbfDocument> Read(std::string_view bytes, std::string* error)
    {
        return Read(bytes, error, Limits{});
    }
};

} // namespace Orvelle::Components::Session::BinaryFormat
