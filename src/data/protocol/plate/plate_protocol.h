#pragma once

// The base of the 96-well plate protocols: three lists of well-data components (known: standard
// series; unknown: sample groups; control: blanks and B0 wells), each with its input table, the
// plate layout that assigns a component row to every well, and the plate protocols' regression
// settings. Derived from them: blank correction, the evaluation unit, the per-well labels.
//
// A concrete plate protocol owns the stored record and answers the pure virtual accessors below
// from it (in addition to what BaseProtocol asks). After replacing its record (copy or move
// assignment) it calls notify_component_models_reset(). Its own constructors build PlateProtocol
// with the type id; the plate restriction handlers are registered here.
//
// The editing models (component lists with their input tables, plate layout) are made on first
// use and owned by the protocol; every edit made through them marks the protocol changed and
// asks for storage.

#include "data/well_data/labels.h"
#include "data/protocol/base_protocol.h"
#include "foundation/data/module/v1/well_data_table_component.h"
#include "foundation/data/module/v3/regression_config.h"
#include "foundation/data/module/v3/table.h"

#include <boost/uuid/uuid.hpp>

#include <QAbstractListModel>
#include <QList>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data::well_data {
class WellDataComponentModel;
}

namespace data::protocol::plate {

class PlateLayoutModel;

namespace detail {
class PlateProtocolPrivate;
}

// The base is named in full: the QML type information finds it only so.
class PlateProtocol : public data::protocol::BaseProtocol {
    Q_OBJECT
    Q_PROPERTY(bool predefinedParameters READ predefined_parameters WRITE set_predefined_parameters NOTIFY
                   predefined_parameters_changed)
    Q_PROPERTY(int plateLayoutRowCount READ plate_layout_row_count CONSTANT)
    Q_PROPERTY(int plateLayoutColumnCount READ plate_layout_column_count CONSTANT)
    Q_PROPERTY(int plateLayoutWellCount READ plate_layout_well_count CONSTANT)
    Q_PROPERTY(QAbstractListModel* knownComponentsModel READ q_known_components_model CONSTANT)
    Q_PROPERTY(QAbstractListModel* unknownComponentsModel READ q_unknown_components_model CONSTANT)
    Q_PROPERTY(QAbstractListModel* controlComponentsModel READ q_control_components_model CONSTANT)
    Q_PROPERTY(QAbstractListModel* plateLayoutModel READ q_plate_layout_model CONSTANT)

public:
    using Component = osr::foundation::data::module::v1::WellDataTableComponent;
    using Components = std::vector<std::shared_ptr<Component>>;
    using RegressionConfig = osr::foundation::data::module::v3::RegressionConfig;
    using LayoutTable = osr::foundation::data::module::v3::Table;
    // One entry per well; empty for a well without label.
    using WellLabels = std::vector<std::optional<well_data::Label>>;

    explicit PlateProtocol(std::string type_id);
    // The base part and the models of a copy are made afresh.
    PlateProtocol(PlateProtocol const& other);
    PlateProtocol(PlateProtocol&& other);
    PlateProtocol& operator=(PlateProtocol const&) = delete;
    // Keeps this object's base part and models.
    PlateProtocol& operator=(PlateProtocol&& other) noexcept;
    ~PlateProtocol() override;

    // What the concrete class answers from its record.
    [[nodiscard]] virtual Components const& known_components() const = 0;
    [[nodiscard]] virtual Components const& unknown_components() const = 0;
    [[nodiscard]] virtual Components const& control_components() const = 0;
    [[nodiscard]] virtual int plate_layout_row_count() const = 0;
    [[nodiscard]] virtual int plate_layout_column_count() const = 0;
    // Present exactly while the analysis is Regression.
    [[nodiscard]] virtual std::optional<std::reference_wrapper<RegressionConfig>> regression_config() = 0;
    [[nodiscard]] virtual std::optional<std::reference_wrapper<RegressionConfig const>> regression_config() const = 0;
    [[nodiscard]] virtual LayoutTable const& plate_layout() const = 0;
    // The quantity texts of the plates one reading of the whole plate takes, in reading order: a
    // kinetic cycle reads them all.
    [[nodiscard]] virtual std::vector<std::string> plate_quantities() const = 0;

    [[nodiscard]] int plate_layout_well_count() const;

    // Components. An index not below the list's length gives null.
    [[nodiscard]] std::shared_ptr<Component> known_component(std::size_t index) const;
    [[nodiscard]] std::shared_ptr<Component> unknown_component(std::size_t index) const;
    [[nodiscard]] std::shared_ptr<Component> control_component(std::size_t index) const;
    // Searches the known, then the unknown, then the control list.
    [[nodiscard]] std::shared_ptr<Component> find_component_by_uuid(boost::uuids::uuid const& id) const;
    // The index of the first component with exactly that name.
    [[nodiscard]] std::optional<int> find_known_component(std::string_view name) const;
    [[nodiscard]] std::optional<int> find_unknown_component(std::string_view name) const;
    [[nodiscard]] std::optional<int> find_control_component(std::string_view name) const;
    // Appends a copy, or removes an entry; both reset the component models and store. False, with
    // nothing changed, while the category's restriction key is read-only or hidden, or (removal)
    // for an index out of range (logged).
    bool add_known_component(Component const& component);
    bool add_unknown_component(Component const& component);
    bool add_control_component(Component const& component);
    bool remove_known_component(std::size_t index);
    bool remove_unknown_component(std::size_t index);
    bool remove_control_component(std::size_t index);
    // The caller changed entry `index` in place: signal, touch, store (no model is reset); nothing
    // while the list is restricted.
    void notify_known_component_changed(std::size_t index);
    void notify_unknown_component_changed(std::size_t index);
    void notify_control_component_changed(std::size_t index);
    // After the record was replaced: points the plate layout model at the new layout and resets the
    // component models. Loading a record does not touch the last-modified time or ask for storage.
    void notify_component_models_reset();

