#pragma once

// The list model of one category of a plate protocol's well-data components (known, unknown or
// control). It owns no component: every access reads the protocol's current list through the
// components function. Per row it hands out, made on first use and kept until the next reset, the
// component's input table model and the option object of its configuration kind.

#include "data/well_data/well_data_component_config_object.h"
#include "data/well_data/well_data_table_model.h"
#include "foundation/data/module/v1/well_data_table_component.h"

#include <QAbstractListModel>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data::well_data {

namespace detail {
class WellDataComponentModelPrivate;
}

class WellDataComponentModel : public QAbstractListModel {
    Q_OBJECT

public:
    using Component = osr::foundation::data::module::v1::WellDataTableComponent;
    using Components = std::vector<std::shared_ptr<Component>>;
    using ComponentsFunction = std::function<Components const&()>;
    using Config = osr::foundation::data::module::v1::WellDataTableConfig;

    enum class Category { Known = 0, Unknown = 1, Control = 2 };
    Q_ENUM(Category)

    enum Role {
        NameRole = Qt::DisplayRole,
        LabelRole = Qt::UserRole + 1,
        ColorRole,
        IdRole,
        CategoryRole,
        ConfigTypeRole,
        ConfigRole, // the option object (no role name: QML asks config_object_for_uuid)
        TableRole,  // the input table model (no role name: QML asks table_model_for_uuid)
    };
    Q_ENUM(Role)

    // `components` must be callable for the model's whole life.
    WellDataComponentModel(ComponentsFunction components, Category category, QObject* parent = nullptr);
    ~WellDataComponentModel() override;

    // Asked before every change made through this model, its option objects and its table
    // models; a refused change alters and announces nothing. Without a guard every change is taken.
    void set_edit_guard(AbstractWellDataTableModel::EditGuard guard);

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    // Name, label and colour (stored as "#rrggbb"); false when unchanged or for another role.
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] Category category() const;
    // Null for a row without a component.
    [[nodiscard]] AbstractWellDataTableModel* table_model_at(int row);
    // Null for a row without a component or without configuration.
    [[nodiscard]] WellDataComponentConfigObject* config_object_at(int row);
    // The row of the component whose id is exactly this lower-case hyphenated text; -1 when none.
    [[nodiscard]] int row_for_uuid(QString const& uuid) const;
    // A copy of the row's configuration; nothing for a row without a component.
    [[nodiscard]] std::optional<Config> config_at(int row) const;
    // False for a row without a component and when the configuration already equals `config`.
    bool set_config_at(int row, std::optional<Config> const& config);

    Q_INVOKABLE data::well_data::AbstractWellDataTableModel* table_model_for_uuid(QString const& uuid);
    Q_INVOKABLE data::well_data::WellDataComponentConfigObject* config_object_for_uuid(QString const& uuid);

public Q_SLOTS:
    // The protocol added, removed or replaced components: drops every cached object.
    void notify_components_reset();

Q_SIGNALS:
    // A component of this list changed, through this model or one of its table models.
    void component_mutated();
    // Rows `first` to `last` of a component's input table were removed through its table model;
    // later rows moved up by their count. Emitted before that table's component_mutated, so that
    // whoever points at rows by number renumbers before the change is judged.
    void component_rows_removed(boost::uuids::uuid const& component, int first, int last);

private:
    std::unique_ptr<detail::WellDataComponentModelPrivate> d;
};

} // namespace data::well_data
