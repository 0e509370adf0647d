#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace osr::foundation::data::persistence {

// The meta record of a document file: which document type and file format it holds, who wrote
// it, and an optional signature over the bytes of its content.
struct DocumentMeta {
    std::int32_t format_version = 0;
    std::string type;
    std::string creator_name;
    std::string creator_version;
    // Base64 of an Ed25519 detached signature over the content file (see ProtocolSignature).
    std::optional<std::string> signature;
    std::optional<std::string> verification_color;

    bool operator==(DocumentMeta const&) const = default;
};
BOOST_DESCRIBE_STRUCT(DocumentMeta, (),
                      (format_version, type, creator_name, creator_version, signature, verification_color))

// The JSON text of a meta record.
std::string write_meta_text(DocumentMeta const& meta);
// The meta record of a JSON text; nothing (and a log line) when the text is not one.
std::optional<DocumentMeta> read_meta_text(std::string_view text);

} // namespace osr::foundation::data::persistence
