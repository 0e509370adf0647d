/*
 * Builds the synopsis rows of a stored protocol, one overload of synopsis_meta for each device
 * model. Each overload first writes the readout parameters, then reduces its kinetic and
 * evaluation members to one SynopsisSettings, and append_analysis_rows turns that into the
 * analysis rows. The rows come out in the order they are added, and most values are text ids
 * rather than finished wording. The settings must be complete before append_analysis_rows runs,
 * because it picks its branch from the measurement method, the evaluation and the analysis.
 */
#include "data/assay/stored/protocol_synopsis.h"

#include "data/protocol/fitting_conversions.h"
#include "foundation/data/module/v2/fitting_algorithm.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace data::assay::stored {

namespace {

namespace module = osr::foundation::data::module;
using meta::MetaKind;
using meta::MetaRow;
using Rows = std::vector<MetaRow>;

MetaRow row(std::string_view section, std::string name, std::string value, MetaKind kind)
{
    return {std::string(section), std::move(name), std::move(value), kind};
}

void add_parameter(Rows& rows, std::string name, std::string value, MetaKind kind = MetaKind::Text)
{
    rows.push_back(row(meta::META_SECTION_PARAMETERS, std::move(name), std::move(value), kind));
}

void add_analysis(Rows& rows, std::string name, std::string value = {}, MetaKind kind = MetaKind::Text)
{
    rows.push_back(row(meta::META_SECTION_ANALYSIS, std::move(name), std::move(value), kind));
}

// The value stays empty; the kind alone carries the tick, so a setting that is off is shown by
// having no row.
void add_check(Rows& rows, std::string name)
{
    add_analysis(rows, std::move(name), {}, MetaKind::Check);
}

// A value that matches no case gives an empty id, and time_value then ends with the separator.
std::string_view unit_trid(protocol::TimeUnit unit)
{
    switch (unit) {
    case protocol::TimeUnit::Seconds: return "unit-seconds";
    case protocol::TimeUnit::Minutes: return "unit-minutes";
    case protocol::TimeUnit::Hours: return "unit-hours";
    }
    return {};
}

// Number, space, separator and unit id are joined in one text: 5 minutes becomes "5 ",
// META_VALUE_SEPARATOR and "unit-minutes".
std::string time_value(std::int64_t value, protocol::TimeUnit unit)
{
    return fmt::format("{} {}{}", value, meta::META_VALUE_SEPARATOR, unit_trid(unit));
}

std::string_view analysis_trid(protocol::Analysis analysis)
{
    switch (analysis) {
    case protocol::Analysis::Regression: return "analysis-regression";
    case protocol::Analysis::Direct: return "analysis-direct";
    case protocol::Analysis::NoAnalysis: return "analysis-none";
    }
    return {};
}

// Only a quantitative evaluation has an id here; append_analysis_rows deals with NoEvaluation
// before it calls this.
std::string evaluation_value(protocol::Evaluation evaluation)
{
    return evaluation == protocol::Evaluation::Quantitative ? "evaluation-quantitative" : "";
}

// A stored duration in its preferred unit, truncated; 0 for a unit without a length.
std::int64_t in_unit(std::int64_t seconds, module::v1::KineticConfig::TimeUnit unit)
{
    // The zero check guards the division. With a unit of 60 seconds, a stored 90 becomes 1 and a
    // stored 45 becomes 0.
    auto const length = module::v1::KineticConfig::time_unit_in_sec(unit);
    return length == 0 ? 0 : seconds / length;
}

// The method and kinetic fields of a document with or without a kinetic configuration.
SynopsisSettings kinetic_settings(std::optional<module::v1::KineticConfig> const& kinetic)
{
    SynopsisSettings settings;
    // Without a configuration the defaults are returned untouched, and the callers go on to fill
    // in the analysis fields.
    if (!kinetic)
        return settings;
    settings.measurement_method = protocol::MeasurementMethod::Kinetic;
    settings.has_kinetic = true;
    settings.interval = in_unit(kinetic->interval_seconds, kinetic->preferred_interval_unit);
    // The cast relies on both enumerations giving seconds, minutes and hours the same values.
    // Reordering one of them would pair the number, computed from the stored unit, with the wrong
    // unit id.
    settings.interval_unit = static_cast<protocol::TimeUnit>(kinetic->preferred_interval_unit);
    settings.infinite_duration = kinetic->is_infinite_duration;
    settings.duration = in_unit(kinetic->duration_seconds, kinetic->preferred_duration_unit);
    settings.duration_unit = static_cast<protocol::TimeUnit>(kinetic->preferred_duration_unit);
    return settings;
}

// The fitting fields of a stored regression.
void set_regression(SynopsisSettings& settings, module::v1::FittingAlgorithm stored_algorithm,
                    std::vector<module::v2::FittingParameter> const& parameters, module::v1::FittingWeightMode weight)
{
    // The stored algorithm goes through its v2 form to the math algorithm, which both the fitting
    // mode and the polynomial order are derived from.
    auto const algorithm = module::v2::to_math_algorithm(module::v2::from_v1_algorithm(stored_algorithm));
    settings.fitting_mode = protocol::to_fitting_mode(algorithm);
    settings.weight_mode = protocol::to_weight_mode(module::v1::to_math_weight_mode(weight));
    // The constant term is read at the index equal to the order, so for order 1 it is the second
    // parameter. Bounds that are both exactly 0 pin it to zero. An algorithm without an order, or
    // a list too short to hold that index, leaves the flag as it was.
    auto const order = protocol::polynomial_order(algorithm);
    if (order && *order < parameters.size()) {
        auto const& constant = parameters[*order];
        settings.forced_zero_intercept = constant.lower_bound == 0.0 && constant.upper_bound == 0.0;
    }
}

// The settings of a plate document: a regression configuration or no analysis.
SynopsisSettings plate_settings(std::optional<module::v1::KineticConfig> const& kinetic,
                                std::optional<module::v2::RegressionConfig> const& regression)
{
    // The kinetic part is filled first and the regression is added on top, so a document with both
    // carries both; append_analysis_rows then shows the kinetic one.
    auto settings = kinetic_settings(kinetic);
    if (regression) {
        settings.analysis = protocol::Analysis::Regression;
        settings.evaluation = protocol::Evaluation::Quantitative;
        settings.predefined_standards = regression->predefined_parameters;
        set_regression(settings, regression->fitting_algorithm, regression->fitting_parameters,
                       regression->weight_mode);
    }
    return settings;
}

// Entries of zero or less are skipped: 450, 0, 620 gives "450 nm, 620 nm", and a list with nothing
// left gives "---".
std::string joined_signal_wavelengths(std::vector<std::int32_t> const& wavelengths)
{
    std::vector<std::string> texts;
    for (auto const wavelength : wavelengths)
        if (wavelength > 0)
            texts.push_back(fmt::format("{} nm", wavelength));
    return texts.empty() ? "---" : fmt::format("{}", fmt::join(texts, ", "));
}

// For a time without a preset, such as 150, the returned view points into `scratch` ("150 ms"), so
// `scratch` must outlive the view and stay unchanged while it is used.
std::string_view integration_time_value(std::uint16_t milliseconds, std::string& scratch)
{
    switch (milliseconds) {
    case 100: return "integration-preset-rapid";
    case 2000: return "integration-preset-sensitive";
    case 20000: return "integration-time-ultra-sensitive";
    default: scratch = fmt::format("{} ms", milliseconds); return scratch;
    }
}

std::string_view orientation_value(module::v1::MiravexReadoutConfig::Orientation orientation)
{
    switch (orientation) {
    case module::v1::MiravexReadoutConfig::Orientation::Top: return "workflow-orientation-top";
    case module::v1::MiravexReadoutConfig::Orientation::Bottom: return "workflow-orientation-bottom";
    // Auto shares the final return with any value outside the enumeration.
    case module::v1::MiravexReadoutConfig::Orientation::Auto: break;
    }
    return "workflow-orientation-auto";
}

void append_regression_rows(SynopsisSettings const& settings, Rows& rows)
{
    add_analysis(rows, "evaluation-fitting-method", protocol::fitting_method_trid(settings.fitting_mode));
    // With predefined standards the intercept and weight rows are left out, even when
    // set_regression has filled those settings.
    if (!settings.predefined_standards) {
        if (settings.forced_zero_intercept)
            add_check(rows, "synopsis-forced-zero-intercept");
        // At most one weight row appears; every other weight mode adds none.
        if (settings.weight_mode == protocol::WeightMode::InverseYSquared)
            add_check(rows, "synopsis-weight-inverse-y-squared");
        else if (settings.weight_mode == protocol::WeightMode::InverseY)
            add_check(rows, "synopsis-weight-inverse-y");
    }
    add_analysis(rows, "standard", settings.predefined_standards ? "standard-input-predefined" : "standard-input-measure");
    if (settings.with_dilution)
        add_check(rows, "with-dilution");
    if (settings.with_blank)
        add_check(rows, "with-blank");
}

} // namespace

