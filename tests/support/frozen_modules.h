#pragma once

// The modules the frozen stored texts of the tests (the folders "fixtures") share, written out by
// hand as the current records read them. A reader that loses, renames or misreads a member of an
// earlier release's text no longer matches these.

#include "foundation/data/module/v1/assay_validation.h"
#include "foundation/data/module/v1/blob.h"
#include "foundation/data/module/v1/kinetic_config.h"
#include "foundation/data/module/v1/restriction_policy.h"
#include "foundation/data/module/v1/workflow_steps.h"
#include "foundation/data/module/v2/fitting_parameter.h"

#include <boost/uuid/string_generator.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kivo::test::frozen {

namespace module = osr::foundation::data::module;

inline boost::uuids::uuid id(char const* text)
{
    return boost::uuids::string_generator()(text);
}

inline std::chrono::system_clock::time_point at(int year, unsigned month, unsigned day, int hour, int minute,
                                                int second, int microsecond)
{
    return std::chrono::sys_days(std::chrono::year{year} / month / day) + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second) + std::chrono::microseconds(microsecond);
}

// The logo: the first bytes of a PNG file.
inline module::v1::Blob logo()
{
    module::v1::Blob blob{id("c3a9e1f0-2d4b-4a6c-8e0f-1b2c3d4e5f60"), "osr.foundation.data.protocol.logo_base64", {}};
    blob.set_content(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    return blob;
}

// Read the blank, incubate 15 minutes, add the reagent (with a picture), read the samples.
inline module::v1::WorkflowSteps steps(std::string urn)
{
    using Steps = module::v1::WorkflowSteps;
    Steps::Custom reagent{.name = "Add reagent",
                          .description = "Add 50 µL Griess reagent and mix",
                          .wait_time_seconds = 120,
                          .wait_time_unit = Steps::TimeUnit::Seconds,
                          .wait_time_enabled = true,
                          .picture = {id("9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d"), "osr.foundation.data.picture", {}},
                          .picture_enabled = true,
                          .reserved = 2};
    reagent.picture.set_content(std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10));
    return {id("e7f8a9b0-c1d2-4e3f-8a4b-5c6d7e8f9a0b"),
            std::move(urn),
            {Steps::Readout{"Read blank", "Insert the blank cuvette", 0},
             Steps::Timer{"Incubate", "Let the colour develop", 900, Steps::TimeUnit::Minutes, 0}, reagent,
             Steps::Readout{"Read samples", "", 1}}};
}

// One enabled criterion "Standard above blank"; its formula adds blank correction and dilution by
// itself only when `adds_blank_and_dilution` (as texts before version 5 of a Pelquin protocol did).
inline module::v1::AssayValidation validation(std::string urn, std::string formula, std::vector<std::string> variables,
                                              bool adds_blank_and_dilution = false)
{
    return {id("0a1b2c3d-4e5f-4a6b-9c7d-8e9f0a1b2c3d"),
            std::move(urn),
            {{true,
              "Standard above blank",
              id("1b2c3d4e-5f6a-4b7c-8d9e-0f1a2b3c4d5e"),
              {id("2c3d4e5f-6a7b-4c8d-9e0f-1a2b3c4d5e6f"), "osr.foundation.data.formula", std::move(formula),
               adds_blank_and_dilution, adds_blank_and_dilution, true},
              std::move(variables)}}};
}

// Every 30 s, shown in minutes, for 90 minutes, shown in hours.
inline module::v1::KineticConfig kinetic(std::string urn)
{
    return {id("3d4e5f6a-7b8c-4d9e-8f0a-1b2c3d4e5f6a"),
            std::move(urn),
            30,
            5400,
            module::v1::KineticConfig::TimeUnit::Minutes,
            module::v1::KineticConfig::TimeUnit::Hours,
            false};
}

inline std::vector<module::v2::FittingParameter> four_pl_parameters()
{
    using P = module::v2::FittingParameter;
    return {
        {"a", P::Type::Base, P::Axis::YAxis, P::Value{P::DoubleValue{0.052}}, 0.0, std::nullopt},
        {"b", P::Type::Base, P::Axis::NoAxis, P::Value{P::DoubleValue{1.37}}, std::nullopt, std::nullopt},
        {"c", P::Type::Base, P::Axis::XAxis, P::Value{P::DoubleValue{48.5}}, 0.0, 1000.0},
        {"d", P::Type::Limit, P::Axis::YAxis, P::Value{P::DoubleValue{2.914}}, std::nullopt, 4.0},
    };
}

// The restriction policy without its password hash, which the locked texts' tests try out.
inline module::v1::RestrictionPolicy policy(std::string urn, std::vector<std::string> hidden,
                                            std::vector<std::string> read_only)
{
    return {id("5d0c4e8a-7b21-4f36-9c55-2a81e0f4b7d3"), std::move(urn), std::nullopt, std::move(hidden),
            std::move(read_only)};
}

// Identity and creator of a stored common record, as it was stored.
struct Identity {
    std::int32_t type;
    std::string creator_name;
    std::string creator_version;
    std::chrono::system_clock::time_point created;
    std::chrono::system_clock::time_point last_user_modified;
    std::chrono::system_clock::time_point last_system_modified;
};

// A common record, of any generation, holds `identity`.
template<class Common>
void expect_identity(Common const& record, Identity const& identity)
{
    EXPECT_EQ(record.type, identity.type);
    EXPECT_EQ(record.creator_name, identity.creator_name);
    EXPECT_EQ(record.creator_version, identity.creator_version);
    EXPECT_EQ(record.created, identity.created);
    EXPECT_EQ(record.last_user_modified, identity.last_user_modified);
    EXPECT_EQ(record.last_system_modified, identity.last_system_modified);
}

} // namespace kivo::test::frozen
