#pragma once

// The frozen stored text of one version of the test assay (fixtures/test_assay_v<version>.json).

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>

namespace kivo::test::assay {

inline std::string fixture(unsigned version)
{
    std::ifstream file(fmt::format("{}/test_assay_v{}.json", KIVO_ASSAY_FIXTURES, version));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace kivo::test::assay
