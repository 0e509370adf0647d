#pragma once

#include <filesystem>

namespace utility {

// The folder beside the executable's folder named "Resources" (in an application bundle, its
// Contents/Resources folder), where the default protocols and the update configuration are looked
// for. Normalised lexically; the disk is not touched.
std::filesystem::path drop_in_directory();

namespace detail {
std::filesystem::path drop_in_directory_for(std::filesystem::path const& application_directory);
} // namespace detail

} // namespace utility
