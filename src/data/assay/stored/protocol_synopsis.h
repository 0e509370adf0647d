#pragma once

// The synopsis rows of protocols stored in older schemas, for the migrations that give an older
// assay its meta-data table: what the assay would have recorded of its protocol when its readout
// started. Pure functions of the stored data; missing parts give their defaults, values outside an
// enumeration an empty value, never an error.

#include "data/meta/meta_row.h"
#include "data/protocol/protocol_enums.h"

#include <cstdint>
#include <vector>

namespace data::protocol::pelquin::v8 {
struct PelquinProtocolData;
}
namespace data::protocol::zorvane::v4 {
struct ZorvaneProtocolData;
}
namespace data::protocol::miravex::v3 {
struct MiravexProtocolData;
}

namespace data::assay::stored {

// The analysis settings the rows are made from.
struct SynopsisSettings {
    protocol::MeasurementMethod measurement_method = protocol::MeasurementMethod::Endpoint;
    protocol::Analysis analysis = protocol::Analysis::NoAnalysis;
    protocol::Evaluation evaluation = protocol::Evaluation::NoEvaluation;
    bool has_kinetic = false;
    std::int64_t interval = 0; // in interval_unit
    protocol::TimeUnit interval_unit = protocol::TimeUnit::Seconds;
    bool infinite_duration = false;
    std::int64_t duration = 0; // in duration_unit
    protocol::TimeUnit duration_unit = protocol::TimeUnit::Seconds;
    bool with_blank = false;
    bool with_dilution = false;
    bool with_standard = false;
    bool predefined_standards = false;
    protocol::FittingMode fitting_mode = protocol::FittingMode::NoFitting;
    bool forced_zero_intercept = false;
    protocol::WeightMode weight_mode = protocol::WeightMode::Unit;
};

std::vector<meta::MetaRow> synopsis_meta(protocol::pelquin::v8::PelquinProtocolData const& data);
std::vector<meta::MetaRow> synopsis_meta(protocol::zorvane::v4::ZorvaneProtocolData const& data);
std::vector<meta::MetaRow> synopsis_meta(protocol::miravex::v3::MiravexProtocolData const& data);

void append_measurement_method_row(bool kinetic, std::vector<meta::MetaRow>& rows);
void append_analysis_rows(SynopsisSettings const& settings, std::vector<meta::MetaRow>& rows);

} // namespace data::assay::stored
