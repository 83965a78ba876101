// Random identifiers, digests and the HMAC check, all through OpenSSL.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Orvelle::Server
{

class Crypto
{
public:
    // `bytes` random bytes from the system generator, as lowercase hex; throws when the generator fails.
    static std::string RandomHex(std::size_t bytes);
    static std::string Sha256Hex(std::string_view data);
    static std::string HmacSha256Hex(std::string_view key, std::string_view data);
    // Compares the HMAC of data with a hex signature in constant time.
    static bool HmacMatches(std::string_view key, std::string_view data, std::string_view hexSignature);
    static bool IsLowerHex(std::string_view text, std::size_t length);
};

} // namespace Orvelle::Server
