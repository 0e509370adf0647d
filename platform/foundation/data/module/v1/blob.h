#pragma once

// A named piece of binary content (a logo, a step picture). The bytes are stored as base64 text
// so that any content fits into JSON.

#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <string_view>

namespace osr::foundation::data::module::v1 {

struct Blob {
    static constexpr std::string_view json_tag = "Blob";

    boost::uuids::uuid id{};
    std::string urn;
    std::string content_base64; // stored as "content"

    // The decoded bytes; empty when the stored text is not valid base64.
    [[nodiscard]] std::string content() const;
    void set_content(std::string_view bytes);

    bool operator==(Blob const&) const = default;
};
BOOST_DESCRIBE_STRUCT(Blob, (), (id, urn, content_base64))

} // namespace osr::foundation::data::module::v1

OSR_JSON_RENAME(osr::foundation::data::module::v1::Blob, content_base64, "content");
