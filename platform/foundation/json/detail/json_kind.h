#pragma once

#include "foundation/json/codec_fwd.h"

namespace osr::foundation::json::detail {

// The Kind bit of a JSON value.
template<class Json>
unsigned kind_of(Json const& in)
{
    if (in.is_string())
        return kind_string;
    if (in.is_number_float())
        return kind_float;
    if (in.is_number())
        return kind_integer;
    if (in.is_object())
        return kind_object;
    if (in.is_array())
        return kind_array;
    if (in.is_boolean())
        return kind_bool;
    if (in.is_null())
        return kind_null;
    return 0;
}

// The stored text of a JSON string value, without copying it: a reference to nlohmann's string,
// a view for a json::Tree value.
template<class Json>
decltype(auto) string_of(Json const& in)
{
    if constexpr (requires { in.string(); })
        return in.string();
    else
        return in.template get_ref<typename Json::string_t const&>();
}

} // namespace osr::foundation::json::detail
