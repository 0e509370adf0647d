#pragma once

#include <filesystem>
#include <string_view>

namespace osr::foundation::util {

// The folder `relative` under the user's application-data location (XDG_DATA_HOME on Linux),
// created when missing. The empty name gives the base folder itself.
std::filesystem::path data_location(std::string_view relative);

} // namespace osr::foundation::util
