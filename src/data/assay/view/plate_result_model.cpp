/*
 * Presents one plate assay's results as a flat list of wells, together with the heat map's scale
 * and the selected result column and time point. Labels are rebuilt from the assay, while readings
 * are loaded one result column at a time, raw and processed together. The automatic ranges follow
 * whichever of the two is shown, so they are recomputed when the column or that choice changes.
 * Scale settings are stored in the assay, and the model announces a change after writing it. The
 * assay's signals lead back into the same rebuilding steps.
 */
#include "data/assay/view/plate_result_model.h"

#include "data/assay/view/detail/plate_csv.h"
#include "data/assay/view/heatmap_gradients.h"
#include "data/assay/view/heatmap_range.h"
#include "data/assay/view/heatmap_time_points.h"
#include "data/assay/plate_assay.h"
#include "data/format/number_to_string.h"
#include "data/protocol/plate/plate_protocol.h"
#include "foundation/math/non_finite.h"

#include <boost/uuid/nil_generator.hpp>

#include <algorithm>
#include <cmath>

namespace data::assay::view {

namespace detail {

namespace {

using osr::foundation::math::nan;
// Reported for a well without a label and for controls other than subtraction and B0.
constexpr int unassigned_type = 4;

// "1.23k", "∞", and nothing for a well without a value.
format::NumberDisplaySpec heatmap_spec()
{
    format::NumberDisplaySpec spec;
    spec.format = 's';
    spec.precision = 3;
    spec.infinity_mode = 2;
    return spec;
}

QString coordinate(std::size_t index, int columns)
{
    // A negative column count becomes 0 instead of wrapping to a huge unsigned number.
    return QString::fromStdString(well_coordinate(index, static_cast<std::size_t>(std::max(columns, 0))));
}

// A label that is neither a control nor a known one counts as a sample.
int label_type(well_data::Label const& label)
{
    if (auto const* control = std::get_if<well_data::ControlLabel>(&label)) {
        switch (control->control_type) {
        case well_data::ControlLabelType::Subtraction: return static_cast<int>(well_data::LabelType::Blanks);
        case well_data::ControlLabelType::B0: return static_cast<int>(well_data::LabelType::B0);
        default: return unassigned_type;
        }
    }
    if (std::holds_alternative<well_data::KnownLabel>(label))
        return static_cast<int>(well_data::LabelType::Standards);
    return static_cast<int>(well_data::LabelType::Samples);
}

} // namespace

// What a row shows of its well besides the readings. NaN in `concentration` or `dilution_factor`
// means that the well's label has no such figure.
struct WellInfo {
    QString coordinate;
    bool assigned = false;
    QString name;
    QString short_name;
    int label_type = unassigned_type;
    QString color;
    double concentration = nan;
    double dilution_factor = nan;
    bool excluded = false;

    // Resets everything but the coordinate, which also becomes the name; the short name is left
    // empty. The coordinate must therefore be set before this call, and the exclusion flag after
    // it.
    void unassign()
    {
        *this = WellInfo{coordinate, false, coordinate};
    }
};

// The model's state and the steps that rebuild it. `rebuild_wells` sets `well_count`, to which
// `load_column` then fits the readings, so a full reload runs them in that order.
struct PlateResultModelPrivate {
    using ScaleMode = PlateAssay::ScaleMode;

    PlateResultModel* model;
    std::shared_ptr<PlateAssay> assay;
    std::vector<WellInfo> wells;
    std::vector<std::string> measurement_names;
    // These defaults give the model a grid of 8 by 12 empty wells before it has an assay.
    int well_count = 96;
    int plate_rows = 8;
    int plate_columns = 12;
    int current_measurement = 0;
    std::vector<double> raw_values = std::vector<double>(96, nan);
    std::vector<double> processed_values = std::vector<double>(96, nan);
    // Both ranges are kept up to date, so a change of scale mode needs no new pass over the
    // readings.
    HeatmapRange linear_auto_range;
    HeatmapRange logarithmic_auto_range;
    bool raw = false;
    std::vector<HeatmapTimePoint> time_points;
    int current_kinetic_index = 0;
    // While set, a reload moves the selection to the last time point and shows its newest column.
    bool follow_latest = true;

