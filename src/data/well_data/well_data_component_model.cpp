/*
 * Shows the protocol's current components as list rows and makes each row's table model and option
 * object on first request. An edit made here first passes the guard, is then written into the
 * shared component, and is announced last, by dataChanged for the views and component_mutated for
 * the owner. The cached objects are found by row number alone, so notify_components_reset has to
 * follow whenever components are added, removed or replaced; otherwise a row could hand out the
 * table of its former component.
 */
#include "data/well_data/well_data_component_model.h"

#include "data/well_data/control_well_data_table_model.h"
#include "data/well_data/known_well_data_table_model.h"
#include "data/well_data/unknown_well_data_table_model.h"
#include "data/well_data/well_data_config_conversions.h"

#include <boost/uuid/uuid_io.hpp>

#include <QColor>
#include <QJSEngine>

#include <algorithm>

namespace data::well_data {

namespace detail {

namespace v1 = osr::foundation::data::module::v1;
using ConfigType = WellDataComponentConfigObject::ConfigType;

class WellDataComponentModelPrivate {
public:
    WellDataComponentModelPrivate(WellDataComponentModel::ComponentsFunction components,
                                  WellDataComponentModel::Category category)
        : components(std::move(components)), category(category)
    {
    }

    // The component of a usable row; null otherwise.
    [[nodiscard]] std::shared_ptr<WellDataComponentModel::Component> component_at(int row) const
    {
        auto const& list = components();
        // A list of three accepts rows 0 to 2. An entry can itself be null, so callers need just
        // one null test for both cases.
        if (row < 0 || static_cast<std::size_t>(row) >= list.size())
            return nullptr;
        // The returned shared pointer keeps the component alive while the caller works on it, even
        // if the list changes meanwhile.
        return list[static_cast<std::size_t>(row)];
    }

    // Grows a cache to one slot per row.
    template<class T>
    void fit(std::vector<std::unique_ptr<T>>& cache) const
    {
        // Growing moves the unique pointers but not the objects they own, so pointers handed out
        // earlier stay valid. The cache is not shrunk here; only a reset empties it.
        if (auto const rows = components().size(); cache.size() < rows)
            cache.resize(rows);
    }

