#pragma once

// Reading the frozen stored texts of the assay types and the migration lines they log.

#include "fixture.h"
#include "log_capture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kivo::test::assay {

// The text of the fixture "<family>_assay_v<version>.json"; `version` may name a variant ("1_rogue").
inline std::string stored_fixture(std::string_view family, std::string_view version)
{
    return fixture(fmt::format("{}_assay_v{}.json", family, version));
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

// A record read and migrated to the latest version writes as that version and reads back as it
// was, migrating nothing.
template<class Serializer, class Record>
void expect_written_as_latest(Record const& loaded, std::string_view latest)
{
    auto const written = Serializer::serialize(loaded);
    EXPECT_EQ(nlohmann::json::parse(written).at("derived_version"), latest);
    auto const reread = Serializer::deserialize(written);
    EXPECT_FALSE(reread.was_migrated());
    EXPECT_EQ(Serializer::serialize(reread), written);
}

// The stored text with "derived_version" `version` is refused with `message`, for each pair.
template<class Serializer>
void expect_versions_refused(std::string const& text,
                             std::vector<std::pair<std::string, std::string>> const& refusals)
{
    auto json = nlohmann::json::parse(text);
    for (auto const& [version, message] : refusals) {
        json["derived_version"] = version;
        try {
            (void)Serializer::deserialize(json.dump());
            ADD_FAILURE() << "version " << version << " was read";
        } catch (std::runtime_error const& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace kivo::test::assay