    explicit PlateResultModelPrivate(PlateResultModel* owner)
        : model(owner)
        , wells(96)
    {
        for (std::size_t i = 0; i < wells.size(); ++i) {
            wells[i].coordinate = coordinate(i, plate_columns);
            wells[i].unassign();
        }
    }

    [[nodiscard]] std::vector<double> const& shown_values() const { return raw ? raw_values : processed_values; }

    // Refreshes the labels and exclusions and leaves the readings alone. A change of `well_count`
    // here changes the row count, so the caller has to wrap it in a model reset.
    void rebuild_wells()
    {
        if (!assay)
            return;
        auto const protocol = assay->plate_protocol();
        well_count = std::max(protocol->plate_layout_well_count(), 0);
        wells.resize(static_cast<std::size_t>(well_count));
        auto const columns = protocol->plate_layout_column_count();
        auto const& labels = assay->assigned_labels();
        auto const excluded = assay->excluded_wells(wells.size());
        for (std::size_t i = 0; i < wells.size(); ++i) {
            auto& well = wells[i];
            // The order matters: `unassign` copies the coordinate into the name and clears the
            // exclusion flag. Wells past the end of the labels, or with an empty entry, stay
            // unassigned.
            well.coordinate = coordinate(i, columns);
            well.unassign();
            well.excluded = excluded[i];
            if (i < labels.size() && labels[i])
                assign(well, *labels[i], *protocol);
        }
    }

    // The label is a copy, so applying the effective name cannot touch the assay's own. The well
    // must have been unassigned before, since fields this label does not supply keep the values
    // they had.
    void assign(WellInfo& well, well_data::Label label, protocol::plate::PlateProtocol const& protocol) const
    {
        assay->apply_effective_name(label);
        well.assigned = true;
        well.label_type = detail::label_type(label);
        std::visit(
            [&](auto const& l) {
                well.name = QString::fromStdString(l.name);
                well.short_name = QString::fromStdString(l.short_name);
                // A label without a component id is looked up by the nil id. When no component is
                // found, the colour stays empty.
                if (auto const component = protocol.find_component_by_uuid(l.component_id.value_or(boost::uuids::nil_uuid())))
                    well.color = QString::fromStdString(component->color_hex);
            },
            label);
        if (auto const* known = std::get_if<well_data::KnownLabel>(&label))
            well.concentration = static_cast<double>(known->concentration);
        if (auto const* unknown = std::get_if<well_data::UnknownLabel>(&label))
            well.dilution_factor = static_cast<double>(unknown->dilution);
    }

    // Needs an assay. The names come first because their number decides whether columns are left
    // over for an extra time point, and the time points come before the column because the
    // selection picks from them.
    void reload()
    {
        measurement_names = assay->plate_well_result_headers();
        time_points = heatmap_time_points(*assay, measurement_names.size());
        load_column(column_for_time_point());
    }

    // The column the time point selection shows; the current measurement, kept in range, without
    // time points.
    int column_for_time_point()
    {
        if (time_points.empty()) {
            current_kinetic_index = 0;
            auto const names = static_cast<int>(measurement_names.size());
            // With 3 names, a current measurement of 5 becomes 2; without names, or with a
            // negative measurement, it is 0.
            return names == 0 || current_measurement < 0 ? 0 : std::min(current_measurement, names - 1);
        }
        auto const last = static_cast<int>(time_points.size()) - 1;
        // Without following, the index is kept where possible: 7 among 5 time points becomes 4.
        current_kinetic_index = follow_latest ? last : std::clamp(current_kinetic_index, 0, last);
        // The newest column goes with following. The last time point selected without following
        // shows its first column.
        return column_of(current_kinetic_index, follow_latest && current_kinetic_index == last);
    }

