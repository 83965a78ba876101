// Verifying and signing store receipts.
#include "server/Receipt.h"

#include "protocol/JsonCodec.h"
#include "server/Crypto.h"

namespace Orvelle::Server
{

using Orvelle::Components::Session::Network::Structures::JsonCodec;

namespace
{

// Callers ignore the result and return nullopt themselves; a null error pointer just drops the
// message.
bool Fail(std::string* error, const char* why)
{
    if (error)
    {
        *error = why;
    }
    return false;
}

} // namespace

std::optional<Receipt> Receipt::Verify(std::string_view text, std::string_view storeKey, std::string* error)
{
    // These bounds serve both parses below, the outer text and then the payload inside it.
    JsonCodec::Limits limits;
    limits.maxBytes = 16 * 1024;
    limits.maxDepth = 4;
    auto outer = JsonCodec::Parse(text, error, limits);
    if (!outer || !outer->is_object())
    {
        // Replaces whatever Parse may have left in *error, so bad JSON and a non-object read the
        // same.
        Fail(error, "the receipt is not a JSON object");
        return std::nullopt;
    }
    std::string payload;
    std::string signature;
    if (!JsonCodec::Take(*outer, "Payload", payload, error) ||
        !JsonCodec::Take(*outer, "Signature", signature, error))
    {
        return std::nullopt;
    }
    // An empty key is refused before any HMAC is computed, because anyone could produce a
    // signature under it. All three cases give one message.
    if (payload.empty() || storeKey.empty() || !Crypto::HmacMatches(storeKey, payload, signature))
    {
        Fail(error, "the receipt's signature does not match");
        return std::nullopt;
    }
    auto inner = JsonCodec::Parse(payload, error, limits);
    if (!inner || !inner->is_object())
    {
        Fail(error, "the receipt's payload is not a JSON object");
        return std::nullopt;
    }
    Receipt receipt;
    if (!JsonCodec::Take(*inner, "productId", receipt.productId, error) ||
        !JsonCodec::Take(*inner, "transactionId", receipt.transactionId, error) ||
        !JsonCodec::Take(*inner, "purchaseTime", receipt.purchaseTime, error))
    {
        return std::nullopt;
    }
    if (!Crypto::IsLowerHex(receipt.transactionId, 32))
    {
        Fail(error, "the receipt's transaction id is not 32 hex digits");
        return std::nullopt;
    }
    // A purchase time of 0 or below counts as missing, so a receipt that is returned has all three
    // fields filled.
    if (receipt.productId.empty() || receipt.purchaseTime <= 0)
    {
        Fail(error, "the receipt names no product or no purchase time");
        return std::nullopt;
    }
    return receipt;
}

// Nothing is checked here: an empty key or a malformed transaction id still yields text, which
// Verify then refuses.
std::string Receipt::Sign(std::string_view storeKey, const std::string& productId,
                          const std::string& transactionId, std::int64_t purchaseTime)
{
    JsonCodec::Json payload = JsonCodec::Json::object();
    payload["productId"] = productId;
    payload["transactionId"] = transactionId;
    payload["purchaseTime"] = purchaseTime;
    const std::string payloadText = JsonCodec::Dump(payload);
    JsonCodec::Json outer = JsonCodec::Json::object();
    // The payload goes in as a string, not as a nested object, so that Verify hashes exactly the
    // bytes signed here; dumping it again could change them.
    outer["Payload"] = payloadText;
    outer["Signature"] = Crypto::HmacSha256Hex(storeKey, payloadText);
    return JsonCodec::Dump(outer);
}

} // namespace Orvelle::Server
