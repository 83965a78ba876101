/*
 * Makes and checks signed purchase receipts. Make() turns the payload into JSON text, signs
 * exactly those bytes and stores the text as a string inside the outer object. Verify() goes the
 * other way: it takes the text out, signs it again with the same key, compares, and only then
 * parses the payload. Unusable receipts give an empty result, while a failure of the cryptographic
 * library throws.
 */
#include "engine/services/StoreReceipt.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Orvelle::Engine
{

namespace
{
std::string Hex(const unsigned char* bytes, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i)
    {
        // The high four bits come first: the byte 0xa7 becomes "a7".
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0xf]);
    }
    return out;
}

bool IsLowerHex(const std::string& s, size_t length)
{
    if (s.size() != length)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}
} // namespace

std::string StoreReceipt::Sign(const std::string& bytes, const std::string& key)
{
    // Sized for the largest digest OpenSSL has; SHA-256 fills 32 bytes, so the result is 64 digits
    // long.
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), mac, &length))
        throw std::runtime_error("HMAC-SHA256 failed");
    return Hex(mac, length);
}

std::string StoreReceipt::NewTransactionId()
{
    unsigned char bytes[16];
    // RAND_bytes reports success with 1 only; throwing keeps an id from being made of unfilled
    // bytes.
    if (RAND_bytes(bytes, sizeof(bytes)) != 1)
        throw std::runtime_error("no random bytes for a transaction id");
    return Hex(bytes, sizeof(bytes));
}

std::string StoreReceipt::Make(const ReceiptPayload& payload, const std::string& key)
{
    // The ordered kind keeps members in the order they are added, where plain json would sort them
    // by name.
    nlohmann::ordered_json body;
    body["productId"] = payload.productId;
    // An id from the caller is not checked here, but Verify() accepts only 32 lower-case hex
    // digits.
    body["transactionId"] = payload.transactionId.empty() ? NewTransactionId() : payload.transactionId;
    body["purchaseTime"] = payload.purchaseTime;
    std::string text = body.dump();
    nlohmann::ordered_json receipt;
    // Embedded as a string, not as an object: parsing the receipt gives back the same bytes,
    // whereas writing an object out again could change spacing or order and break the signature.
    receipt["Payload"] = text;
    receipt["Signature"] = Sign(text, key);
    return receipt.dump();
}

std::optional<ReceiptPayload> StoreReceipt::Verify(const std::string& receipt, const std::string& key)
{
    nlohmann::json outer = nlohmann::json::parse(receipt, nullptr, false);
    if (outer.is_discarded() || !outer.is_object())
        return std::nullopt;
    auto payloadIt = outer.find("Payload");
    auto signatureIt = outer.find("Signature");
    if (payloadIt == outer.end() || signatureIt == outer.end() || !payloadIt->is_string() ||
        !signatureIt->is_string())
        return std::nullopt;
    // Both references point into outer, which must stay alive and unchanged while they are used.
    const std::string& payloadText = payloadIt->get_ref<const std::string&>();
    const std::string& signature = signatureIt->get_ref<const std::string&>();
    std::string expected = Sign(payloadText, key);
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides. Its running time does not depend on where they differ.
    if (signature.size() != expected.size() ||
        CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0)
        return std::nullopt;

    nlohmann::json payload = nlohmann::json::parse(payloadText, nullptr, false);
    if (payload.is_discarded() || !payload.is_object())
        return std::nullopt;
    auto product = payload.find("productId");
    auto transaction = payload.find("transactionId");
    auto time = payload.find("purchaseTime");
    // purchaseTime must be a JSON integer; 5.0 or "5" is refused.
    if (product == payload.end() || !product->is_string() || transaction == payload.end() ||
        !transaction->is_string() || time == payload.end() || !time->is_number_integer())
        return std::nullopt;
    ReceiptPayload out{product->get<std::string>(), transaction->get<std::string>(), time->get<int64_t>()};
    if (out.productId.empty() || !IsLowerHex(out.transactionId, 32))
        return std::nullopt;
    return out;
}

} // namespace Orvelle::Engine
