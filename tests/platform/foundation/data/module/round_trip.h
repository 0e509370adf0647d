#pragma once

#include "foundation/json/codec.h"

#include <gtest/gtest.h>

#include <string>

namespace kivo::test {

// Writes `value`, reads it back, and expects the same value; returns the JSON written.
template<class T>
nlohmann::ordered_json expect_round_trip(T const& value)
{
    auto const text = osr::foundation::json::write(value);
    EXPECT_EQ(osr::foundation::json::read<T>(text), value) << text;
    return nlohmann::ordered_json::parse(text);
}

} // namespace kivo::test
