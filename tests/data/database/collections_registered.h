#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace kivo::test::database {

// The collections the binary's tests register, each as its (scope, type): the application's own,
// one of a reader model added later, and those the tests of damage write.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 7> registered_collections{{
    {"protocol", "plq"},
    {"assay", "plq"},
    {"protocol", "mvx"},
    {"assay", "mvx"},
    {"protocol", "undecided"},
    {"protocol", "a-later-model"},
    {"s", "t"},
}};

} // namespace kivo::test::database
