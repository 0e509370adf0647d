/*
 * Checks two ways of getting a version number out of a document's JSON text. One reads the whole
 * text and throws a runtime error with a telling message when the field can't be used; the other
 * looks at the start of the text only and gives an empty optional instead of an error. Each of the
 * three parameterised suites takes its rows from a table of texts with the expected outcome, so a
 * new case is a new row.
 */
#include "foundation/data/templates/document_version.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

using osr::foundation::data::detail::leading_document_version;
using osr::foundation::data::detail::read_document_version;

namespace {

struct VersionCase {
    std::string text;
    std::uint64_t version;
};

class ReadsVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(ReadsVersion, FromTheLeadingDigits)
{
    EXPECT_EQ(read_document_version(GetParam().text), GetParam().version);
}

// The raw strings keep \n and \t as JSON escapes, which the parser turns into a newline and a tab
// inside the value. Leading white space is skipped and reading stops at the first character that
// is no digit, so "\n\t 007.5" gives 7 and "12abc" gives 12. 18446744073709551615 is the largest
// value 64 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadsVersion,
    testing::Values(VersionCase{R"({"derived_version":"10"})", 10}, VersionCase{R"({"derived_version":"12abc"})", 12},
                    VersionCase{R"({"derived_version":" 7"})", 7},
                    VersionCase{R"({"derived_version":"18446744073709551615"})", 18446744073709551615ULL},
                    VersionCase{R"({"derived_version":"\n\t 007.5"})", 7},
                    // A repeated field counts with its last value, as when the whole text is read.
                    VersionCase{R"({"derived_version":"5","derived_version":"6"})", 6},
                    // Only the top level counts, and fields around it are ignored.
                    VersionCase{R"({"common":{"derived_version":"5"},"derived_version":"3","x":[1,{"y":null}]})", 3}));

struct FailureCase {
    std::string text;
    std::string message;
};

class RefusesVersion : public testing::TestWithParam<FailureCase> {};

TEST_P(RefusesVersion, WithTheReason)
{
    // Only std::runtime_error is caught. The JSON library's own exceptions don't derive from it,
    // so the rows that expect a parse error pass only if the reader hands that failure on as a
    // runtime error.
    try {
        (void)read_document_version(GetParam().text);
        FAIL() << "no error for " << GetParam().text;
    } catch (std::runtime_error const& error) {
        // Compares just the start of the message, so a row can stop at the parse error's tag and
        // leave out the position details that follow it.
        EXPECT_EQ(std::string(error.what()).substr(0, GetParam().message.size()), GetParam().message);
    }
}

// 18446744073709551616 is one more than 64 bits can hold and is refused, not wrapped to 0. Signs
// are refused too, even in "+7". With a repeated field the last value decides again: a string
// followed by a number fails as a number.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusesVersion,
    testing::Values(
        FailureCase{R"({"derived_version":""})", "Missing version field 'derived_version'"},
        FailureCase{R"({"derived_version":"a1"})", "Invalid version field 'derived_version' value 'a1'"},
        FailureCase{R"({"derived_version":"-1"})", "Invalid version field 'derived_version' value '-1'"},
        FailureCase{R"({"derived_version":"18446744073709551616"})",
                    "Invalid version field 'derived_version' value '18446744073709551616'"},
        FailureCase{R"({"derived_version":"+7"})", "Invalid version field 'derived_version' value '+7'"},
        FailureCase{R"({"derived_version":10})", "Failed to read field 'derived_version': Expected a string, got number."},
        FailureCase{R"({"derived_version":null})", "Failed to read field 'derived_version': Expected a string, got null."},
        FailureCase{R"({"derived_version":["1"]})", "Failed to read field 'derived_version': Expected a string, got array."},
        FailureCase{R"({"derived_version":"1","derived_version":1})",
                    "Failed to read field 'derived_version': Expected a string, got number."},
        FailureCase{R"({"protocol":{"derived_version":"9"}})", "Field named 'derived_version' not found."},
        FailureCase{R"({"version":"1"})", "Field named 'derived_version' not found."},
        FailureCase{R"(["derived_version","1"])", "Expected an object, got array."},
        FailureCase{R"({"derived_version":"1"} trailing)", "[json.exception.parse_error.101]"},
        FailureCase{"", "[json.exception.parse_error.101]"}));

struct LeadingCase {
    std::string text;
    std::optional<std::uint64_t> version;
};

class LeadingVersion : public testing::TestWithParam<LeadingCase> {};

// Only the field written first, as this application writes it, gives a version unparsed.
TEST_P(LeadingVersion, OnlyWhereTheFieldComesFirst)
{
    EXPECT_EQ(leading_document_version(GetParam().text), GetParam().version) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingVersion,
    testing::Values(LeadingCase{R"({"derived_version":"10","common":{}})", 10},
                    LeadingCase{" \n{ \"derived_version\" :\t\"4\" ,", 4},
                    LeadingCase{R"({"derived_version":" 7x"} trailing)", 7},
                    LeadingCase{R"({"derived_version":"3")", 3},
                    LeadingCase{R"({"common":{},"derived_version":"3"})", std::nullopt},
                    LeadingCase{R"({" derived_version":"3"})", std::nullopt},
                    LeadingCase{R"({"derived_versions":"3"})", std::nullopt},
                    LeadingCase{R"({"derived_version":3})", std::nullopt},
                    LeadingCase{R"({"derived_version":"\u0033"})", std::nullopt},
                    LeadingCase{R"({"derived_version":"")", std::nullopt},
                    LeadingCase{R"({"derived_version":"3)", std::nullopt},
                    LeadingCase{R"(["derived_version","3"])", std::nullopt}, LeadingCase{"", std::nullopt}));

} // namespace
