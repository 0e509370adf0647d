#pragma once

#include "foundation/json/codec_fwd.h"

namespace osr::foundation::json::detail {

// Reads `in` as the variant's alternative `Alternative`, which the variant holds from then on.
template<class Alternative, class Variant, class Json>
bool read_alternative(Json const& in, Variant& value, ReadError& error)
{
    return Codec<Alternative>::read(in, value.template emplace<Alternative>(), error);
}

} // namespace osr::foundation::json::detail
