#pragma once

#include <array>

namespace data::settings::detail {

// The protocol types the application offers, as document type values: Pelquin (0), Miravex (4).
inline constexpr std::array<int, 2> available_protocol_types{0, 4};

} // namespace data::settings::detail
