// The desktop store's purchase receipt: JSON {"Payload":"<JSON text>","Signature":"<hex HMAC-SHA256>"} where
// the signature is the HMAC-SHA256 of the Payload bytes under the store key, and the payload holds
// {"productId":"3","transactionId":"<32 hex>","purchaseTime":<unix seconds>}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvelle::Server
{

class Receipt
{
public:
    std::string productId;
    std::string transactionId;
    std::int64_t purchaseTime = 0;

    // Checks the signature first, then the payload; nothing (with *error saying why) for a forged or
    // malformed receipt. The key itself never appears in *error.
    static std::optional<Receipt> Verify(std::string_view text, std::string_view storeKey,
                                         std::string* error);

    // Builds a signed receipt (the desktop store's side; used by tests and the load program).
    static std::string Sign(std::string_view storeKey, const std::string& productId,
                            const std::string& transactionId, std::int64_t purchaseTime);
};

} // namespace Orvelle::Server