void append_measurement_method_row(bool kinetic, Rows& rows)
{
    add_parameter(rows, "measurement-method", kinetic ? "measurement-method-kinetic" : "measurement-method-endpoint");
}

// Writes one of four row sets: kinetic, no evaluation, direct or regression. The order of the
// checks is the order of precedence, and each branch adds its own blank row because it returns
// early.
void append_analysis_rows(SynopsisSettings const& settings, Rows& rows)
{
    // Kinetic wins over any evaluation in the settings: only interval, duration and blank are
    // shown. A kinetic method without its configuration falls through to the evaluation branches.
    if (settings.measurement_method == protocol::MeasurementMethod::Kinetic && settings.has_kinetic) {
        add_analysis(rows, "protocol-kinetic-interval", time_value(settings.interval, settings.interval_unit));
        if (settings.infinite_duration)
            add_analysis(rows, "protocol-kinetic-duration", {}, MetaKind::Infinity);
        else
            add_analysis(rows, "protocol-kinetic-duration", time_value(settings.duration, settings.duration_unit));
        if (settings.with_blank)
            add_check(rows, "with-blank");
        return;
    }
    if (settings.evaluation == protocol::Evaluation::NoEvaluation) {
        add_analysis(rows, "evaluation-method", "evaluation-none");
        if (settings.with_blank)
            add_check(rows, "with-blank");
        return;
    }
    add_analysis(rows, "evaluation-method", evaluation_value(settings.evaluation));
    // An evaluation without a direct or regression analysis ends with the evaluation row alone.
    if (settings.analysis != protocol::Analysis::Direct && settings.analysis != protocol::Analysis::Regression)
        return;
    add_analysis(rows, "analysis-method", std::string(analysis_trid(settings.analysis)));
    // The regression rows include dilution and blank themselves, so returning here keeps them from
    // being added twice.
    if (settings.analysis == protocol::Analysis::Regression)
        return append_regression_rows(settings, rows);
    if (settings.with_dilution)
        add_check(rows, "with-dilution");
    if (settings.with_blank)
        add_check(rows, "with-blank");
    if (settings.with_standard)
        add_check(rows, "with-standard");
}

