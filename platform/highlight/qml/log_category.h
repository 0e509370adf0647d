#pragma once

#include "foundation/logging/category.h"

namespace osr::highlight::qml {

// The UI kit's own category ("highlight"): theme data, files the kit reads.
foundation::logging::Category const& log_c_highlight();

} // namespace osr::highlight::qml
