/*
 * Checks that a signature verifies only for the exact bytes and the key it was made with. Each
 * test generates fresh key pairs, signs the same short JSON text, and varies one thing at a time:
 * the content, the key or the signature text.
 */
#include "foundation/data/persistence/protocol_signature.h"

#include "test_signing_key.h"

#include <gtest/gtest.h>

#include <string>

using osr::foundation::data::persistence::ProtocolSignature;

namespace {

std::string const content = R"({"derived_version":"9","common":{"id":"0"}})";

} // namespace

TEST(ProtocolSignature, AcceptsExactlyTheSignedBytesUnderTheTrustedKey)
{
    kivo::test::TestSigningKey const key;
    ProtocolSignature const signature(key.public_key());
    auto const signed_text = key.sign(content);

    EXPECT_TRUE(signature.verify(content, signed_text));

    auto changed = content;
    // Flips one bit: the 'i' of "derived_version" becomes 'h', and the length stays the same.
    changed[5] ^= 0x01;
    EXPECT_FALSE(signature.verify(changed, signed_text));
    EXPECT_FALSE(signature.verify(content + " ", signed_text));
}

TEST(ProtocolSignature, RefusesOtherKeysAndTextsThatAreNoSignature)
{
    kivo::test::TestSigningKey const key;
    kivo::test::TestSigningKey const other;
    auto const signed_text = key.sign(content);

    EXPECT_FALSE(ProtocolSignature(other.public_key()).verify(content, signed_text));
    EXPECT_FALSE(ProtocolSignature().verify(content, signed_text)) << "the built-in key never trusts a test key";

    ProtocolSignature const signature(key.public_key());
    // Nothing, text outside the alphabet, a signature three bytes short (four Base64 characters),
    // and two with text after the end.
    for (std::string const& text : {std::string(), std::string("not base64!"), signed_text.substr(4),
                                   signed_text + "AAAA", signed_text + "*"})
        EXPECT_FALSE(signature.verify(content, text)) << text;
}
