// The local save file's content: the session record tree as a binary object stream, laid out as the
// runtime's binary formatter lays out the game's save classes, and read back from such a stream with
// members matched by name and each member's type checked.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/Components/Session/Save/BinaryFormat/NrbfDocument.h"
#include "game/Components/Session/Save/SaveSession.h"

namespace Orvelle::Components::Session
{

class SaveFile
{
public:
    // The library the stream names for the game's types, unless a setting names another.
    static constexpr std::string_view DefaultLibrary =
        "Orvelle.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view FileName = "data.dat";
    // The most records (territories, resources, animals, tasks) a session read back may hold. A list shared
    // by several owners counts once per owner, so a small file that names one large list many times is
    // refused instead of being copied out into gigabytes.
    static constexpr std::size_t MaxRecords = 256u * 1024;

    static std::string Encode(const SaveSession& session, std::string_view library = DefaultLibrary);
    // The session in a stream, or nothing with *error saying what is wrong and where.
    static std::optional<SaveSession> Decode(std::string_view bytes, std::string* error);
    static std::optional<SaveSession> FromDocument(const BinaryFormat::NrbfDocument& document,
                                                   std::string* error);
};

} // namespace Orvelle::Components::Session
