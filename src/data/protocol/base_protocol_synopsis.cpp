// The synopsis of a protocol: the meta-data rows an assay records of what its protocol asked for.

#include "data/protocol/fitting_conversions.h"
#include "data/meta/meta_row.h"
#include "data/protocol/base_protocol.h"

#include <fmt/format.h>

namespace data::protocol {

namespace {

// Rows built here belong to the analysis section; append_measurement_method_meta builds its row
// for the parameters section by hand.
meta::MetaRow analysis_row(std::string name, std::string value = {}, meta::MetaKind kind = meta::MetaKind::Text)
{
    return meta::MetaRow{std::string(meta::META_SECTION_ANALYSIS), std::move(name), std::move(value), kind};
}

// The value stays empty because the row itself is the statement: callers add it when the option is
// on and leave it out when it is off.
meta::MetaRow check_row(std::string name)
{
    return analysis_row(std::move(name), {}, meta::MetaKind::Check);
}

// The switch has no default, so that a compiler can warn when a new unit has no id here.
std::string unit_trid(TimeUnit unit)
{
    switch (unit) {
    case TimeUnit::Seconds: return "unit-seconds";
    case TimeUnit::Minutes: return "unit-minutes";
    case TimeUnit::Hours: return "unit-hours";
    }
    // Reached only by a value outside the enumerators; time_value then ends right after the
    // separator.
    return {};
}

// "30 \x1Funit-seconds": the number, a blank, then the unit id as a part of its own.
std::string time_value(long value, TimeUnit unit)
{
    return fmt::format("{} {}{}", value, meta::META_VALUE_SEPARATOR, unit_trid(unit));
}

void append_kinetic(BaseProtocol const& protocol, std::vector<meta::MetaRow>& rows)
{
    rows.push_back(analysis_row("protocol-kinetic-interval",
                                time_value(protocol.kinetic_interval_value(), protocol.kinetic_interval_unit())));
    // Both branches use the same row name, so a reader finds the duration in one place. An
    // infinite one is told by its kind and carries no value, so the stored number does not appear
    // in the synopsis.
    if (protocol.kinetic_infinite_duration())
        rows.push_back(analysis_row("protocol-kinetic-duration", {}, meta::MetaKind::Infinity));
    else
        rows.push_back(analysis_row("protocol-kinetic-duration",
                                    time_value(protocol.kinetic_duration_value(), protocol.kinetic_duration_unit())));
    if (protocol.meta_with_blank())
        rows.push_back(check_row("with-blank"));
}

// Called after append_evaluation has written the evaluation and analysis rows. It writes its own
// dilution and blank rows, as the caller stops once it returns.
void append_regression(BaseProtocol const& protocol, std::vector<meta::MetaRow>& rows)
{
    rows.push_back(analysis_row("evaluation-fitting-method",
                                data::protocol::fitting_method_trid(data::protocol::to_fitting_mode(protocol.fitting_algorithm()))));
    if (protocol.q_force_zero_intercept())
        rows.push_back(check_row("synopsis-forced-zero-intercept"));
    // The weight is recorded only for a measured standard. Modes other than the two inverse ones
    // add no row, so a missing weight row can mean either a predefined standard or another mode.
    if (!protocol.meta_standard_predefined()) {
        auto const weight = data::protocol::to_weight_mode(protocol.fitting_weight_mode());
        if (weight == WeightMode::InverseY)
            rows.push_back(check_row("synopsis-weight-inverse-y"));
        else if (weight == WeightMode::InverseYSquared)
            rows.push_back(check_row("synopsis-weight-inverse-y-squared"));
    }
    rows.push_back(analysis_row(
        "standard", protocol.meta_standard_predefined() ? "standard-input-predefined" : "standard-input-measure"));
    if (protocol.meta_with_dilution())
        rows.push_back(check_row("with-dilution"));
    if (protocol.meta_with_blank())
        rows.push_back(check_row("with-blank"));
    if (protocol.meta_standard_as_blank())
        rows.push_back(check_row("synopsis-standard-as-blank"));
}

// Goes from the general to the special and stops as soon as nothing more applies: no evaluation
// gives one row and perhaps a blank, while a direct analysis adds its method and up to three
// checks.
void append_evaluation(BaseProtocol const& protocol, std::vector<meta::MetaRow>& rows)
{
    if (protocol.evaluation() == Evaluation::NoEvaluation) {
        rows.push_back(analysis_row("evaluation-method", "evaluation-none"));
        if (protocol.meta_with_blank())
            rows.push_back(check_row("with-blank"));
        return;
    }
    rows.push_back(analysis_row("evaluation-method",
                                protocol.evaluation() == Evaluation::Quantitative ? "evaluation-quantitative" : ""));
    auto const analysis = protocol.analysis();
    // Other analyses end with the evaluation-method row alone, without a row for the analysis or
    // its options.
    if (analysis != Analysis::Direct && analysis != Analysis::Regression)
        return;
    rows.push_back(analysis_row("analysis-method", protocol.analysis_trid().toStdString()));
    // The return matters: going on would write the dilution and blank rows a second time.
    if (analysis == Analysis::Regression)
        return append_regression(protocol, rows);
    if (protocol.meta_with_dilution())
        rows.push_back(check_row("with-dilution"));
    if (protocol.meta_with_blank())
        rows.push_back(check_row("with-blank"));
    if (protocol.meta_with_standard())
        rows.push_back(check_row("with-standard"));
}

} // namespace

// Parameter rows come first, then either the kinetic or the evaluation rows, never both. An
// endpoint protocol without evaluation, blank or parameter rows gives a single row:
// "evaluation-method" with "evaluation-none".
std::vector<meta::MetaRow> BaseProtocol::synopsis_meta() const
{
    std::vector<meta::MetaRow> rows;
    append_parameter_meta(rows);
    if (is_kinetic())
        append_kinetic(*this, rows);
    else
        append_evaluation(*this, rows);
    return rows;
}

void BaseProtocol::append_parameter_meta(std::vector<meta::MetaRow>& /*rows*/) const {}

// synopsis_meta does not call this directly, so the row appears only where other code asks for it.
void BaseProtocol::append_measurement_method_meta(std::vector<meta::MetaRow>& rows) const
{
    rows.push_back(meta::MetaRow{std::string(meta::META_SECTION_PARAMETERS), "measurement-method",
                           is_kinetic() ? "measurement-method-kinetic" : "measurement-method-endpoint",
                           meta::MetaKind::Text});
}

// While this is false, none of the kinetic, regression, direct and no-evaluation paths writes a
// "with-blank" row.
bool BaseProtocol::meta_with_blank() const
{
    return false;
}

bool BaseProtocol::meta_with_dilution() const
{
    return false;
}

bool BaseProtocol::meta_with_standard() const
{
    return false;
}

// False means a measured standard: append_regression then writes "standard-input-measure" and lets
// the weight rows through.
bool BaseProtocol::meta_standard_predefined() const
{
    return false;
}

bool BaseProtocol::meta_standard_as_blank() const
{
    return false;
}

} // namespace data::protocol
