#pragma once

// The frozen stored text of one version of the test assay (fixtures/test_assay_v<version>.json).

#include "fixture.h"

#include <fmt/format.h>

#include <string>

namespace kivo::test::assay {

inline std::string fixture(unsigned version)
{
    return kivo::test::fixture(fmt::format("test_assay_v{}.json", version));
}

} // namespace kivo::test::assay
