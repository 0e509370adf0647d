/*
 * Converts a blob's bytes to and from the base64 text it stores, with the same libsodium variant
 * both ways.
 */
#include "foundation/data/module/v1/blob.h"

#include <sodium.h>

namespace osr::foundation::data::module::v1 {

namespace {
constexpr int base64_variant = sodium_base64_VARIANT_ORIGINAL;
}

std::string Blob::content() const
{
    // Four characters give at most three bytes and the extra three cover a remainder: 8 characters
    // reserve 9 bytes.
    std::string bytes(content_base64.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    // Without an end pointer, libsodium fails on trailing characters that are not base64.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), content_base64.data(),
                          content_base64.size(), nullptr, &length, nullptr, base64_variant)
        != 0)
        return {};
    bytes.resize(length);
    return bytes;
}

void Blob::set_content(std::string_view bytes)
{
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), base64_variant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<unsigned char const*>(bytes.data()), bytes.size(),
                      base64_variant);
    text.resize(text.size() - 1); // the terminating zero
    content_base64 = std::move(text);
}

} // namespace osr::foundation::data::module::v1
