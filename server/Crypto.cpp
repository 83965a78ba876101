// OpenSSL-backed helpers for identifiers, digests and receipt signatures.
#include "server/Crypto.h"

#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Orvelle::Server
{

namespace
{

// Produces and checks hex text around OpenSSL's random, SHA-256 and HMAC calls. Results leave
// through ToHex, two lowercase characters for each byte. A signature coming in takes the opposite
// path: IsLowerHex checks its form, HexValue turns it back into bytes, and those are compared with
// a freshly computed HMAC. The one thing kept between calls is the digest handle that Sha256Hex
// fetches on first use.
std::string ToHex(const unsigned char* data, std::size_t size)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i)
    {
        // High half first: byte 0x3f gives "3" (0x3f >> 4 is 3), then "f" (0x3f & 15 is 15).
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

// Anything but 0-9 and a-f gives -1, uppercase A to F included; IsLowerHex rests on that.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

std::string Crypto::RandomHex(std::size_t bytes)
{
    std::vector<unsigned char> buffer(bytes);
    // Only a result of 1 means the buffer was filled; throwing keeps a predictable identifier from
    // being handed out.
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
    {
        throw std::runtime_error("the system random generator failed");
    }
    return ToHex(buffer.data(), buffer.size());
}

std::string Crypto::Sha256Hex(std::string_view data)
{
    // Looked up once: a lookup by name on every call takes a lock that all request threads share.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!sha256 || EVP_Digest(data.data(), data.size(), digest, &length, sha256, nullptr) != 1)
    {
        throw std::runtime_error("SHA-256 is not available");
    }
    return ToHex(digest, length);
}

std::string Crypto::HmacSha256Hex(std::string_view key, std::string_view data)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLength = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac, &macLength);
    return ToHex(mac, macLength);
}

bool Crypto::HmacMatches(std::string_view key, std::string_view data, std::string_view hexSignature)
{
    // Must come before the decoding: 64 digits keep the index 2 * i + 1 (63 at most) inside the
    // text, and HexValue cannot give -1 there.
    if (!IsLowerHex(hexSignature, 64))
    {
        return false;
    }
    unsigned char expected[EVP_MAX_MD_SIZE];
    unsigned int macLength = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), expected, &macLength);
    unsigned char given[32];
    for (std::size_t i = 0; i < 32; ++i)
    {
        // "a7" becomes 10 * 16 + 7 = 167.
        given[i] = static_cast<unsigned char>(HexValue(hexSignature[2 * i]) * 16 +
                                              HexValue(hexSignature[2 * i + 1]));
    }
    return macLength == 32 && CRYPTO_memcmp(expected, given, 32) == 0;
}

bool Crypto::IsLowerHex(std::string_view text, std::size_t length)
{
    if (text.size() != length)
    {
        return false;
    }
    for (char c : text)
    {
        if (HexValue(c) < 0)
        {
            return false;
        }
    }
    return true;
}

} // namespace Orvelle::Server