    // The row now holding this component; -1 when it left the list.
    [[nodiscard]] int row_of(WellDataComponentModel::Component const* component) const
    {
        // Compares addresses rather than ids or contents, so a copy of the component does not
        // count as the same one.
        auto const& list = components();
        auto const found = std::ranges::find_if(list, [component](auto const& entry) { return entry.get() == component; });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    [[nodiscard]] bool editable() const { return !edit_guard || edit_guard(); }

    // Called anew on each access, so no reference to the list is kept between calls.
    WellDataComponentModel::ComponentsFunction components;
    WellDataComponentModel::Category category;
    // Kept so that table models made later receive the same guard.
    AbstractWellDataTableModel::EditGuard edit_guard;
    // While the list tells a table model of its own edit, the table's echo is not passed back.
    bool telling_table = false;
    // These objects are also QObject children of the model. The caches are destroyed before the
    // QObject base, and a deleted child leaves its parent, so nothing is deleted twice.
    std::vector<std::unique_ptr<WellDataComponentConfigObject>> config_objects;
    std::vector<std::unique_ptr<AbstractWellDataTableModel>> table_models;
};

namespace {

// Equal when of one kind with the same option; an absent use-as-blank counts as false.
struct SameConfig {
    // Being no template, this overload wins for two standard configurations. With equal units, an
    // absent use-as-blank against false is equal, and against true it is not.
    bool operator()(v1::StandardDataTableConfig const& left, v1::StandardDataTableConfig const& right) const
    {
        return left.unit == right.unit && left.use_as_blank.value_or(false) == right.use_as_blank.value_or(false);
    }
    // Chosen over the two-type template below whenever both sides are of one kind.
    template<class Config>
    bool operator()(Config const& left, Config const& right) const
    {
        return left == right;
    }
    // Reached only for two different kinds, which are never equal.
    template<class Left, class Right>
    bool operator()(Left const&, Right const&) const
    {
        return false;
    }
};

// The component is passed as a weak pointer, so a cached table model does not by itself keep a
// removed component alive.
std::unique_ptr<AbstractWellDataTableModel> make_table_model(WellDataComponentModel::Category category,
                                                             std::weak_ptr<v1::WellDataTableComponent> component,
                                                             WellDataComponentModel* parent)
{
    switch (category) {
    case WellDataComponentModel::Category::Known:
        return std::make_unique<KnownWellDataTableModel>(std::move(component), parent);
    case WellDataComponentModel::Category::Unknown:
        return std::make_unique<UnknownWellDataTableModel>(std::move(component), parent);
    // Control leaves the switch for the final return, which also gives the function a result for a
    // value outside the enumeration.
    case WellDataComponentModel::Category::Control: break;
    }
    return std::make_unique<ControlWellDataTableModel>(std::move(component), parent);
}

// Returns null for a row without configuration, so the cache slot stays empty.
std::unique_ptr<WellDataComponentConfigObject> make_config_object(ConfigType type, WellDataComponentModel* model,
                                                                  int row)
{
    switch (type) {
    case ConfigType::Standard: return std::make_unique<StandardWellDataComponentConfigObject>(model, row);
    case ConfigType::Sample: return std::make_unique<SampleWellDataComponentConfigObject>(model, row);
    case ConfigType::Subtraction: return std::make_unique<SubtractionWellDataComponentConfigObject>(model, row);
    case ConfigType::B0: return std::make_unique<B0WellDataComponentConfigObject>(model, row);
    case ConfigType::None:
    case ConfigType::Unknown: break;
    }
    return nullptr;
}

} // namespace

} // namespace detail

WellDataComponentModel::WellDataComponentModel(ComponentsFunction components, Category category, QObject* parent)
    : QAbstractListModel(parent),
      d(std::make_unique<detail::WellDataComponentModelPrivate>(std::move(components), category))
{
}

WellDataComponentModel::~WellDataComponentModel() = default;

void WellDataComponentModel::set_edit_guard(AbstractWellDataTableModel::EditGuard guard)
{
    d->edit_guard = std::move(guard);
    // Reaches the table models that already exist; empty slots get the guard when table_model_at
    // fills them. Option objects need none, as their writes pass through set_config_at, which asks
    // it.
    for (auto const& table : d->table_models)
        if (table)
            table->set_edit_guard(d->edit_guard);
}

int WellDataComponentModel::rowCount(QModelIndex const& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(d->components().size());
}

QVariant WellDataComponentModel::data(QModelIndex const& index, int role) const
{
    auto const component = index.isValid() ? d->component_at(index.row()) : nullptr;
    if (!component)
        return {};
    // Reading is const, but the option object and table model roles may have to create and cache
    // their object first.
    auto* self = const_cast<WellDataComponentModel*>(this);
    switch (role) {
    case NameRole: return QString::fromStdString(component->name);
    case LabelRole: return QString::fromStdString(component->label);
    case ColorRole: return QColor::fromString(QString::fromStdString(component->color_hex));
    case IdRole: return QString::fromStdString(boost::uuids::to_string(component->id));
    case CategoryRole: return QVariant::fromValue(d->category);
    case ConfigTypeRole: return static_cast<int>(type_of(component->config));
    case ConfigRole: return QVariant::fromValue<QObject*>(self->config_object_at(index.row()));
    case TableRole: return QVariant::fromValue<QObject*>(self->table_model_at(index.row()));
    default: return {};
    }
}

bool WellDataComponentModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    auto const component = index.isValid() ? d->component_at(index.row()) : nullptr;
    if (!component)
        return false;
    // The switch only picks the field and converts the value, so the comparison, guard and write
    // below exist once for all three roles.
    std::string Component::*field = nullptr;
    std::string text;
    switch (role) {
    case NameRole: field = &Component::name, text = value.toString().toStdString(); break;
    case LabelRole: field = &Component::label, text = value.toString().toStdString(); break;
    // The name of a QColor has the form "#rrggbb" without alpha, so a half-transparent pure red is
    // stored as "#ff0000".
    case ColorRole: field = &Component::color_hex, text = value.value<QColor>().name().toStdString(); break;
    default: return false;
    }
    // Equality is tested first, so the guard is not asked about an edit that would change nothing.
    if ((*component).*field == text || !d->editable())
        return false;
    (*component).*field = std::move(text);
    // An empty role list tells views that any role may have changed.
    Q_EMIT dataChanged(index, index, {});
    Q_EMIT component_mutated();
    // The row's input table shows the same name, label and colour.
    if (auto const row = static_cast<std::size_t>(index.row()); row < d->table_models.size() && d->table_models[row]) {
        // The table's signal runs the handler connected in table_model_at before this emit
        // returns. The raised flag makes that handler stop, so one edit gives one dataChanged from
        // this list.
        d->telling_table = true;
        Q_EMIT d->table_models[row]->component_data_changed();
        d->telling_table = false;
    }
    return true;
}

QHash<int, QByteArray> WellDataComponentModel::roleNames() const
{
    return {{NameRole, "name"},
            {LabelRole, "label"},
            {ColorRole, "color"},
            {IdRole, "component_id"},
            {CategoryRole, "category"},
            {ConfigTypeRole, "config_type"}};
}

WellDataComponentModel::Category WellDataComponentModel::category() const
{
    return d->category;
}

AbstractWellDataTableModel* WellDataComponentModel::table_model_at(int row)
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    d->fit(d->table_models);
    auto const component = d->component_at(row);
    if (!component)
        return nullptr;
    // Taken after fit, because growing the vector moves its slots and would leave an earlier
    // reference dangling.
    auto& slot = d->table_models[static_cast<std::size_t>(row)];
    if (!slot) {
        slot = detail::make_table_model(d->category, component, this);
        slot->set_edit_guard(d->edit_guard);
        // QML receives this pointer from an invokable method; C++ ownership keeps its garbage
        // collector from deleting an object the cache owns.
        QJSEngine::setObjectOwnership(slot.get(), QJSEngine::CppOwnership);
        connect(slot.get(), &AbstractWellDataTableModel::component_mutated, this,
                &WellDataComponentModel::component_mutated);
        // A name, label or colour edited in the input table is this list's row data too.
        connect(slot.get(), &AbstractWellDataTableModel::component_data_changed, this,
                [this, shown = component.get()] {
                    if (d->telling_table)
                        return;
                    // The row is looked up at the time of the edit instead of being captured, and
                    // a component that has left the list announces nothing. The captured pointer
                    // is only compared, never followed.
                    if (auto const at = d->row_of(shown); at >= 0)
                        Q_EMIT dataChanged(index(at), index(at), {NameRole, LabelRole, ColorRole});
                });
        // The id is captured by value, so the signal can name the component without reaching it.
        // Removing table rows 2 to 4 passes on first 2 and last 4.
        connect(slot.get(), &QAbstractItemModel::rowsRemoved, this,
                [this, id = component->id](QModelIndex const&, int first, int last) {
                    Q_EMIT component_rows_removed(id, first, last);
                });
    }
    return slot.get();
}

