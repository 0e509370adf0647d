#pragma once

// Test support: a signing key pair made by the test itself, and signatures in the file's form.

#include "foundation/data/persistence/protocol_signature.h"

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kivo::test {

class TestSigningKey {
public:
    TestSigningKey()
    {
        if (sodium_init() < 0 || crypto_sign_keypair(public_key_.data(), secret_key_.data()) != 0)
            throw std::runtime_error("no test key pair");
    }

    [[nodiscard]] osr::foundation::data::persistence::ProtocolSignature::PublicKey const& public_key() const
    {
        return public_key_;
    }

    // Base64 (standard, padded) of the detached signature of `bytes`.
    [[nodiscard]] std::string sign(std::string_view bytes) const
    {
        std::array<unsigned char, crypto_sign_BYTES> signature{};
        crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<unsigned char const*>(bytes.data()),
                             bytes.size(), secret_key_.data());
        std::string text(sodium_base64_ENCODED_LEN(signature.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(text.data(), text.size(), signature.data(), signature.size(),
                          sodium_base64_VARIANT_ORIGINAL);
        text.resize(text.find('\0'));
        return text;
    }

private:
    osr::foundation::data::persistence::ProtocolSignature::PublicKey public_key_{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_key_{};
};

} // namespace kivo::test