    [[nodiscard]] int column_of(int index, bool newest) const
    {
        return static_cast<int>(heatmap_time_point_column(time_points[static_cast<std::size_t>(index)], newest));
    }

    // Makes `column` the current measurement and loads its readings, without telling views; the
    // callers send the signals.
    void load_column(int column)
    {
        current_measurement = column;
        if (assay) {
            auto const c = static_cast<std::size_t>(std::max(column, 0));
            raw_values = assay->plate_raw_well_values(c);
            processed_values = assay->plate_processed_well_values(c);
            // A short column is padded with NaN and a long one cut, so that entry i belongs to
            // well i and there is one per well.
            raw_values.resize(static_cast<std::size_t>(well_count), nan);
            processed_values.resize(static_cast<std::size_t>(well_count), nan);
        } else {
            // Without an assay the lists stay empty, and `data` reads a missing entry as NaN.
            raw_values.clear();
            processed_values.clear();
        }
        // Comes last because the ranges are computed from the readings just loaded.
        update_auto_ranges();
    }

    void update_auto_ranges()
    {
        linear_auto_range = heatmap_auto_range(shown_values(), ScaleMode::Linear);
        logarithmic_auto_range = heatmap_auto_range(shown_values(), ScaleMode::Logarithmic);
    }

    // Used when the assay is taken away. The number of wells and their coordinates stay, so views
    // keep an empty grid, and with NaN readings both automatic ranges become {0, 0}.
    void unassign_all()
    {
        for (auto& well : wells)
            well.unassign();
        measurement_names.clear();
        time_points.clear();
        current_measurement = 0;
        current_kinetic_index = 0;
        raw_values.assign(static_cast<std::size_t>(well_count), nan);
        processed_values.assign(static_cast<std::size_t>(well_count), nan);
        update_auto_ranges();
    }

    [[nodiscard]] ScaleMode scale_mode() const { return assay ? assay->heatmap_scale_mode() : ScaleMode::Linear; }

    // Combines the automatic range of the current mode with the overrides. Readings 0, 2 and 50 on
    // a logarithmic scale give 2 to 50; a maximum override of 100 makes that 2 to 100, while a
    // minimum override of -1 is passed over.
    [[nodiscard]] HeatmapRange effective_range() const
    {
        if (!assay)
            return linear_auto_range;
        auto const mode = scale_mode();
        auto const automatic = mode == ScaleMode::Logarithmic ? logarithmic_auto_range : linear_auto_range;
        return heatmap_effective_range(automatic, assay->heatmap_min_override(), assay->heatmap_max_override(), mode);
    }

    [[nodiscard]] double normalized(double value) const
    {
        if (!assay)
            return heatmap_normalized(value, linear_auto_range, ScaleMode::Linear);
        return heatmap_normalized(value, effective_range(), scale_mode());
    }

    [[nodiscard]] QColor heatmap_color(double value) const
    {
        // Checked before normalizing, which would place NaN at 0.5 and paint an empty well in the
        // gradient's middle colour.
        if (std::isnan(value))
            return Qt::transparent;
        return sample_heatmap_gradient(model->gradient_type(), normalized(value));
    }

    void all_rows_changed(QList<int> const& roles = {})
    {
        // Without wells, index(-1) would be invalid. An empty role list tells views that every
        // role may have changed.
        if (well_count > 0)
            Q_EMIT model->dataChanged(model->index(0), model->index(well_count - 1), roles);
    }