WellDataComponentConfigObject* WellDataComponentModel::config_object_at(int row)
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    d->fit(d->config_objects);
    auto const component = d->component_at(row);
    if (!component)
        return nullptr;
    auto& slot = d->config_objects[static_cast<std::size_t>(row)];
    auto const type = type_of(component->config);
    // Reused only while the kind still matches. When a row turns from subtraction to B0, the old
    // object is destroyed by the assignment below, so callers should ask again rather than keep
    // the pointer.
    if (slot && slot->type() == type)
        return slot.get();
    slot = detail::make_config_object(type, this, row);
    if (slot)
        QJSEngine::setObjectOwnership(slot.get(), QJSEngine::CppOwnership);
    return slot.get();
}

int WellDataComponentModel::row_for_uuid(QString const& uuid) const
{
    if (uuid.isEmpty())
        return -1;
    auto const text = uuid.toStdString();
    auto const& list = d->components();
    for (std::size_t row = 0; row < list.size(); ++row)
        if (list[row] && boost::uuids::to_string(list[row]->id) == text)
            return static_cast<int>(row);
    // The uuid lookups pass this -1 straight on, and the row checks there turn it into null.
    return -1;
}

std::optional<WellDataComponentModel::Config> WellDataComponentModel::config_at(int row) const
{
    auto const component = d->component_at(row);
    return component ? component->config : std::nullopt;
}

bool WellDataComponentModel::set_config_at(int row, std::optional<Config> const& config)
{
    auto const component = d->component_at(row);
    if (!component)
        return false;
    // The visit chooses the SameConfig overload from both stored kinds; two equal configurations
    // end here, before the guard is asked.
    if (component->config && config &&
        std::visit(detail::SameConfig{}, component->config->as_variant(), config->as_variant()))
        return false;
    if (!d->editable())
        return false;
    // Stored before the signals, so a listener that reads the row at once sees the new
    // configuration.
    component->config = config;
    Q_EMIT dataChanged(index(row), index(row), {});
    Q_EMIT component_mutated();
    return true;
}

AbstractWellDataTableModel* WellDataComponentModel::table_model_for_uuid(QString const& uuid)
{
    return table_model_at(row_for_uuid(uuid));
}

WellDataComponentConfigObject* WellDataComponentModel::config_object_for_uuid(QString const& uuid)
{
    return config_object_at(row_for_uuid(uuid));
}

void WellDataComponentModel::notify_components_reset()
{
    // The cached objects are destroyed inside the reset, so views that read again after it get new
    // ones built from the current list. Every pointer handed out before is invalid from here on.
    // The guard is not asked, since the list has already changed.
    beginResetModel();
    d->config_objects.clear();
    d->table_models.clear();
    endResetModel();
    Q_EMIT component_mutated();
}

} // namespace data::well_data
