#pragma once

// The message of the std::runtime_error an action throws, or "no error" when it throws none.

#include <stdexcept>
#include <string>

namespace kivo::test {

std::string error_of(auto&& action)
{
    try {
        action();
    } catch (std::runtime_error const& error) {
        return error.what();
    }
    return "no error";
}

} // namespace kivo::test