    // Another column of readings: what each well shows changes, its names and labels do not, so
    // a view scrubbing through the time points updates the values only.
    void values_changed()
    {
        all_rows_changed({PlateResultModel::RawValueRole, PlateResultModel::ProcessedValueRole,
                          PlateResultModel::RawDisplayValueRole, PlateResultModel::ProcessedDisplayValueRole,
                          PlateResultModel::ValueRole, PlateResultModel::DisplayValueRole,
                          PlateResultModel::NormalizedValueRole, PlateResultModel::HasValueRole,
                          PlateResultModel::HeatmapColorRole});
    }

    // NaN removes the stored end; an equal value changes nothing.
    void set_override(double value, std::optional<double> (PlateAssay::*stored)() const,
                      void (PlateAssay::*store)(double), void (PlateAssay::*reset)())
    {
        // The member pointers let the minimum and the maximum share this code. Without an assay
        // there is nowhere to store an end, so the call does nothing.
        if (!assay)
            return;
        auto const current = (assay.get()->*stored)();
        // NaN needs its own branch because it compares unequal even to itself, so the equality
        // test below would not recognize it.
        if (std::isnan(value)) {
            if (!current)
                return;
            (assay.get()->*reset)();
        } else {
            if (current && *current == value)
                return;
            (assay.get()->*store)(value);
        }
        after_override_change();
    }

