// The plate protocol's well-data components: access, adding and removing, and the component rows
// the plate-layout editor grows and prunes.

#include "data/protocol/plate/plate_layout_table.h"
#include "data/protocol/plate/detail/plate_protocol_p.h"
#include "data/protocol/plate/plate_protocol.h"
#include "data/well_data/well_data_table_model.h"
#include "foundation/logging/logger.h"
#include "log/log_categories.h"

#include <boost/uuid/string_generator.hpp>

#include <algorithm>
#include <stdexcept>

namespace data::protocol::plate {

namespace {

using Category = detail::PlateProtocolPrivate::Category;

std::shared_ptr<PlateProtocol::Component> entry(PlateProtocol::Components const& list, std::size_t index)
{
    return index < list.size() ? list[index] : nullptr;
}

// The name must match exactly, case included. Null entries are skipped but still counted, so the
// result is a valid index into the list: with a null entry, then A, then B, looking for B gives 2.
std::optional<int> find_by_name(PlateProtocol::Components const& list, std::string_view name)
{
    auto const found = std::ranges::find_if(list, [name](auto const& component) {
        return component && component->name == name;
    });
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

char const* category_name(Category category)
{
    switch (category) {
    case Category::Known: return "Known";
    case Category::Unknown: return "Unknown";
    case Category::Control: break;
    }
    return "Control";
}

// Must pair categories and keys as locate() does: edits are refused by this key, while the row
// functions test the key locate() returns.
RestrictionKey key_of(Category category)
{
    switch (category) {
    case Category::Known: return RestrictionKey::AssayKnownComponents;
    case Category::Unknown: return RestrictionKey::AssayUnknownComponents;
    case Category::Control: break;
    }
    return RestrictionKey::AssayControlComponents;
}

void log_out_of_range(Category category, PlateProtocol const& protocol)
{
    osr::foundation::logging::detail::logger(log_c_app())
        ->error("{} component index is out of range for protocol {}.", category_name(category), protocol);
}

void log_restricted(Category category, PlateProtocol const& protocol)
{
    osr::foundation::logging::detail::logger(log_c_app())
        ->warn("{} components of protocol {} are restricted and stay as they are.", category_name(category),
               protocol);
}

// What add, remove and notify do alike, for one category.
struct ComponentEdits {
    // For changes made without a model, where no model signal would lead to the protocol's own.
    static void emit_changed(PlateProtocol& protocol, Category category)
    {
        switch (category) {
        case Category::Known: Q_EMIT protocol.known_components_changed(); return;
        case Category::Unknown: Q_EMIT protocol.unknown_components_changed(); return;
        case Category::Control: Q_EMIT protocol.control_components_changed(); return;
        }
    }

    // The component should bring an id not yet in use, because locate() stops at the first match
    // and would not reach a second one.
    static bool add(detail::PlateProtocolPrivate& d, Category category, PlateProtocol::Component const& component)
    {
        if (d.refuses_component_edit(category))
            return false;
        // The models must exist before the reset below, since their signals are what tells
        // listeners of the new entry; nothing is emitted here directly.
        d.ensure_component_models();
        d.list(category).push_back(std::make_shared<PlateProtocol::Component>(component));
        d.reset_component_models();
        d.touch_and_store();
        return true;
    }

    static bool remove(PlateProtocol& protocol, detail::PlateProtocolPrivate& d, Category category, std::size_t index)
    {
        auto& components = d.list(category);
        // The range is tested before the restriction, so a wrong index is logged as such even for
        // a restricted list.
        if (index >= components.size()) {
            log_out_of_range(category, protocol);
            return false;
        }
        if (d.refuses_component_edit(category))
            return false;
        // The models announce the change, so that the layout drops the component's wells.
        d.ensure_component_models();
        components.erase(components.begin() + static_cast<std::ptrdiff_t>(index));
        // Resets all three models, not just the one whose list changed.
        d.reset_component_models();
        d.touch_and_store();
        return true;
    }

    // The caller has already changed the entry, so a restriction withholds only the signal and the
    // store and does not undo the change.
    static void notify(PlateProtocol& protocol, detail::PlateProtocolPrivate const& d, Category category,
                       std::size_t index)
    {
        if (index >= d.list(category).size()) {
            log_out_of_range(category, protocol);
            return;
        }
        if (d.refuses_component_edit(category))
            return;
        emit_changed(protocol, category);
        d.touch_and_store();
    }
};

} // namespace

namespace detail {

// Meant for attempted edits, as each refusal writes a warning. Mere queries call restricted() and
// stay silent.
bool PlateProtocolPrivate::refuses_component_edit(Category category) const
{
    if (!restricted(key_of(category)))
        return false;
    log_restricted(category, *owner);
    return true;
}

// Keeps wells on the same component row after rows first to last, both included, have gone from
// its table. With first 2 and last 3, a well on row 5 moves to row 3, one on row 1 stays, and
// wells on rows 2 and 3 lose their row. It writes to the layout without any signal or store
// request; those come with the component change that follows.
void PlateProtocolPrivate::renumber_layout_after_removal(boost::uuids::uuid const& component, int first,
                                                         int last) const
{
    if (first > last)
        return;
    auto& layout = owner->mutable_plate_layout();
    auto const columns = layout_columns(layout);
    // A layout without the id and row columns assigns no wells, so there is nothing to renumber.
    if (!columns)
        return;
    for (auto& well : layout.rows) {
        auto const* id = cell_of<boost::uuids::uuid>(well, columns->id);
        auto const* row = cell_of<std::int32_t>(well, columns->row);
        // Empty wells, wells of other components and rows above the gap keep their values. A well
        // already at -1 is passed over here too, as long as first is not negative.
        if (!id || *id != component || !row || *row < first)
            continue;
        if (*row <= last) {
            // A live layout model empties such a well itself, on the component change that
            // follows, and announces it; the row it is given here is one no component has.
            if (layout_model) {
                // The old number cannot stay: with rows 2 and 3 removed, the former row 4 is now
                // row 2, and the well would silently take its label. assigned_labels() skips
                // negative rows, so the well has no label until it is emptied.
                well[columns->row] = std::int32_t{-1};
            } else {
                // Without a layout model nobody would empty the well later, so both cells are
                // cleared at once.
                well[columns->id].reset();
                well[columns->row].reset();
            }
        } else {
            // The range is inclusive, hence the + 1: removing rows 2 to 3 shifts by 2.
            well[columns->row] = static_cast<std::int32_t>(*row - (last - first + 1));
        }
    }
}

} // namespace detail

std::shared_ptr<PlateProtocol::Component> PlateProtocol::known_component(std::size_t index) const
{
    return entry(known_components(), index);
}

std::shared_ptr<PlateProtocol::Component> PlateProtocol::unknown_component(std::size_t index) const
{
    return entry(unknown_components(), index);
}

std::shared_ptr<PlateProtocol::Component> PlateProtocol::control_component(std::size_t index) const
{
    return entry(control_components(), index);
}

// The caller shares ownership of the result, so the component outlives its removal from the list,
// though edits to it then no longer reach the protocol.
std::shared_ptr<PlateProtocol::Component> PlateProtocol::find_component_by_uuid(boost::uuids::uuid const& id) const
{
    auto const location = d->locate(id);
    if (!location)
        return nullptr;
    switch (location->category) {
    case Category::Known: return known_component(location->index);
    case Category::Unknown: return unknown_component(location->index);
    case Category::Control: break;
    }
    return control_component(location->index);
}

std::optional<int> PlateProtocol::find_known_component(std::string_view name) const
{
    return find_by_name(known_components(), name);
}

std::optional<int> PlateProtocol::find_unknown_component(std::string_view name) const
{
    return find_by_name(unknown_components(), name);
}

std::optional<int> PlateProtocol::find_control_component(std::string_view name) const
{
    return find_by_name(control_components(), name);
}

bool PlateProtocol::add_known_component(Component const& component)
{
    return ComponentEdits::add(*d, Category::Known, component);
}

bool PlateProtocol::add_unknown_component(Component const& component)
{
    return ComponentEdits::add(*d, Category::Unknown, component);
}

bool PlateProtocol::add_control_component(Component const& component)
{
    return ComponentEdits::add(*d, Category::Control, component);
}

bool PlateProtocol::remove_known_component(std::size_t index)
{
    return ComponentEdits::remove(*this, *d, Category::Known, index);
}

bool PlateProtocol::remove_unknown_component(std::size_t index)
{
    return ComponentEdits::remove(*this, *d, Category::Unknown, index);
}

bool PlateProtocol::remove_control_component(std::size_t index)
{
    return ComponentEdits::remove(*this, *d, Category::Control, index);
}

void PlateProtocol::notify_known_component_changed(std::size_t index)
{
    ComponentEdits::notify(*this, *d, Category::Known, index);
}

void PlateProtocol::notify_unknown_component_changed(std::size_t index)
{
    ComponentEdits::notify(*this, *d, Category::Unknown, index);
}

void PlateProtocol::notify_control_component_changed(std::size_t index)
{
    ComponentEdits::notify(*this, *d, Category::Control, index);
}

// Gives 0 both for an unknown id and for an empty table; ensure_component_rows() tells the two
// apart with -1.
int PlateProtocol::component_table_row_count(boost::uuids::uuid const& id) const
{
    auto const component = find_component_by_uuid(id);
    return component ? static_cast<int>(component->table.rows.size()) : 0;
}

int PlateProtocol::component_table_row_count(QString const& component_uuid) const
{
    if (component_uuid.isEmpty())
        return 0;
    try {
        // The generator throws a std::runtime_error on malformed text. It is caught here because
        // this overload can be called from QML, where an exception must not pass through Qt.
        return component_table_row_count(boost::uuids::string_generator()(component_uuid.toStdString()));
    } catch (std::runtime_error const&) {
        return 0;
    }
}

bool PlateProtocol::can_create_component_rows(boost::uuids::uuid const& id) const
{
    auto const location = d->locate(id);
    // An unknown id gives false, and nothing is logged, so the editor can ask as often as it
    // likes.
    return location && !d->restricted(location->key);
}

int PlateProtocol::ensure_component_rows(boost::uuids::uuid const& id, int count)
{
    // The table models are reached through the component models, so these have to exist before the
    // lookup.
    d->ensure_component_models();
    auto const location = d->locate(id);
    auto* table = location ? d->model(location->category)->table_model_at(static_cast<int>(location->index)) : nullptr;
    if (!table)
        return -1;
    // A restricted list is not an error here: the growing is skipped and the present count
    // returned. With 8 rows and a count of 12 the answer is then 8, so a caller must compare it
    // with what it asked for.
    if (!d->restricted(location->key))
        table->ensure_rows(count);
    return table->rowCount();
}

bool PlateProtocol::remove_component_rows(boost::uuids::uuid const& id, std::vector<int> rows)
{
    d->ensure_component_models();
    auto const location = d->locate(id);
    auto* table = location ? d->model(location->category)->table_model_at(static_cast<int>(location->index)) : nullptr;
    // The order matters: a table implies a location, so the location is read only after the null
    // test. The refusal is logged, unlike in ensure_component_rows().
    if (!table || d->refuses_component_edit(location->category))
        return false;
    // The wells are not touched here. The models report the removed rows, and
    // renumber_layout_after_removal() runs on that signal.
    table->remove_rows(std::move(rows));
    return true;
}

bool PlateProtocol::is_component_row_prunable(boost::uuids::uuid const& id, int row) const
{
    d->ensure_component_models();
    auto const location = d->locate(id);
    // A control row is never offered for pruning, even when it holds default values, and neither
    // is a row of an unknown component.
    if (!location || location->category == Category::Control)
        return false;
    auto const* table = d->model(location->category)->table_model_at(static_cast<int>(location->index));
    return table && table->is_default_row(row);
}

} // namespace data::protocol::plate
