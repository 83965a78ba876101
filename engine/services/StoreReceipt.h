// The desktop store's purchase receipts, which the game server verifies (format in
// engine/services/README.md):
// {"Payload":"<payload JSON text>","Signature":"<lower-case hex HMAC-SHA256(store key, payload bytes)>"} with
// the payload {"productId":"3","transactionId":"<32 hex digits>","purchaseTime":<unix seconds>}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Orvelle::Engine
{

struct ReceiptPayload
{
    std::string productId;
    std::string transactionId;
    int64_t purchaseTime = 0;
};

class StoreReceipt
{
public:
    // A receipt for one purchase, signed with key. An empty transactionId draws 128 random bits.
    static std::string Make(const ReceiptPayload& payload, const std::string& key);
    // The payload of a receipt whose signature matches key; nothing for a damaged, forged or re-keyed
    // receipt.
    static std::optional<ReceiptPayload> Verify(const std::string& receipt, const std::string& key);
    // Lower-case hex HMAC-SHA256 of bytes under key.
    static std::string Sign(const std::string& bytes, const std::string& key);
    // 128 random bits as 32 lower-case hex digits.
    static std::string NewTransactionId();
};

} // namespace Orvelle::Engine