Rows synopsis_meta(protocol::pelquin::v8::PelquinProtocolData const& data)
{
    Rows rows;
    auto const& readout = data.readout_config;
    // A missing readout is shown as "0 nm".
    add_parameter(rows, "wavelength", fmt::format("{} nm", readout ? readout->wavelength : 0));
    append_measurement_method_row(data.kinetic_config.has_value(), rows);
    // A missing readout counts as autostart here, whereas the zorvane overload adds the row only
    // when a readout is present and asks for it.
    if (!readout || readout->autostart)
        add_parameter(rows, "auto-measure", {}, MetaKind::Check);

    auto settings = kinetic_settings(data.kinetic_config);
    // The first workflow present decides, in the order direct, regression, simple; the others are
    // then ignored even if stored.
    if (auto const& direct = data.cuvette_multi_readout_workflow) {
        settings.analysis = protocol::Analysis::Direct;
        settings.with_blank = direct->with_blank;
        settings.with_standard = direct->with_standard;
        settings.with_dilution = direct->with_dilution;
    } else if (auto const& regression = data.cuvette_regression_workflow) {
        settings.analysis = protocol::Analysis::Regression;
        settings.with_blank = regression->with_blank;
        settings.with_dilution = regression->with_dilution;
        settings.with_standard = regression->with_standards;
        // Standards are either measured or predefined, so this is the exact opposite of the stored
        // flag and selects the value of the "standard" row.
        settings.predefined_standards = !regression->with_standards;
        set_regression(settings, regression->fitting_method, regression->fitting_parameters, regression->weight_mode);
    } else if (auto const& simple = data.simple_workflow) {
        settings.with_blank = simple->with_blank;
    }
    // This workflow data is given no evaluation of its own, so it is derived from the analysis. It
    // has to be set before the rows are appended, or they could end at the no-evaluation branch.
    if (settings.analysis != protocol::Analysis::NoAnalysis)
        settings.evaluation = protocol::Evaluation::Quantitative;
    append_analysis_rows(settings, rows);
    return rows;
}

