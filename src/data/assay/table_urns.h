#pragma once

// The urns of the tables an assay keeps in its common record, all made from the document's own
// type text ("osr.mvx.data.assay.assay" gives "osr.mvx.data.assay.assay.samples_result"). Making
// them here, and only here, keeps a migrated document and the assay that later writes to it on the
// same tables.

#include "data/well_data/labels.h"

#include <array>
#include <string>
#include <string_view>

namespace data::assay {

// "<type>.meta_data": the table of the rows the synopsis shows.
std::string meta_data_table_urn(std::string_view type);

struct AssayTableUrns {
    explicit AssayTableUrns(std::string_view type);

    // The urns of a type, made once for the process: every assay of the type shares them.
    [[nodiscard]] static AssayTableUrns const& of(std::string_view type);

    // The result and fitting-result tables of a category; an empty urn (no table) for a value
    // that names no category. Blanks and B0 have fitting tables of their own; documents of the
    // time when both shared one keep it under the blanks urn, so it reads as the blanks curve.
    [[nodiscard]] std::string const& result(well_data::LabelType type) const;
    [[nodiscard]] std::string const& fitting_result(well_data::LabelType type) const;

    // The document type text they are made from.
    std::string type;
    std::string meta_data;
    std::string internal_meta_data;
    std::string validation_result;
    std::string plate_well_raw;
    std::string plate_well_processed;
    std::array<std::string, 4> results;         // by category: blanks, B0, standards, samples
    std::array<std::string, 4> fitting_results; // the same order
};

// The four categories in table order.
inline constexpr std::array<well_data::LabelType, 4> label_types{
    well_data::LabelType::Blanks, well_data::LabelType::B0, well_data::LabelType::Standards,
    well_data::LabelType::Samples};

} // namespace data::assay
