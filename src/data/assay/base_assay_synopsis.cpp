// The synopsis of an assay: its stored meta rows in section order, brought up to date with the
// evaluation the user's overrides put in force. Nothing of it is written back.

#include "data/assay/base_assay.h"

#include "data/assay/label_identity.h"
#include "data/assay/synopsis_order.h"
#include "data/meta/meta_row.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/fitting_conversions.h"
#include "data/protocol/plate/plate_protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace data::assay {

namespace {

namespace module = osr::foundation::data::module;

using MetaRows = std::vector<meta::MetaRow>;

// The value followed by the mark the view shows as "(overridden)".
std::string overridden(std::string_view value)
{
    // The two separators enclose a single space, so the text has three parts: the value, a space
    // and the id of the mark. An empty value, as the check rows pass it, leaves just the first
    // part empty.
    return fmt::format("{}{} {}{}", value, meta::META_VALUE_SEPARATOR, meta::META_VALUE_SEPARATOR,
                       "synopsis-value-overridden");
}

MetaRows::iterator find_row(MetaRows& rows, std::string_view name)
{
    // Gives the first match when names repeat and end() when there is none. Inserting or erasing
    // rows invalidates the iterator, so look the row up again after such a change.
    return std::ranges::find(rows, name, &meta::MetaRow::name);
}

void erase_rows(MetaRows& rows, std::initializer_list<std::string_view> names)
{
    std::erase_if(rows, [&](meta::MetaRow const& row) { return std::ranges::find(names, row.name) != names.end(); });
}

// Inserts `row` after the first row named by one of `after`, tried in order; at the end when none.
void insert_after(MetaRows& rows, meta::MetaRow row, std::initializer_list<std::string_view> after)
{
    // The names are fallbacks: the first one that has a row decides the place, wherever the rows
    // of the later names stand.
    for (auto const name : after)
        if (auto const found = find_row(rows, name); found != rows.end()) {
            // `row` is moved from here, so the return has to follow; going on could insert the
            // emptied row a second time.
            rows.insert(found + 1, std::move(row));
            return;
        }
    rows.push_back(std::move(row));
}

meta::MetaRow analysis_row(std::string name, std::string value, meta::MetaKind kind)
{
    return {std::string(meta::META_SECTION_ANALYSIS), std::move(name), std::move(value), kind};
}

// The weight row of the effective weight mode; none for unit weights nobody chose.
std::optional<meta::MetaRow> weight_row(protocol::WeightMode mode, bool is_overridden)
{
    // A check row says everything by its name, so its value is empty or holds just the override
    // mark.
    auto const value = is_overridden ? overridden("") : std::string{};
    switch (mode) {
    case protocol::WeightMode::InverseY:
        return analysis_row("synopsis-weight-inverse-y", value, meta::MetaKind::Check);
    case protocol::WeightMode::InverseYSquared:
        return analysis_row("synopsis-weight-inverse-y-squared", value, meta::MetaKind::Check);
    case protocol::WeightMode::Unit:
        break;
    }
    // Unit weights chosen by an override still get a row, because synopsis_meta() has by then
    // removed the check row of any stored weighting and the change would otherwise not show.
    if (!is_overridden)
        return std::nullopt;
    return analysis_row("evaluation-weight-mode", overridden("weight-mode-unit"), meta::MetaKind::Text);
}

// The excluded wells as coordinates on a plate, as numbers from 1 otherwise.
std::string excluded_wells_text(std::vector<std::uint64_t> wells, protocol::BaseProtocol const* protocol)
{
    // Sorts the by-value copy, so the override's own list keeps its order.
    std::ranges::sort(wells);
    auto const* plate = dynamic_cast<protocol::plate::PlateProtocol const*>(protocol);
    // Zero columns, for a protocol that is no plate protocol or a null one, selects plain numbers:
    // the wells {5, 0, 11} then give "1, 6, 12".
    auto const columns = plate ? plate->plate_layout_column_count() : 0;
    std::vector<std::string> texts;
    texts.reserve(wells.size());
    for (auto const well : wells)
        texts.push_back(columns > 0 ? well_coordinate(well, static_cast<std::size_t>(columns))
                                    : std::to_string(well + 1));
    return fmt::format("{}", fmt::join(texts, ", "));
}

} // namespace

std::vector<meta::MetaRow> BaseAssay::synopsis_meta() const
{
    // The stored rows are ordered first, because the inserts below place new rows relative to rows
    // already in position.
    auto rows = order_synopsis_rows(meta_rows());
    auto const& overrides = evaluation_overrides();
    if (!overrides)
        return rows;

    if (overrides->fitting_algorithm)
        if (auto const found = find_row(rows, "evaluation-fitting-method"); found != rows.end())
            found->value = overridden(protocol::fitting_method_trid(
                protocol::to_fitting_mode(module::v2::to_math_algorithm(*overrides->fitting_algorithm))));

    // The row keeps its stored value and gains the mark, unlike the fitting method above, whose
    // value is replaced. A missing row is not added in either case.
    if (uses_predefined_curve() && overrides->fitting_parameters)
        if (auto const found = find_row(rows, "standard"); found != rows.end())
            found->value = overridden(found->value);

    // The stored row goes in any case and is rebuilt from the effective setting; otherwise an
    // override that turns the forced intercept off would leave it standing, and one that keeps it
    // on would lead to two rows.
    erase_rows(rows, {"synopsis-forced-zero-intercept"});
    if (effective_force_zero_intercept())
        insert_after(rows,
                     analysis_row("synopsis-forced-zero-intercept",
                                  overrides->force_zero_intercept ? overridden("") : std::string{},
                                  meta::MetaKind::Check),
                     {"evaluation-fitting-method"});

    // Both weightings are removed, since the stored one may differ from the effective one;
    // weight_row() gives back one row at most.
    erase_rows(rows, {"synopsis-weight-inverse-y", "synopsis-weight-inverse-y-squared"});
    // Runs after the intercept step, because the weight row belongs behind the forced intercept's
    // row when there is one, and directly behind the fitting method otherwise.
    if (auto row = weight_row(protocol::to_weight_mode(effective_fitting_weight_mode()),
                              overrides->weight_mode.has_value()))
        insert_after(rows, std::move(*row), {"synopsis-forced-zero-intercept", "evaluation-fitting-method"});

    if (overrides->excluded_well_indices && !overrides->excluded_well_indices->empty())
        rows.push_back(analysis_row("evaluation-excluded-wells",
                                    excluded_wells_text(*overrides->excluded_well_indices, protocol_ptr()),
                                    meta::MetaKind::Text));

    if (overrides->name_overrides && !overrides->name_overrides->empty()) {
        // Collects the new names, standards before samples, in the order the grouped identities
        // come. Labels without an override are left out.
        std::string text;
        auto const labelled = measurements();
        for (auto const type : {well_data::LabelType::Standards, well_data::LabelType::Samples})
            for (auto const& identity : grouped_label_identities(labelled, type))
                if (auto const* name = find_name_override(identity))
                    text += (text.empty() ? "" : ", ") + name->name;
        // Overrides that match no standard or sample of the current measurements leave the text
        // empty, and then no row is added.
        if (!text.empty())
            rows.push_back(analysis_row("evaluation-renamed-labels", std::move(text), meta::MetaKind::Text));
    }
    return rows;
}

} // namespace data::assay
