// The synopsis rows of protocols stored in older schemas.

#include "data/assay/stored/protocol_synopsis.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"

#include <gtest/gtest.h>

namespace {

using data::meta::MetaKind;
using data::meta::MetaRow;
using data::assay::stored::SynopsisSettings;
namespace module = osr::foundation::data::module;
using Unit = module::v1::KineticConfig::TimeUnit;

// The function under test appends to a vector given by the caller, so this starts from an empty
// one and hands back exactly the rows that one call added. That lets a test compare the whole
// list, order included.
std::vector<MetaRow> analysis_rows(SynopsisSettings const& settings)
{
    std::vector<MetaRow> rows;
    data::assay::stored::append_analysis_rows(settings, rows);
    return rows;
}

// Builds an expected row of the analysis section. The kind comes last, so a check mark or infinity
// row has to pass its empty value explicitly, while a plain text row can leave both out.
MetaRow analysis(std::string name, std::string value = {}, MetaKind kind = MetaKind::Text)
{
    return {"analysis", std::move(name), std::move(value), kind};
}

// The same for the parameters section. Since the section name is part of the row, an expectation
// built with the wrong helper fails even when name and value agree.
MetaRow parameter(std::string name, std::string value = {}, MetaKind kind = MetaKind::Text)
{
    return {"parameters", std::move(name), std::move(value), kind};
}

TEST(ProtocolSynopsisTest, PelquinWithoutReadoutConfiguration)
{
    data::protocol::pelquin::v8::PelquinProtocolData data;
    // Without a readout configuration the rows are still written from fallbacks: wavelength 0,
    // automatic measuring shown as a check mark, and the endpoint method because there is no
    // kinetic configuration. The vectors are compared whole, so a change of row order fails here
    // as well.
    EXPECT_EQ(data::assay::stored::synopsis_meta(data),
              (std::vector<MetaRow>{parameter("wavelength", "0 nm"),
                                    parameter("measurement-method", "measurement-method-endpoint"),
                                    parameter("auto-measure", "", MetaKind::Check),
                                    analysis("evaluation-method", "evaluation-none")}));
}

TEST(ProtocolSynopsisTest, PelquinKineticTimesInTheirPreferredUnits)
{
    data::protocol::pelquin::v8::PelquinProtocolData data;
    // Turning autostart off removes the auto-measure row that the data without a readout
    // configuration shows.
    data.readout_config = module::v1::PelquinReadoutConfig{.id = {}, .urn = {}, .wavelength = 405, .autostart = false};
    // The interval is stored in seconds but shown in whole units of its preferred unit: 90 seconds
    // in minutes is 90 / 60, shown as 1 with the remainder dropped. The infinite flag wins over
    // the stored duration of 0 and its unit, giving an infinity row with an empty value.
    data.kinetic_config = module::v1::KineticConfig{.id = {}, .urn = {}, .interval_seconds = 90, .duration_seconds = 0,
                                                    .preferred_interval_unit = Unit::Minutes,
                                                    .preferred_duration_unit = Unit::Seconds,
                                                    .is_infinite_duration = true};
    // A simple workflow adds its with-blank row without an evaluation-method row before it.
    data.simple_workflow = module::v1::SimpleWorkflow{.id = {}, .urn = {}, .with_blank = true};
    EXPECT_EQ(data::assay::stored::synopsis_meta(data),
              (std::vector<MetaRow>{parameter("wavelength", "405 nm"),
                                    parameter("measurement-method", "measurement-method-kinetic"),
                                    analysis("protocol-kinetic-interval", "1 \x1Funit-minutes"),
                                    analysis("protocol-kinetic-duration", "", MetaKind::Infinity),
                                    analysis("with-blank", "", MetaKind::Check)}));
}

TEST(ProtocolSynopsisTest, PelquinPredefinedRegressionShowsNoCurveOptions)
{
    data::protocol::pelquin::v8::PelquinProtocolData data;
    module::v3::CuvetteRegressionWorkflow regression;
    // Without standards the curve counts as predefined. The weighting and the zero bounds set
    // below would otherwise be candidates for rows of their own, and the expected list shows that
    // neither appears.
    regression.with_standards = false;
    regression.fitting_method = module::v1::FittingAlgorithm::Linear;
    regression.weight_mode = module::v1::FittingWeightMode::InverseY;
    regression.fitting_parameters.resize(2);
    regression.fitting_parameters[1].lower_bound = 0.0;
    regression.fitting_parameters[1].upper_bound = 0.0;
    data.cuvette_regression_workflow = regression;
    auto const rows = data::assay::stored::synopsis_meta(data);
    // Skips the three parameter rows (wavelength, measurement method and automatic measuring) that
    // data without a readout configuration produces. If their number changes, this offset has to
    // change with it.
    EXPECT_EQ(std::vector(rows.begin() + 3, rows.end()),
              (std::vector<MetaRow>{analysis("evaluation-method", "evaluation-quantitative"),
                                    analysis("analysis-method", "analysis-regression"),
                                    analysis("evaluation-fitting-method", "evaluation-fitting-method-linear"),
                                    analysis("standard", "standard-input-predefined")}));
}

TEST(ProtocolSynopsisTest, ZorvaneForcedInterceptNeedsBothBoundsZero)
{
    // The lower bound stays 0 in both passes. With an upper bound of 0 the parameter at index 1 is
    // pinned to zero and the row appears; with 1 it may range from 0 to 1 and the row must be
    // absent.
    for (double const upper : {0.0, 1.0}) {
        data::protocol::zorvane::v4::ZorvaneProtocolData data;
        module::v2::RegressionConfig regression;
        regression.fitting_algorithm = module::v1::FittingAlgorithm::Linear;
        regression.fitting_parameters.resize(2);
        regression.fitting_parameters[1].lower_bound = 0.0;
        regression.fitting_parameters[1].upper_bound = upper;
        data.evaluation = regression;
        auto const rows = data::assay::stored::synopsis_meta(data);
        // Rows are counted by name and not just looked up, so a row written twice would fail too.
        auto const forced = std::ranges::count(rows, std::string("synopsis-forced-zero-intercept"), &MetaRow::name);
        EXPECT_EQ(forced, upper == 0.0 ? 1 : 0);
        // Without a readout configuration this family shows dashes, where the Pelquin synopsis
        // shows "0 nm".
        EXPECT_EQ(rows.front(), parameter("wavelength", "---"));
    }
}

TEST(ProtocolSynopsisTest, ZorvaneWavelengths)
{
    data::protocol::zorvane::v4::ZorvaneProtocolData data;
    data.readout_config = module::v1::ZorvaneReadoutConfig{};
    // The wavelengths field takes either a list or a signal and reference pair. In a list, a 0 is
    // left out of the text instead of being shown as "0 nm", so three entries give two
    // wavelengths.
    data.readout_config->wavelengths = std::vector<std::int32_t>{405, 0, 450};
    auto rows = data::assay::stored::synopsis_meta(data);
    EXPECT_EQ(rows[0], parameter("wavelength", "405 nm, 450 nm"));
    // A list yields no reference row, so the measurement method follows directly.
    EXPECT_EQ(rows[1].name, "measurement-method");

    // Assigning the pair replaces the list. The signal alone goes into the wavelength row, and the
    // reference takes the second row, where the list had the measurement method.
    data.readout_config->wavelengths = module::v1::SignalReferencePair{450, 620};
    rows = data::assay::stored::synopsis_meta(data);
    EXPECT_EQ(rows[0], parameter("wavelength", "450 nm"));
    EXPECT_EQ(rows[1], parameter("reference-wavelength", "620 nm"));
}

TEST(ProtocolSynopsisTest, MiravexParameters)
{
    struct Case {
        std::uint16_t milliseconds;
        char const* value;
    };
    // An ordinary time is shown as a number with its unit, while 20000 and 100 are shown as text
    // ids. All three run with the same orientation and no filter set, so the other two rows stay
    // constant.
    for (auto const& [milliseconds, value] : {Case{500, "500 ms"}, Case{20000, "integration-time-ultra-sensitive"},
                                              Case{100, "integration-preset-rapid"}}) {
        data::protocol::miravex::v3::MiravexProtocolData data;
        data.readout_config.integrationtime_milliseconds = milliseconds;
        data.readout_config.orientation = module::v1::MiravexReadoutConfig::Orientation::Bottom;
        auto const rows = data::assay::stored::synopsis_meta(data);
        EXPECT_EQ(rows[0], parameter("mvx-filter-set", "---"));
        EXPECT_EQ(rows[1], parameter("mvx-integration-time", value));
        EXPECT_EQ(rows[2], parameter("mvx-readout-orientation", "workflow-orientation-bottom"));
    }
    data::protocol::miravex::v3::MiravexProtocolData data;
    // Designated initializers have to follow the order of declaration, which puts upper bounds
    // before lower ones. The text turns them round: 495 and 475 read as "475-495".
    data.readout_config.filter_sets = {{.excitation_wavelength_upper_bound = 495,
                                        .excitation_wavelength_lower_bound = 475,
                                        .measurement_wavelength_upper_bound = 540,
                                        .measurement_wavelength_lower_bound = 520}};
    EXPECT_EQ(data::assay::stored::synopsis_meta(data)[0], parameter("mvx-filter-set", "Ex 475-495 nm, Em 520-540 nm"));
}

TEST(ProtocolSynopsisTest, AnalysisRowsOfSettings)
{
    // With the evaluation alone set, no analysis-method row follows, not even an empty one.
    SynopsisSettings quantitative_only;
    quantitative_only.evaluation = data::protocol::Evaluation::Quantitative;
    EXPECT_EQ(analysis_rows(quantitative_only),
              (std::vector<MetaRow>{analysis("evaluation-method", "evaluation-quantitative")}));

    // A direct analysis shows the three flags as check marks, in the order dilution, blank,
    // standard, whatever order they are assigned in.
    SynopsisSettings direct = quantitative_only;
    direct.analysis = data::protocol::Analysis::Direct;
    direct.with_dilution = direct.with_blank = direct.with_standard = true;
    EXPECT_EQ(analysis_rows(direct),
              (std::vector<MetaRow>{analysis("evaluation-method", "evaluation-quantitative"),
                                    analysis("analysis-method", "analysis-direct"),
                                    analysis("with-dilution", "", MetaKind::Check),
                                    analysis("with-blank", "", MetaKind::Check),
                                    analysis("with-standard", "", MetaKind::Check)}));

    SynopsisSettings unknown_fitting = quantitative_only;
    unknown_fitting.analysis = data::protocol::Analysis::Regression;
    // A fitting mode outside the known ones keeps its row but gives it an empty value, so the rows
    // after it do not move up.
    unknown_fitting.fitting_mode = static_cast<data::protocol::FittingMode>(42);
    unknown_fitting.weight_mode = data::protocol::WeightMode::InverseYSquared;
    auto const rows = analysis_rows(unknown_fitting);
    // Rows 0 and 1 are the evaluation and analysis methods, so the curve options start at index 2.
    EXPECT_EQ(rows[2], analysis("evaluation-fitting-method", ""));
    EXPECT_EQ(rows[3], analysis("synopsis-weight-inverse-y-squared", "", MetaKind::Check));
    // These settings ask for no predefined curve, so the standard is given as measured, in
    // contrast to the Pelquin regression without standards above.
    EXPECT_EQ(rows[4], analysis("standard", "standard-input-measure"));
}

} // namespace
