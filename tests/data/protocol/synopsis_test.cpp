// The synopsis rows of a protocol and the meta-data row they are made of.
#include "test_protocol.h"

#include "data/meta/meta_row.h"

#include <gtest/gtest.h>

#include <algorithm>

using data::meta::MetaKind;
using data::meta::MetaRow;
using data::protocol::Analysis;
using data::protocol::Evaluation;
using kivo::test::protocol::TestProtocol;
using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::FittingWeightMode;

namespace {

// Builds a row of the "analysis" section; with the name alone it is a text row with an empty
// value.
MetaRow row(std::string name, std::string value = {}, MetaKind kind = MetaKind::Text)
{
    return MetaRow{"analysis", std::move(name), std::move(value), kind};
}

MetaRow check(std::string name)
{
    return row(std::move(name), {}, MetaKind::Check);
}

MetaRow const device_row{"parameters", "device-type", "Test", MetaKind::Text};

// Takes its argument by value and puts the device and endpoint rows in front, so one analysis row
// gives three rows in all.
std::vector<MetaRow> endpoint(std::vector<MetaRow> rows)
{
    rows.insert(rows.begin(), {device_row, {"parameters", "measurement-method", "measurement-method-endpoint"}});
    return rows;
}

} // namespace

TEST(ProtocolSynopsis, KineticRowsShowTheTimesInTheirUnits)
{
    TestProtocol protocol;
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.stored().evaluation = 1; // ignored for a kinetic protocol

    // The \x1F escape ends before "unit" only because "u" is not a hex digit; a text starting with
    // a to f would be read as part of the escape.
    EXPECT_EQ(protocol.synopsis_meta(),
              (std::vector<MetaRow>{device_row,
                                    {"parameters", "measurement-method", "measurement-method-kinetic"},
                                    row("protocol-kinetic-interval", "30 \x1Funit-seconds"),
                                    row("protocol-kinetic-duration", "30 \x1Funit-minutes")}));

    protocol.set_kinetic_infinite_duration(true);
    protocol.with_blank = true;
    auto const rows = protocol.synopsis_meta();
    // Skips the device, method and interval rows, which the infinite duration leaves in place. The
    // duration row stays too, but with an empty value and the Infinity kind instead of a number
    // and unit.
    EXPECT_EQ(std::vector(rows.begin() + 3, rows.end()),
              (std::vector<MetaRow>{row("protocol-kinetic-duration", "", MetaKind::Infinity), check("with-blank")}));
}

TEST(ProtocolSynopsis, EndpointRowsFollowTheEvaluation)
{
    struct Case {
        Evaluation evaluation;
        Analysis analysis;
        std::vector<MetaRow> rows;
    };
    // Both flags below are set for every case, yet only the quantitative one expects their check
    // rows. The first case also holds Analysis::Direct and still expects no analysis row, while
    // the qualitative one expects its evaluation row with an empty value.
    for (auto const& [evaluation, analysis, rows] : {
             Case{Evaluation::NoEvaluation, Analysis::Direct, endpoint({row("evaluation-method", "evaluation-none")})},
             Case{Evaluation::Qualitative, Analysis::NoAnalysis, endpoint({row("evaluation-method")})},
             Case{Evaluation::Quantitative, Analysis::Direct,
                  endpoint({row("evaluation-method", "evaluation-quantitative"),
                            row("analysis-method", "analysis-direct"), check("with-dilution"),
                            check("with-standard")})},
         }) {
        TestProtocol protocol;
        protocol.stored().evaluation = static_cast<int>(evaluation);
        protocol.stored().analysis = static_cast<int>(analysis);
        protocol.with_dilution = true;
        protocol.with_standard = true;
        // The number of the evaluation in the message tells which case of the loop failed.
        EXPECT_EQ(protocol.synopsis_meta(), rows) << static_cast<int>(evaluation);
    }
}

TEST(ProtocolSynopsis, RegressionRowsInTheirOrder)
{
    TestProtocol protocol;
    protocol.stored().evaluation = static_cast<int>(Evaluation::Quantitative);
    protocol.stored().analysis = static_cast<int>(Analysis::Regression);
    protocol.set_fitting_algorithm(FittingAlgorithm::Linear);
    protocol.q_set_force_zero_intercept(true);
    protocol.set_fitting_weight_mode(FittingWeightMode::InverseYSquared);
    protocol.with_dilution = protocol.with_blank = protocol.standard_as_blank = true;

    // The comparison covers order as well as content: the intercept and weight rows stand between
    // the fitting method and the standard, and the three flag rows come last.
    EXPECT_EQ(protocol.synopsis_meta(),
              endpoint({row("evaluation-method", "evaluation-quantitative"),
                        row("analysis-method", "analysis-regression"),
                        row("evaluation-fitting-method", "evaluation-fitting-method-linear"),
                        check("synopsis-forced-zero-intercept"), check("synopsis-weight-inverse-y-squared"),
                        row("standard", "standard-input-measure"), check("with-dilution"), check("with-blank"),
                        check("synopsis-standard-as-blank")}));

    // Goes on with the same protocol, so the forced zero intercept and the inverse weighting are
    // still set. Their rows must go all the same once the algorithm is None, while the fitting
    // method row stays with an empty value.
    protocol.standard_predefined = true;
    protocol.with_dilution = protocol.with_blank = protocol.standard_as_blank = false;
    protocol.set_fitting_algorithm(FittingAlgorithm::None);
    EXPECT_EQ(protocol.synopsis_meta(),
              endpoint({row("evaluation-method", "evaluation-quantitative"),
                        row("analysis-method", "analysis-regression"), row("evaluation-fitting-method"),
                        row("standard", "standard-input-predefined")}));
}

TEST(MetaRow, KindsAreStoredAsLowerCaseTexts)
{
    for (auto const kind : {MetaKind::Text, MetaKind::Check, MetaKind::Infinity})
        EXPECT_EQ(data::meta::meta_kind_from_stored_text(data::meta::to_stored_text(kind)), kind);
    EXPECT_EQ(data::meta::to_stored_text(MetaKind::Check), "check");
    // Matching is case-sensitive, and a text that fits no kind is read as Text instead of being
    // refused, as the empty one is.
    EXPECT_EQ(data::meta::meta_kind_from_stored_text("Check"), MetaKind::Text);
    EXPECT_EQ(data::meta::meta_kind_from_stored_text(""), MetaKind::Text);
    EXPECT_EQ(data::meta::meta_kind_from_stored_text("infinity"), MetaKind::Infinity);
}

TEST(MetaRow, OtherSectionsSortAfterTheKnownOnesInTheirOwnOrder)
{
    EXPECT_EQ(data::meta::meta_section_order(), (std::vector<std::string>{"parameters", "analysis", "info"}));
    std::vector<MetaRow> rows{{"custom", "a"}, {"info", "b"}, {"other", "c"}, {"parameters", "d"}, {"analysis", "e"}};
    // The sort must be stable: "custom" stands before "other" in the input, and rows of equal rank
    // keep that order.
    std::ranges::stable_sort(rows, {}, [](MetaRow const& row) { return data::meta::meta_section_rank(row.section); });
    std::string order;
    for (auto const& sorted : rows)
        order += sorted.name;
    // One letter per row makes the order readable as a string: d (parameters), e (analysis), b
    // (info), then a (custom) and c (other).
    EXPECT_EQ(order, "debac");
}
