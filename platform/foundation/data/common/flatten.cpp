/*
 * Both directions return a copy of the text, so empty or malformed input passes unchecked.
 */
#include "foundation/data/common/flatten.h"

namespace osr::foundation::data::common {

std::string common_flatten(std::string const& text)
{
    return text;
}

std::string common_unflatten(std::string const& text)
{
    return text;
}

} // namespace osr::foundation::data::common
