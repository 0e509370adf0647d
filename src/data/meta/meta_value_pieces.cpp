/*
 * Splits a row's value at the separator and flags the pieces to translate. A piece is flagged only
 * when its row lies outside the info section and its text exactly equals an entry of a fixed id
 * list, so a new id written into values must be added there or it counts as plain text.
 */
#include "data/meta/meta_value_pieces.h"

#include "data/meta/meta_row.h"

#include <algorithm>
#include <array>

namespace data::meta {

namespace {

// Every id the synopsis writers put into a value (units, methods, presets, orientations, marks).
bool is_value_id(std::string_view piece)
{
    // The count is part of the type: an added id needs a higher number to compile, and a number
    // left too high would fill the rest with empty entries.
    static constexpr std::array<std::string_view, 28> ids{
        "analysis-direct",
        "analysis-none",
        "analysis-regression",
        "evaluation-fitting-method-4pl",
        "evaluation-fitting-method-5pl",
        "evaluation-fitting-method-cubic",
        "evaluation-fitting-method-linear",
        "evaluation-fitting-method-loglin-p2p",
        "evaluation-fitting-method-natural-spline",
        "evaluation-fitting-method-point-to-point",
        "evaluation-fitting-method-quadratic",
        "evaluation-none",
        "evaluation-quantitative",
        "integration-preset-rapid",
        "integration-preset-sensitive",
        "integration-time-ultra-sensitive",
        "measurement-method-endpoint",
        "measurement-method-kinetic",
        "standard-input-measure",
        "standard-input-predefined",
        "synopsis-value-overridden",
        "unit-hours",
        "unit-minutes",
        "unit-seconds",
        "weight-mode-unit",
        "workflow-orientation-auto",
        "workflow-orientation-bottom",
        "workflow-orientation-top",
    };
    return std::ranges::find(ids, piece) != ids.end();
}

} // namespace

std::vector<MetaValuePiece> meta_value_pieces(MetaRow const& row)
{
    auto const with_ids = row.section != META_SECTION_INFO;
    std::vector<MetaValuePiece> pieces;
    for (std::string_view value = row.value; !value.empty();) {
        auto const end = value.find(META_VALUE_SEPARATOR);
        auto const piece = value.substr(0, end);
        if (!piece.empty())
            pieces.push_back({std::string(piece), with_ids && is_value_id(piece)});
        // A piece without a separator behind it is the last one, and the empty view ends the loop;
        // a trailing separator ends it the same way.
        value = end == std::string_view::npos ? std::string_view{} : value.substr(end + 1);
    }
    return pieces;
}

} // namespace data::meta