    // Derived values.
    // The subtract flag of the first control labelled exactly "BK" of kind "subtract".
    [[nodiscard]] bool use_blank_correction() const override;
    // A standard series whose zero standard corrects the blank.
    [[nodiscard]] bool meta_standard_as_blank() const override;
    [[nodiscard]] bool meta_standard_predefined() const override;
    // The unit of the first known component when it is a standard; empty otherwise.
    [[nodiscard]] std::string evaluation_unit() const override;
    [[nodiscard]] QString q_standards_unit() const;
    // Per well: whether it has a label (the wells a reader is asked to measure).
    [[nodiscard]] QList<bool> q_assigned_wells() const;
    // The label of every well from the layout and the component tables; computed on every call.
    [[nodiscard]] WellLabels assigned_labels() const;
    // Enabled, with a fresh id; corrects the blank when the protocol does.
    [[nodiscard]] Criterion default_validation_criterion() const override;

    // Regression settings; without them None, Unit, no parameters, not predefined.
    [[nodiscard]] osr::foundation::math::FittingAlgorithm fitting_algorithm() const override;
    [[nodiscard]] osr::foundation::math::FittingWeightMode fitting_weight_mode() const override;
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParameters>> fitting_parameters_ref() override;
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParameters const>> fitting_parameters_ref() const override;
    [[nodiscard]] bool predefined_parameters() const;
    // A predefined curve frees a forced intercept and drops the weights.
    void set_predefined_parameters(bool predefined);

    // The editing models, made on first use.
    [[nodiscard]] well_data::WellDataComponentModel* known_components_model() const;
    [[nodiscard]] well_data::WellDataComponentModel* unknown_components_model() const;
    [[nodiscard]] well_data::WellDataComponentModel* control_components_model() const;
    [[nodiscard]] PlateLayoutModel* plate_layout_model();
    [[nodiscard]] QAbstractListModel* q_known_components_model() const;
    [[nodiscard]] QAbstractListModel* q_unknown_components_model() const;
    [[nodiscard]] QAbstractListModel* q_control_components_model() const;
    [[nodiscard]] QAbstractListModel* q_plate_layout_model();

    // Component rows, for the plate-layout editor. A component is found by id in the known, then
    // unknown, then control list; its list's restriction key guards the growing.
    [[nodiscard]] int component_table_row_count(boost::uuids::uuid const& id) const;
    // 0 for a text that is no uuid.
    Q_INVOKABLE int component_table_row_count(QString const& component_uuid) const;
    [[nodiscard]] bool can_create_component_rows(boost::uuids::uuid const& id) const;
    // The table's row count afterwards (unchanged while restricted); -1 for an unknown component.
    int ensure_component_rows(boost::uuids::uuid const& id, int count);
    // The wells follow their rows as the table's rows go (see the component table models). False,
    // with nothing removed, for an unknown component or a restricted list.
    bool remove_component_rows(boost::uuids::uuid const& id, std::vector<int> rows);
    // Whether a row can go unasked: it is still a default row (never for controls).
    [[nodiscard]] bool is_component_row_prunable(boost::uuids::uuid const& id, int row) const;

Q_SIGNALS:
    void predefined_parameters_changed(bool predefined);
    void known_components_changed();
    void unknown_components_changed();
    void control_components_changed();

protected:
    // The record's lists and layout, for editing in place.
    [[nodiscard]] virtual Components& mutable_known_components() = 0;
    [[nodiscard]] virtual Components& mutable_unknown_components() = 0;
    [[nodiscard]] virtual Components& mutable_control_components() = 0;
    [[nodiscard]] virtual LayoutTable& mutable_plate_layout() = 0;

    bool set_fitting_algorithm_impl(osr::foundation::math::FittingAlgorithm algorithm) override;
    bool set_fitting_weight_mode_impl(osr::foundation::math::FittingWeightMode mode) override;
    [[nodiscard]] bool restricted_part_has_content(RestrictionKey key) const override;
    void clear_restricted_part(RestrictionKey key) override;

private:
    friend class detail::PlateProtocolPrivate;
    friend class PlateLayoutModel;

    // Runs `edit`; every touch and store it asks for becomes one, at its end.
    void in_one_store(std::function<void()> const& edit);

    std::unique_ptr<detail::PlateProtocolPrivate> d;
};

} // namespace data::protocol::plate
