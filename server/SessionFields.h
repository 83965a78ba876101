// The few members of a saved session the server needs (User.Id, User.Hash, User.Counter, and what the save
// checks look at), read in one pass over the text. The same pass proves the text is JSON within the depth
// bound; the server then stores the text as the game sent it, less the user's hash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/SaveSummary.h"

namespace Orvelle::Server
{

class SessionFields
{
public:
    std::string id;
    std::string hash;
    std::int64_t counter = 0;
    bool hasUser = false;
    SaveSummary summary; // what the save checks look at, from the same pass

    // Nothing (with *error saying why) for text that is not a JSON object, nests deeper than maxDepth, or has
    // User.Id / User.Hash that are not strings or a User.Counter that is not a 32-bit integer.
    static std::optional<SessionFields> Read(std::string_view text, int maxDepth, std::string* error);

    // The text to store: `text` with the string value of every User.Hash member of the root replaced by "",
    // so the database never holds a player's hash (the answer to a load puts the caller's back). Everything
    // else is kept byte for byte. `text` must have passed Read; nothing (with *error) if it cannot be walked.
    static std::optional<std::string> WithoutHash(std::string_view text, std::string* error);
};

} // namespace Orvelle::Server