    // Also serves a change of scale mode. The readings stay the same; just their positions and
    // colours on the scale move.
    void after_override_change()
    {
        all_rows_changed({PlateResultModel::NormalizedValueRole, PlateResultModel::HeatmapColorRole});
        Q_EMIT model->heatmap_config_changed();
        Q_EMIT model->current_measurement_changed();
    }
};

} // namespace detail

using detail::PlateResultModelPrivate;

// A null assay equals the initial one, so `set_assay` returns early and the model keeps its 96
// empty wells.
PlateResultModel::PlateResultModel(std::shared_ptr<PlateAssay> assay, QObject* parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<PlateResultModelPrivate>(this))
{
    set_assay(std::move(assay));
}

PlateResultModel::~PlateResultModel() = default;

// Switches to another assay, or to none. The old connections go first, then the layout is
// compared, the wells and readings are loaded, and the remaining signals are sent once the new
// data is in place.
void PlateResultModel::set_assay(std::shared_ptr<PlateAssay> assay)
{
    // Passing the same assay reloads it without connecting again, which would make each of its
    // signals arrive twice.
    if (assay == d->assay) {
        refresh();
        return;
    }
    // Removes all connections from the old assay to this model, including the lambda, whose
    // context object is the model.
    if (d->assay)
        d->assay->disconnect(this);
    // Read before the swap, because these getters ask the current assay.
    auto const old_rows = plate_rows();
    auto const old_columns = plate_columns();
    auto const old_kinetic = is_kinetic();
    auto const old_count = d->well_count;

    d->assay = std::move(assay);
    auto new_count = old_count;
    if (d->assay) {
        // A kinetic assay opens at its latest time point, whatever was selected before. For other
        // assays the flag is left alone.
        if (d->assay->is_kinetic())
            d->follow_latest = true;
        connect(d->assay.get(), &BaseAssay::evaluable_data_changed, this, &PlateResultModel::refresh);
        connect(d->assay.get(), &BaseAssay::kinetic_result_changed, this, &PlateResultModel::refresh);
        connect(d->assay.get(), &BaseAssay::evaluation_overrides_changed, this, [this] {
            // Evaluation overrides can change names and exclusions here, so the wells are rebuilt
            // while the loaded readings and the selection stay.
            d->rebuild_wells();
            d->all_rows_changed();
        });
        auto const protocol = d->assay->plate_protocol();
        // Copied so that the getters still report this layout after the assay is taken away.
        d->plate_rows = protocol->plate_layout_row_count();
        d->plate_columns = protocol->plate_layout_column_count();
        new_count = std::max(protocol->plate_layout_well_count(), 0);
    }
    if (plate_rows() != old_rows || plate_columns() != old_columns || is_kinetic() != old_kinetic)
        Q_EMIT layout_changed();

    auto const load = [this] {
        if (d->assay) {
            d->rebuild_wells();
            d->reload();
        } else {
            d->unassign_all();
        }
    };
    // With an unchanged well count, views can keep their rows and merely update them.
    if (new_count == old_count) {
        load();
        d->all_rows_changed();
    } else {
        // `load` changes what `rowCount` returns, for instance from 96 to 384, so it has to run
        // between the begin and end of the reset.
        beginResetModel();
        load();
        endResetModel();
    }
    Q_EMIT data_changed();
    Q_EMIT current_measurement_changed();
    Q_EMIT kinetic_changed();
    Q_EMIT kinetic_selection_changed();
}

// Reloads everything from the current assay and keeps the selection where it still fits. It
// announces changed data but no reset, so the well count must still be the one `set_assay` found.
void PlateResultModel::refresh()
{
    if (!d->assay)
        return;
    d->rebuild_wells();
    d->reload();
    d->all_rows_changed();
    Q_EMIT data_changed();
    Q_EMIT current_measurement_changed();
    Q_EMIT kinetic_changed();
    Q_EMIT kinetic_selection_changed();
}

int PlateResultModel::rowCount(QModelIndex const& parent) const
{
    // Wells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : d->well_count;
}

QVariant PlateResultModel::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= d->well_count)
        return {};
    auto const row = static_cast<std::size_t>(index.row());
    if (row >= d->wells.size())
        return {};
    auto const& well = d->wells[row];
    // A list shorter than the wells, as after loading without an assay, reads as NaN.
    auto const value_at = [row](std::vector<double> const& values) { return row < values.size() ? values[row] : detail::nan; };
    auto const raw_value = value_at(d->raw_values);
    auto const processed_value = value_at(d->processed_values);
    auto const shown = d->raw ? raw_value : processed_value;
    switch (role) {
    case RawValueRole: return raw_value;
    case ProcessedValueRole: return processed_value;
    case RawDisplayValueRole: return format::number_to_string(raw_value, detail::heatmap_spec());
    case ProcessedDisplayValueRole: return format::number_to_string(processed_value, detail::heatmap_spec());
    case ValueRole: return shown;
    case DisplayValueRole: return format::number_to_string(shown, detail::heatmap_spec());
    case NormalizedValueRole: return d->normalized(shown);
    // Judged by the raw reading even while processed values are shown, so a well can have a value
    // although its shown one is NaN.
    case HasValueRole: return !std::isnan(raw_value);
    case WellCoordinateRole: return well.coordinate;
    case AssignedRole: return well.assigned;
    case NameRole: return well.name;
    case ShortNameRole: return well.short_name;
    case LabelTypeRole: return well.label_type;
    case ColorRole: return well.color;
    case ConcentrationRole: return well.concentration;
    case DilutionFactorRole: return well.dilution_factor;
    case HeatmapColorRole: return d->heatmap_color(shown);
    case ExcludedRole: return well.excluded;
    default: return {};
    }
}

QHash<int, QByteArray> PlateResultModel::roleNames() const
{
    // Delegates bind to these names at run time, so renaming one breaks them without a compile
    // error.
    return {
        {RawValueRole, "rawValue"},
        {ProcessedValueRole, "processedValue"},
        {RawDisplayValueRole, "rawDisplayValue"},
        {ProcessedDisplayValueRole, "processedDisplayValue"},
        {ValueRole, "value"},
        {DisplayValueRole, "displayValue"},
        {NormalizedValueRole, "normalizedValue"},
        {HasValueRole, "hasValue"},
        {WellCoordinateRole, "wellCoordinate"},
        {AssignedRole, "assigned"},
        {NameRole, "name"},
        {ShortNameRole, "shortName"},
        {LabelTypeRole, "labelType"},
        {ColorRole, "wellColor"},
        {ConcentrationRole, "concentration"},
        {DilutionFactorRole, "dilutionFactor"},
        {HeatmapColorRole, "heatmapColor"},
        {ExcludedRole, "excluded"},
    };
}

