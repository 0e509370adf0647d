// The evaluation outputs of an assay: result, validation and fitting tables, and their copy from
// the clone an evaluation ran on.

#include "data/assay/base_assay.h"

#include "data/assay/detail/base_assay_p.h"
#include "data/assay/prepared_views.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/table/table_text.h"

#include <algorithm>
#include <utility>

namespace data::assay {

// Prepared rows are handed out once: extract takes the entry out of the map, so the first call
// gets them without conversion and the next call for that type converts the stored table. This
// changes state behind d although the method is const.
std::vector<table::LabelResultRow> BaseAssay::result(well_data::LabelType type) const
{
    if (d->prepared) {
        auto const made = d->prepared->results.find(type);
        if (made != d->prepared->results.end())
            return std::move(d->prepared->results.extract(made).mapped());
    }
    auto const* table = d->find_table(d->urns.result(type));
    return table ? table::label_result_table_from(*table) : std::vector<table::LabelResultRow>{};
}

// Comes from the stored table even while prepared rows are waiting, as those carry no header.
std::vector<std::string> BaseAssay::result_header(well_data::LabelType type) const
{
    auto const* table = d->find_table(d->urns.result(type));
    return table ? table->column_names : std::vector<std::string>{};
}

void BaseAssay::set_result(well_data::LabelType type, std::vector<std::string> const& header, ResultRows const& rows)
{
    auto const& urn = d->urns.result(type);
    // An empty URN means that the assay has no result table for this type; nothing is then
    // written, stored or signalled.
    if (urn.empty())
        return;
    write_table(urn, header, rows);
    touch_and_store();
    Q_EMIT result_changed(type);
}

std::vector<std::vector<std::string>> BaseAssay::validation_result() const
{
    auto const* table = d->find_table(d->urns.validation_result);
    return table ? table::stringify_table(*table) : std::vector<std::vector<std::string>>{};
}

std::vector<std::string> BaseAssay::validation_result_header() const
{
    auto const* table = d->find_table(d->urns.validation_result);
    return table ? table->column_names : std::vector<std::string>{};
}

void BaseAssay::set_validation_result(std::vector<std::string> header, std::vector<std::vector<std::string>> rows)
{
    auto& table = d->table(d->urns.validation_result);
    table.column_names = std::move(header);
    table::set_table_data(table, rows);
    touch_and_store();
    Q_EMIT validation_result_changed();
}

std::vector<osr::foundation::math::Point2D> BaseAssay::fitting_result(well_data::LabelType type) const
{
    auto const* table = d->find_table(d->urns.fitting_result(type));
    return table ? table::table_to_points(*table) : std::vector<osr::foundation::math::Point2D>{};
}

// As in set_result, a type without a URN is ignored. The columns "x" and "y" are passed for the
// case that the table has to be created.
void BaseAssay::set_fitting_result(well_data::LabelType type, std::vector<osr::foundation::math::Point2D> const& points)
{
    auto const& urn = d->urns.fitting_result(type);
    if (urn.empty())
        return;
    read_whole();
    auto& table = find_or_add_table(common_data().tables, urn, {"x", "y"});
    table::set_table_data(table, points);
    touch_and_store();
    Q_EMIT fitting_result_changed(type);
}

// Does the conversion work ahead of time; set_prepared_views hands the outcome to the assay that
// will show it. Types without a result table are left out, and the plot series stays unset for an
// assay that is not kinetic.
PreparedViews BaseAssay::prepare_views() const
{
    PreparedViews views;
    for (auto const type : label_types)
        if (!d->urns.result(type).empty())
            views.results.emplace(type, result(type));
    if (is_kinetic())
        views.kinetic_plot_series = kinetic_plot_series();
    return views;
}

// Replaces what was prepared before, including parts not yet taken. With null, result() reads the
// stored tables again.
void BaseAssay::set_prepared_views(std::unique_ptr<PreparedViews> views)
{
    d->prepared = std::move(views);
}

std::optional<KineticPlotSeries> BaseAssay::take_prepared_kinetic_plot_series() const
{
    if (!d->prepared)
        return std::nullopt;
    // The exchange puts nullopt in place of the series. A plain move would leave the optional
    // engaged with a moved-from value, and a second call would return that instead of nothing.
    return std::exchange(d->prepared->kinetic_plot_series, std::nullopt);
}

void BaseAssay::drop_prepared_views() const
{
    d->prepared.reset();
}

osr::foundation::data::module::v4::Table const* BaseAssay::find_table(std::string_view urn) const
{
    return d->find_table(urn);
}

// Neither stores nor signals; the caller does both after writing, as set_result shows.
void BaseAssay::write_table(std::string const& urn, std::vector<std::string> const& header, ResultRows const& rows)
{
    auto& table = d->table(urn);
    table.column_names = header;
    table::set_table_data(table, rows);
}

// True means that the source has the table, not that the contents differ, so a copy of equal data
// is still signalled by apply_evaluation_outputs.
bool BaseAssay::copy_evaluation_table(BaseAssay const& source, std::string const& urn)
{
    auto const* from = source.d->find_table(urn);
    if (from == nullptr)
        return false;
    auto& to = d->table(urn);
    // When source is this same assay, both names refer to one table and there is nothing to copy.
    if (&to != from) {
        to.column_names = from->column_names;
        to.rows = from->rows;
    }
    return true;
}

// Empties header and rows but keeps the table itself. A table that is absent or already empty
// returns false, so no change is signalled for it.
bool BaseAssay::clear_evaluation_table(std::string const& urn)
{
    auto* table = d->find_table(urn);
    if (table == nullptr || (table->column_names.empty() && table->rows.empty()))
        return false;
    table->column_names.clear();
    table->rows.clear();
    return true;
}

// The order matters: clearing happens only when the source has no such table. If an earlier
// evaluation gave curve points and the new one gave no table for them, the old points are removed
// and not left beside the new results.
bool BaseAssay::take_evaluation_table(BaseAssay const& source, std::string const& urn)
{
    return copy_evaluation_table(source, urn) || clear_evaluation_table(urn);
}

bool BaseAssay::is_evaluation_output(std::string const& urn) const
{
    auto const& urns = d->urns;
    return urn == urns.validation_result || urn == urns.plate_well_raw || urn == urns.plate_well_processed
           || std::ranges::find(urns.results, urn) != urns.results.end()
           || std::ranges::find(urns.fitting_results, urn) != urns.fitting_results.end();
}

void BaseAssay::drop_evaluation_outputs()
{
    read_whole();
    auto& tables = common_data().tables;
    if (!tables)
        return;
    // Types without a table have an empty URN, which could also stand in the lists
    // is_evaluation_output searches. The test for an empty URN keeps a table without a URN from
    // being erased by such a match.
    std::erase_if(*tables, [this](auto const& table) { return !table.urn.empty() && is_evaluation_output(table.urn); });
}

void BaseAssay::apply_evaluation_outputs(BaseAssay const& source)
{
    // Goes first, because result() prefers prepared rows: a slot that reads the result on
    // result_changed would otherwise get rows from before this evaluation.
    drop_prepared_views();
    for (auto const type : label_types)
        if (take_evaluation_table(source, d->urns.result(type)))
            Q_EMIT result_changed(type);
    if (take_evaluation_table(source, d->urns.validation_result))
        Q_EMIT validation_result_changed();
    for (auto const type : label_types)
        if (take_evaluation_table(source, d->urns.fitting_result(type)))
            Q_EMIT fitting_result_changed(type);
    fitting_parameters()->set_parameters(source.fitting_parameters()->parameters());
    // The failure travels with the curve and the parameters, so a successful fit also clears the
    // reason stored for an earlier failed one.
    detail::BaseAssayPrivate::take_fit_failure(*this, source);
    apply_type_specific_evaluation_outputs(source);
    touch_and_store();
}

// Does nothing for the base. It is called after the shared outputs are taken and before
// touch_and_store(), so what is taken over here is covered by the same store.
void BaseAssay::apply_type_specific_evaluation_outputs(BaseAssay const& /*source*/) {}

} // namespace data::assay
