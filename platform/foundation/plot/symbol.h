#pragma once

namespace osr::foundation::plot {

// The mark a curve draws at each of its points.
enum class Symbol : int {
    None = 0,
    Circle = 1, // a filled disc, `set_symbol_size` pixels across
};

} // namespace osr::foundation::plot