// Asks the protocol while there is an assay; the stored number serves when there is none.
int PlateResultModel::plate_rows() const
{
    return d->assay ? d->assay->plate_protocol()->plate_layout_row_count() : d->plate_rows;
}

int PlateResultModel::plate_columns() const
{
    return d->assay ? d->assay->plate_protocol()->plate_layout_column_count() : d->plate_columns;
}

int PlateResultModel::measurement_count() const
{
    return static_cast<int>(d->measurement_names.size());
}

int PlateResultModel::current_measurement() const
{
    return d->current_measurement;
}

// Leaves the time point selection as it is. In a kinetic run, the next reload therefore returns to
// the column of the selected time point.
void PlateResultModel::set_current_measurement(int measurement)
{
    if (measurement < 0 || measurement >= measurement_count() || measurement == d->current_measurement)
        return;
    d->load_column(measurement);
    d->values_changed();
    Q_EMIT current_measurement_changed();
}

QStringList PlateResultModel::measurement_names() const
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(d->measurement_names.size()));
    for (auto const& name : d->measurement_names)
        names.append(QString::fromStdString(name));
    return names;
}

// The automatic lower end on a linear scale, whatever the scale mode and overrides; 0 when no
// shown value is finite. `effective_min` is the end that colours the wells.
double PlateResultModel::min_value() const
{
    return d->linear_auto_range.lower;
}

double PlateResultModel::max_value() const
{
    return d->linear_auto_range.upper;
}

QString PlateResultModel::gradient_type() const
{
    return d->assay ? QString::fromStdString(d->assay->heatmap_gradient_type()) : QStringLiteral("BlueRed");
}

void PlateResultModel::set_gradient_type(QString const& name)
{
    // An unknown name is ignored, so it never reaches the assay.
    if (!d->assay || name == gradient_type() || !is_heatmap_gradient(name))
        return;
    d->assay->set_heatmap_gradient_type(name.toStdString());
    // The gradient affects just the colour; positions on the scale stay the same.
    d->all_rows_changed({HeatmapColorRole});
    Q_EMIT heatmap_config_changed();
}

QStringList PlateResultModel::gradient_names() const
{
    return heatmap_gradient_names();
}

int PlateResultModel::scale_mode() const
{
    return static_cast<int>(d->scale_mode());
}

void PlateResultModel::set_scale_mode(int mode)
{
    // Numbers other than the two modes are refused before the cast below.
    if (!d->assay || mode == scale_mode() || (mode != Linear && mode != Logarithmic))
        return;
    d->assay->set_heatmap_scale_mode(static_cast<PlateAssay::ScaleMode>(mode));
    d->after_override_change();
}

// NaN stands for a missing override. `set_min_override` reads NaN as removal, so the value can be
// passed back unchanged.
double PlateResultModel::min_override() const
{
    return d->assay ? d->assay->heatmap_min_override().value_or(detail::nan) : detail::nan;
}

void PlateResultModel::set_min_override(double value)
{
    d->set_override(value, &PlateAssay::heatmap_min_override, &PlateAssay::set_heatmap_min_override,
                    &PlateAssay::reset_heatmap_min_override);
}

double PlateResultModel::max_override() const
{
    return d->assay ? d->assay->heatmap_max_override().value_or(detail::nan) : detail::nan;
}

void PlateResultModel::set_max_override(double value)
{
    d->set_override(value, &PlateAssay::heatmap_max_override, &PlateAssay::set_heatmap_max_override,
                    &PlateAssay::reset_heatmap_max_override);
}

bool PlateResultModel::has_min_override() const
{
    return d->assay && d->assay->heatmap_min_override().has_value();
}