Rows synopsis_meta(protocol::zorvane::v4::ZorvaneProtocolData const& data)
{
    Rows rows;
    auto const& readout = data.readout_config;
    std::optional<std::int32_t> reference;
    std::string signals = "---";
    if (readout) {
        // The wavelengths hold either a list of signals or a signal with its reference; only the
        // pair can lead to a reference row.
        if (auto const* list = std::get_if<std::vector<std::int32_t>>(&readout->wavelengths)) {
            signals = joined_signal_wavelengths(*list);
        } else {
            auto const& [signal, reference_wavelength] = std::get<module::v1::SignalReferencePair>(readout->wavelengths);
            signals = joined_signal_wavelengths({signal});
            reference = reference_wavelength;
        }
    }
    add_parameter(rows, "wavelength", signals);
    // A reference of zero or less means no reference row, matching how signal wavelengths are
    // filtered.
    if (reference && *reference > 0)
        add_parameter(rows, "reference-wavelength", fmt::format("{} nm", *reference));
    append_measurement_method_row(data.kinetic_config.has_value(), rows);
    if (readout && readout->autostart)
        add_parameter(rows, "auto-measure", {}, MetaKind::Check);
    append_analysis_rows(plate_settings(data.kinetic_config, data.evaluation), rows);
    return rows;
}

Rows synopsis_meta(protocol::miravex::v3::MiravexProtocolData const& data)
{
    Rows rows;
    auto const& readout = data.readout_config;
    auto const& sets = readout.filter_sets;
    // Only the first filter set is shown, however many are stored.
    add_parameter(rows, "mvx-filter-set",
                  sets.empty() ? "---"
                               : fmt::format("Ex {}-{} nm, Em {}-{} nm", sets.front().excitation_wavelength_lower_bound,
                                             sets.front().excitation_wavelength_upper_bound,
                                             sets.front().measurement_wavelength_lower_bound,
                                             sets.front().measurement_wavelength_upper_bound));
    // Declared outside the call because the returned view may refer to it until the text is copied
    // into the row.
    std::string scratch;
    add_parameter(rows, "mvx-integration-time",
                  std::string(integration_time_value(readout.integrationtime_milliseconds, scratch)));
    add_parameter(rows, "mvx-readout-orientation", std::string(orientation_value(readout.orientation)));
    append_measurement_method_row(data.kinetic_config.has_value(), rows);
    if (readout.autostart)
        add_parameter(rows, "auto-measure", {}, MetaKind::Check);
    append_analysis_rows(plate_settings(data.kinetic_config, data.evaluation), rows);
    return rows;
}

} // namespace data::assay::stored
