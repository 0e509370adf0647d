#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace osr::foundation::data::persistence {

// Checks the signature of a signed protocol file: an Ed25519 detached signature (libsodium),
// written as standard Base64 with padding, over the exact bytes of the file's content.
//
// Only a public key is ever built in; the signing key stays with whoever signs the shipped
// protocols. Nothing here signs: the application writes no signatures.
class ProtocolSignature {
public:
    static constexpr std::size_t public_key_size = 32;
    using PublicKey = std::array<unsigned char, public_key_size>;

    // Trusts the built-in public key.
    ProtocolSignature();
    // Trusts `public_key` instead (tests, or a deployment with a key of its own).
    explicit ProtocolSignature(PublicKey const& public_key);

    // True when `signature` is a valid signature of exactly `bytes` under the trusted key.
    [[nodiscard]] bool verify(std::string_view bytes, std::string_view signature) const;

private:
    PublicKey public_key_;
};

} // namespace osr::foundation::data::persistence
