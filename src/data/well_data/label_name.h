#pragma once

#include "data/well_data/labels.h"

#include <string>
#include <variant>

namespace data::well_data {

// The display name every kind of label begins with.
inline std::string const& name_of(Label const& label)
{
    return std::visit([](auto const& l) -> std::string const& { return l.name; }, label);
}

} // namespace data::well_data
