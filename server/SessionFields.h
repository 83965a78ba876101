// The few members of a saved session the server needs (User.Id, User.Hash, User.Counter), read in one pass
// over the text without building a tree. The same pass proves the text is JSON within the depth bound; the
// server then stores the text exactly as the game sent it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvelle::Server {

class SessionFields {
public:
    std::string id;
    std::string hash;
    std::int64_t counter = 0;
    bool hasUser = false;

    // Nothing (with *error saying why) for text that is not a JSON object, nests deeper than maxDepth, or has
    // User.Id / User.Hash that are not strings or a User.Counter that is not a 32-bit integer.
    static std::optional<SessionFields> Read(std::string_view text, int maxDepth, std::string* error);
};

} // namespace Orvelle::Server
