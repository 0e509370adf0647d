#pragma once

// Reading the frozen stored texts of the assay types and the migration lines they log.

#include "log_capture.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kivo::test::assay {

// The text of "<directory>/<family>_assay_v<version>.json".
inline std::string stored_fixture(std::string_view directory, std::string_view family, unsigned version)
{
    std::ifstream file(fmt::format("{}/{}_assay_v{}.json", directory, family, version));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// "Migrating assay <from>" and "Migrating protocol <from>" for every migration line, in order.
inline std::vector<std::string> migration_steps(LogCapture const& log)
{
    std::vector<std::string> steps;
    for (auto const& text : log.texts())
        if (text.starts_with("Migrating "))
            steps.push_back(text.substr(0, text.find(' ', 10)) + text.substr(text.rfind(' ')));
    return steps;
}

} // namespace kivo::test::assay