bool PlateResultModel::has_max_override() const
{
    return d->assay && d->assay->heatmap_max_override().has_value();
}

// Can exceed `effective_max`: a minimum override of 10 over readings from 1 to 5 gives the ends 10
// and 5.
double PlateResultModel::effective_min() const
{
    return d->effective_range().lower;
}

double PlateResultModel::effective_max() const
{
    return d->effective_range().upper;
}

bool PlateResultModel::raw() const
{
    return d->raw;
}

void PlateResultModel::set_raw(bool raw)
{
    if (raw == d->raw)
        return;
    d->raw = raw;
    // Recomputed before the signals, so that a slot asking for the range gets the one of the
    // values now shown.
    d->update_auto_ranges();
    Q_EMIT raw_changed();
    Q_EMIT current_measurement_changed();
    // The raw and processed roles are left out, since both lists are loaded already and neither
    // changes.
    d->all_rows_changed({ValueRole, DisplayValueRole, NormalizedValueRole, HeatmapColorRole});
}

bool PlateResultModel::is_kinetic() const
{
    return d->assay && d->assay->is_kinetic();
}

int PlateResultModel::kinetic_count() const
{
    return static_cast<int>(d->time_points.size());
}

int PlateResultModel::current_kinetic_index() const
{
    return d->current_kinetic_index;
}

// Selecting the last time point turns following on, and selecting another turns it off. Of 5
// points, index 4 shows its newest column and moves along with new cycles, while index 2 shows its
// first column and stays.
void PlateResultModel::set_current_kinetic_index(int index)
{
    auto const count = kinetic_count();
    if (index < 0 || index >= count)
        return;
    auto const last = index == count - 1;
    // The same index still counts as a change when following differs: choosing the last point
    // again resumes following.
    if (index == d->current_kinetic_index && d->follow_latest == last)
        return;
    d->current_kinetic_index = index;
    d->follow_latest = last;
    d->load_column(d->column_of(index, last));
    d->values_changed();
    Q_EMIT current_measurement_changed();
    Q_EMIT kinetic_selection_changed();
}

bool PlateResultModel::follow_latest() const
{
    return d->follow_latest;
}

// Switching on jumps to the last time point. Switching off keeps the index but shows that point's
// first column.
void PlateResultModel::set_follow_latest(bool follow)
{
    if (follow == d->follow_latest)
        return;
    d->follow_latest = follow;
    d->load_column(d->column_for_time_point());
    d->values_changed();
    Q_EMIT current_measurement_changed();
    Q_EMIT kinetic_selection_changed();
}

QStringList PlateResultModel::kinetic_labels() const
{
    QStringList labels;
    for (auto const& point : d->time_points)
        labels.append(point.label);
    return labels;
}

void PlateResultModel::clearMinOverride()
{
    // NaN is how an override is removed.
    set_min_override(detail::nan);
}

void PlateResultModel::clearMaxOverride()
{
    set_max_override(detail::nan);
}

// Uses the current gradient but not the range: `t` is already a position on the scale.
QColor PlateResultModel::sampleGradient(double t) const
{
    return sample_heatmap_gradient(gradient_type(), t);
}

// Exports the processed values, even while the raw ones are shown.
QString PlateResultModel::to_csv(QString const& decimal_point, QString const& delimiter) const
{
    detail::PlateCsvWells wells{.rows = plate_rows(), .columns = plate_columns()};
    auto const count = std::min(static_cast<std::size_t>(std::max(d->well_count, 0)), d->wells.size());
    for (std::size_t well = 0; well < count; ++well) {
        // Both lists grow together, so a well has the same index in each; a missing reading is
        // passed on as NaN.
        wells.short_names.push_back(d->wells[well].short_name);
        wells.processed_values.push_back(well < d->processed_values.size() ? d->processed_values[well] : detail::nan);
    }
    return detail::plate_csv(wells, {decimal_point, delimiter});
}

} // namespace data::assay::view
