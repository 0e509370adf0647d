#pragma once

// The transform between a document's JSON text and the text that is stored.
//
// The stored text is the writer's text itself: it is already a compact JSON object whose
// top-level "derived_version" the version probe reads, and the database finds "common.id" and
// "common.last_user_modified" in it. Keeping the pair the identity makes it lossless by
// construction and costs one copy.

#include <string>

namespace osr::foundation::data::common {

std::string common_flatten(std::string const& text);
std::string common_unflatten(std::string const& text);

} // namespace osr::foundation::data::common
