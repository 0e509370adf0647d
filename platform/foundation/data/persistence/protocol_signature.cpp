/*
 * Checks a detached signature against one public key fixed at construction, either the built-in
 * one or the caller's. A check first decodes the Base64 text into a fixed buffer and only then
 * runs the Ed25519 verification over the raw bytes. Malformed text and a failed verification both
 * come back as false, while a libsodium that cannot start throws.
 */
#include "foundation/data/persistence/protocol_signature.h"

#include "foundation/logging/logger.h"

#include <sodium.h>

#include <stdexcept>

namespace osr::foundation::data::persistence {

namespace {

// The public half of the key pair that signs the protocols shipped with the application.
constexpr ProtocolSignature::PublicKey built_in_public_key{
    0x02, 0xab, 0x50, 0xc3, 0x0e, 0xe5, 0xb7, 0x5d, 0x59, 0x33, 0xf3, 0x0b, 0x7f, 0x75, 0x2d, 0x47,
    0xa5, 0x1a, 0xd4, 0x3f, 0xf8, 0x42, 0xd0, 0x2f, 0xff, 0x06, 0xfe, 0x99, 0xb5, 0x22, 0x13, 0x30,
};

void ensure_sodium()
{
    // sodium_init is thread-safe and cheap after the first call.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

ProtocolSignature::ProtocolSignature()
    : ProtocolSignature(built_in_public_key)
{
}

ProtocolSignature::ProtocolSignature(PublicKey const& public_key)
    : public_key_(public_key)
{
    static_assert(public_key_size == crypto_sign_PUBLICKEYBYTES);
}

bool ProtocolSignature::verify(std::string_view bytes, std::string_view signature) const
{
    ensure_sodium();
    unsigned char raw[crypto_sign_BYTES];
    std::size_t raw_size = 0;
    char const* end = nullptr;
    // Because `end` is passed, trailing characters do not fail the decoding by themselves, so it
    // is compared with the end of the text. The size test refuses shorter input, which would leave
    // part of `raw` unset: a full signature is 64 bytes, or 88 Base64 characters with padding.
    if (sodium_base642bin(raw, sizeof raw, signature.data(), signature.size(), nullptr, &raw_size, &end,
                          sodium_base64_VARIANT_ORIGINAL)
            != 0
        || end != signature.data() + signature.size() || raw_size != sizeof raw) {
        logging::detail::logger(log_c_foundation())->warn("The protocol signature is not a signature");
        return false;
    }
    return crypto_sign_verify_detached(raw, reinterpret_cast<unsigned char const*>(bytes.data()), bytes.size(),
                                       public_key_.data())
           == 0;
}

} // namespace osr::foundation::data::persistence
