#pragma once

// The document class every result ("assay") derives from: the record of one run of a protocol on
// a reader, with its own copy of the protocol, the readings, the meta data, the evaluation outputs
// and the user's evaluation overrides.
//
// Like the protocols, an assay owns no stored data here: a concrete assay keeps one record of its
// latest stored version and hands its pieces to this base through the pure virtual accessors. A
// concrete assay:
//   - passes its protocol copy and its document type text to BaseAssay(protocol, type) and fills
//     its record; every table urn comes from that type text (table_urns.h). An assay built from
//     its stored record passes only the type (BaseAssay(type)) and makes its protocol object from
//     the record's protocol when it is first asked for (protocol_from_record);
//   - implements common_data() (of the common layer), clone_for_evaluation(), kinetic_plot_series(),
//     regression_plot_series(), is_empty(), measurements(), protocol_base(), evaluation_overrides()
//     and assay_fitting_parameters_ref() (both forms each); it may extend
//     apply_type_specific_evaluation_outputs() with tables of its own;
//   - offers data() and a constructor from its moved latest record for the storage, a move
//     constructor, and a move assignment that replaces the record in place, then calls
//     BaseAssay::operator=(BaseAssay&&) or sync_meta_data().
//
// Stored assays live on the GUI thread and are owned by std::shared_ptr: a load builds them on its
// own threads and hands them over (move_to_thread) before the list takes them. Only the clones
// made for an evaluation leave it; all writers run on the thread that owns the assay. What only a
// result that is looked into needs (its protocol object, its meta-data model, the accessor of its
// fitting parameters) is made on first use, so a list of thousands carries none of it.
//
// Signals: the readings' writers and the override setters emit evaluable_data_changed(), on which
// the readout side and the result controller ask for an evaluation; an evaluation ends in
// apply_evaluation_outputs(), which emits the result signals.

#include "data/assay/measurements.h"
#include "data/assay/plot_series.h"
#include "data/protocol/protocol_enums.h"
#include "data/table/label_result_cell.h"
#include "data/table/table_data.h"
#include "data/well_data/labels.h"
#include "foundation/data/assay/v1/base_assay.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/common/v1/common_base_impl.h"
#include "foundation/data/module/v1/evaluation_overrides.h"
#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_parameter.h"
#include "foundation/math/fitting_weight_mode.h"
#include "foundation/math/point2d.h"

#include <fmt/format.h>

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class QThread;

namespace data::fitting {
class FittingsParametersAccessor;
}

namespace data::meta {
struct MetaRow;
}

namespace data::protocol {
class BaseProtocol;
}

namespace data::assay {

class MetaDataModel;
struct AssayTableUrns;
struct LabelIdentity;
struct PreparedViews;

namespace detail {
class BaseAssayPrivate;
}

// The foundation layers under every assay: the common accessors over the common assay record.
using AssayLayers = osr::foundation::data::common::v1::CommonBaseImpl<osr::foundation::data::common::v1::CommonAssayData,
                                                                      osr::foundation::data::assay::v1::BaseAssay>;

class BaseAssay : public AssayLayers {
    Q_OBJECT
    Q_MOC_INCLUDE("data/assay/meta_data_model.h")
    Q_MOC_INCLUDE("data/protocol/base_protocol.h")
    Q_PROPERTY(bool isKinetic READ is_kinetic CONSTANT)
    Q_PROPERTY(bool evaluationRunning READ evaluation_running NOTIFY evaluation_running_changed)
    Q_PROPERTY(data::assay::BaseAssay::WorkflowState workflowState READ workflow_state NOTIFY workflow_state_changed)
    Q_PROPERTY(data::assay::BaseAssay::Completeness completeness READ completeness NOTIFY workflow_state_changed)
    Q_PROPERTY(QString completenessText READ completeness_text NOTIFY workflow_state_changed)
    Q_PROPERTY(data::assay::MetaDataModel* metaData READ q_meta_data_ptr NOTIFY meta_data_changed)
    Q_PROPERTY(data::protocol::BaseProtocol* protocol READ q_protocol CONSTANT)
    Q_PROPERTY(bool usesPredefinedCurve READ uses_predefined_curve NOTIFY evaluation_overrides_changed)
    Q_PROPERTY(data::protocol::FittingMode effectiveFittingMode READ q_effective_fitting_mode NOTIFY
                   evaluation_overrides_changed)
    Q_PROPERTY(data::protocol::WeightMode effectiveFittingWeightMode READ q_effective_fitting_weight_mode NOTIFY
                   evaluation_overrides_changed)
    Q_PROPERTY(bool effectiveForceZeroIntercept READ effective_force_zero_intercept NOTIFY
                   evaluation_overrides_changed)
    Q_PROPERTY(QString effectiveFittingFormulaSource READ q_effective_fitting_formula_source NOTIFY
                   evaluation_overrides_changed)

public:
    // How the readout of this assay went; not stored, every assay object starts Unknown.
    enum class WorkflowState { Unknown = 0, Running = 1, Finished = 2, Error = 3, Aborted = 4 };
    Q_ENUM(WorkflowState)
    // Whether the readings are all the run was to take. InProgress while the readout goes on (also
    // while it waits after a device error). A run that ended early says how, also after a restart:
    // Interrupted when the application went while it ran, UserAborted, or DeviceFailed when it was
    // aborted in a device error. A result stored without the mark (older ones too) is Complete.
    enum class Completeness { Complete = 0, InProgress = 1, Interrupted = 2, UserAborted = 3, DeviceFailed = 4 };
    Q_ENUM(Completeness)

    using EvaluationOverrides = osr::foundation::data::module::v1::EvaluationOverrides;
    using FittingParametersModule = osr::foundation::data::module::v2::FittingParameters;
    using ResultRows = std::vector<std::vector<table::ResultTableCell>>;

    BaseAssay(std::shared_ptr<protocol::BaseProtocol> protocol, std::string_view type);
    // The protocol object is made from the record on first use (protocol_from_record).
    explicit BaseAssay(std::string_view type);
    // Takes over the other's private part; the moved-from assay may only be destroyed.
    BaseAssay(BaseAssay&& other);
    BaseAssay& operator=(BaseAssay&& other);
    BaseAssay(BaseAssay const&) = delete;
    BaseAssay& operator=(BaseAssay const&) = delete;
    ~BaseAssay() override;

    // The document type text given to the constructor.
    [[nodiscard]] std::string const& document_type() const;
    // Reads what a list's summary of a stored assay left out (its readings and result tables)
    // back into it, at the first use of a part of it. True when the assay is whole; false while
    // its stored record cannot be read, when it stays a summary and tries again at the next use.
    // An assay that was never a summary is whole.
    virtual bool read_whole() const { return true; }

    // The same read in two steps, for a caller that keeps it off the assay's thread: the reader
    // reads the stored record on any thread, and take_whole joins what it read to the assay on the
    // assay's thread. A read record of its own type, so that a caller passes it on unopened.
    class WholeRecord {
    public:
        virtual ~WholeRecord() = default;
    };
    [[nodiscard]] virtual bool is_whole() const { return true; }
    // Empty while the assay is whole.
    [[nodiscard]] virtual std::function<std::shared_ptr<WholeRecord>()> whole_reader() const { return {}; }
    // As read_whole with the record the reader read: false when it read none, and the assay stays
    // a summary. An assay that is whole by now takes nothing.
    virtual bool take_whole(std::shared_ptr<WholeRecord> const& /*record*/) { return true; }

    // A new assay of the same class from a copy of the stored data, for an evaluation; null when
    // it cannot be made.
    [[nodiscard]] virtual std::shared_ptr<BaseAssay> clone_for_evaluation() const = 0;
    // What the plots of the kinetic readings and of the standard curve show, as they are now;
    // none, and logged, when the assay has no such plot.
    [[nodiscard]] virtual std::optional<KineticPlotSeries> kinetic_plot_series() const = 0;
    // The kinetic plot's series the whole read made beside its record, once; none when it made
    // none, when they were taken, or once the assay changed since.
    [[nodiscard]] std::optional<KineticPlotSeries> take_prepared_kinetic_plot_series() const;
    // Lets go of what the whole read made that no view took.
    void drop_prepared_views() const;
    [[nodiscard]] virtual std::optional<RegressionPlotSeries> regression_plot_series() const = 0;
    // True while the assay holds no reading.
    [[nodiscard]] virtual bool is_empty() const = 0;
    // The evaluation's input: the readings of every labelled well or cuvette.
    [[nodiscard]] virtual std::vector<LabelledMeasurements> measurements() const = 0;
    // The assay's own protocol copy.
    [[nodiscard]] virtual std::shared_ptr<protocol::BaseProtocol> protocol_base() const = 0;
    [[nodiscard]] virtual std::optional<EvaluationOverrides>& evaluation_overrides() = 0;
    [[nodiscard]] virtual std::optional<EvaluationOverrides> const& evaluation_overrides() const = 0;
    // The assay's own fitting parameters; the mutable form creates an empty module when absent.
    [[nodiscard]] virtual std::optional<std::reference_wrapper<FittingParametersModule>>
    assay_fitting_parameters_ref() = 0;
    [[nodiscard]] virtual std::optional<std::reference_wrapper<FittingParametersModule const>>
    assay_fitting_parameters_ref() const = 0;

    // The shared pointer that owns this assay; throws std::bad_weak_ptr when none does.
    [[nodiscard]] std::shared_ptr<BaseAssay> shared_ptr();
    // The protocol copy; null when there is none or it cannot be had.
    [[nodiscard]] protocol::BaseProtocol const* protocol_ptr() const;
    [[nodiscard]] protocol::BaseProtocol* q_protocol() const;
    [[nodiscard]] bool is_kinetic() const;

    // The result's name. While its readout waits for the user's retry after a device error the
    // result stays as the failed readout left it, its name too: a new one is refused and logged.
    // While the readout measures, the readout page names the result.
    void set_name(std::string const& name) override;

    [[nodiscard]] WorkflowState workflow_state() const;
    // Stores how far the run got (see Completeness), then emits workflow_state_changed(state), then
    // finished() or aborted() for those states; nothing for the state already held.
    void set_workflow_state(WorkflowState state);
    [[nodiscard]] Completeness completeness() const;
    // What the result list, the synopsis and the export say of a result that is not complete,
    // translated; empty for a complete one.
    [[nodiscard]] QString completeness_text() const;
    [[nodiscard]] bool evaluation_running() const;
    // Only the evaluation coordinator sets the flag.
    void set_evaluation_running(bool running);

    // Moves the assay with its fitting-parameter accessor, meta-data model and protocol copy, those
    // of them that are made, to `thread`. Only the thread that owns an object can push it away: an
    // object owned by another thread stays and the refusal is logged.
    void move_to_thread(QThread* thread);

    // The accessor over the assay's own fitting parameters, made on first use; its changes touch
    // the assay and ask for storage.
    [[nodiscard]] fitting::FittingsParametersAccessor* fitting_parameters() const;
    [[nodiscard]] std::weak_ptr<fitting::FittingsParametersAccessor> fitting_parameters_ptr() const;

    // Results. Reading a table that does not exist gives an empty value.
    [[nodiscard]] std::vector<table::LabelResultRow> result(well_data::LabelType type) const;
    [[nodiscard]] std::vector<std::string> result_header(well_data::LabelType type) const;
    // Replaces the category's result table, then touches the assay, asks for storage and emits
    // result_changed(type).
    void set_result(well_data::LabelType type, std::vector<std::string> const& header, ResultRows const& rows);
    [[nodiscard]] std::vector<std::vector<std::string>> validation_result() const;
    [[nodiscard]] std::vector<std::string> validation_result_header() const;
    void set_validation_result(std::vector<std::string> header, std::vector<std::vector<std::string>> rows);
    // The points of the category's fitted curve ("x", "y").
    [[nodiscard]] std::vector<osr::foundation::math::Point2D> fitting_result(well_data::LabelType type) const;
    void set_fitting_result(well_data::LabelType type, std::vector<osr::foundation::math::Point2D> const& points);
    // Gives this assay's table `urn` the header and rows of the source's; false, with nothing
    // changed, when the source has no such table. Emits nothing.
    bool copy_evaluation_table(BaseAssay const& source, std::string const& urn);
    // Takes every output of an evaluation made on `source` (a clone of this assay): result,
    // validation and fitting tables, fitting parameters and the tables of the concrete class. A
    // table the evaluation no longer produced is emptied, so nothing of an earlier evaluation
    // outlives it.
    void apply_evaluation_outputs(BaseAssay const& source);
    // Removes every result, validation, fitting and plate-well table, for a clone about to be
    // evaluated: the clone then holds only what this evaluation produces, and
    // apply_evaluation_outputs empties what an earlier one produced and this one no longer does.
    void drop_evaluation_outputs();
    // A table of this urn is made by the evaluation, not read by it.
    [[nodiscard]] bool is_evaluation_output(std::string const& urn) const;
    // The concrete class's own evaluation tables, taken as apply_evaluation_outputs does; the base
    // takes none.
    virtual void apply_type_specific_evaluation_outputs(BaseAssay const& source);

    // The fitting in force: the override when set, the protocol's setting otherwise.
    [[nodiscard]] osr::foundation::math::FittingAlgorithm effective_fitting_algorithm() const;
    [[nodiscard]] osr::foundation::math::FittingWeightMode effective_fitting_weight_mode() const;
    // Only polynomial curves have an intercept to force.
    [[nodiscard]] bool effective_force_zero_intercept() const;
    [[nodiscard]] std::vector<osr::foundation::math::FittingParameter> effective_fitting_parameters() const;
    // The protocol gives the curve's parameters instead of standards measured with the assay.
    [[nodiscard]] bool uses_predefined_curve() const;
    [[nodiscard]] protocol::FittingMode q_effective_fitting_mode() const;
    [[nodiscard]] protocol::WeightMode q_effective_fitting_weight_mode() const;
    [[nodiscard]] QString q_effective_fitting_formula_source() const;

    // Overrides. Each writer but ensure_evaluation_overrides() ends by touching the assay, asking
    // for storage and emitting evaluation_overrides_changed() and evaluable_data_changed(), also
    // when the value was already set, and by queueing a meta-data refresh.
    EvaluationOverrides& ensure_evaluation_overrides();
    // Also resets the override parameters to the algorithm's defaults.
    void set_effective_fitting_algorithm(osr::foundation::math::FittingAlgorithm algorithm);
    void set_effective_fitting_weight_mode(osr::foundation::math::FittingWeightMode mode);
    void set_effective_force_zero_intercept(bool force);
    void set_overlay_fitting_parameters(std::vector<osr::foundation::data::module::v2::FittingParameter> const& parameters);
    [[nodiscard]] bool is_well_excluded(std::size_t well) const;
    // Which of wells 0..wells-1 are excluded, read from the stored list once: a caller that asks
    // for every well does not search the list per well. Indices beyond the wells name none.
    [[nodiscard]] std::vector<bool> excluded_wells(std::size_t wells) const;
    // Nothing is signalled when the well already is (or is not) excluded.
    void set_well_excluded(std::size_t well, bool excluded);
    // Row numbers count the category's result rows; a row beyond them does nothing.
    [[nodiscard]] bool has_result_name_override(well_data::LabelType type, std::size_t row) const;
    void set_result_row_name(well_data::LabelType type, std::size_t row, std::string const& name);
    void clear_result_row_name(well_data::LabelType type, std::size_t row);
    // Gives the label the user's name of its result row, if there is one.
    void apply_effective_name(well_data::Label& label) const;

    // Meta data. Rows of the same section and name replace each other; other rows are appended.
    void add_meta_data(std::vector<meta::MetaRow> const& rows);
    // (name, value) pairs as rows of the section "info".
    void add_info_meta_data(std::vector<std::pair<std::string, std::string>> const& pairs);
    // Values stored with the result but never shown; repeated names accumulate.
    void add_internal_meta_data(std::vector<std::pair<std::string, std::string>> const& pairs);
    // The stored rows as (name, value) pairs, in stored order.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> meta_data() const;
    // The stored rows; a cell that holds a number reads as its display text.
    [[nodiscard]] std::vector<meta::MetaRow> meta_rows() const;
    // Records the protocol's synopsis rows.
    void populate_protocol_meta();
    // The rows of the result's summary: the stored rows in section order, brought up to date with
    // the evaluation overrides in force.
    [[nodiscard]] std::vector<meta::MetaRow> synopsis_meta() const;
    // Queues a refresh of the meta-data model, then meta_data_changed(), on the assay's thread.
    void sync_meta_data();
    [[nodiscard]] MetaDataModel* q_meta_data_ptr() const;

Q_SIGNALS:
    void evaluable_data_changed();
    void fitting_result_changed(data::well_data::LabelType label);
    void kinetic_result_changed();
    void workflow_state_changed(data::assay::BaseAssay::WorkflowState state);
    void evaluation_running_changed();
    void finished();
    void aborted();
    void result_changed(data::well_data::LabelType label);
    void validation_result_changed();
    void evaluation_overrides_changed();
    void meta_data_changed();

protected:
    // The protocol object of an assay built without one, made from its stored protocol record;
    // null by default.
    [[nodiscard]] virtual std::shared_ptr<protocol::BaseProtocol> protocol_from_record() const;
    // The urns of this assay's tables, made from the document type text.
    [[nodiscard]] AssayTableUrns const& table_urns() const;
    // Touches the last-modified time and asks for storage.
    void touch_and_store();
    // The table under `urn` in the common record; null when missing.
    [[nodiscard]] osr::foundation::data::module::v4::Table const* find_table(std::string_view urn) const;
    // Replaces the header and rows of the table under `urn`, adding the table when missing.
    void write_table(std::string const& urn, std::vector<std::string> const& header, ResultRows const& rows);
    // Takes the source's table, or empties this one when the source has none; true when the
    // source had it or this assay's table held anything.
    bool take_evaluation_table(BaseAssay const& source, std::string const& urn);
    // What a view first shows of this assay as it stands: made on the thread that reads a whole
    // record, of an assay made of that record, and handed to the assay the record joins
    // (set_prepared_views), whose result() and take_prepared_kinetic_plot_series() give it once.
    [[nodiscard]] PreparedViews prepare_views() const;
    void set_prepared_views(std::unique_ptr<PreparedViews> views);

private:
    friend class detail::BaseAssayPrivate;

    // protocol_from_record(), living on the assay's thread.
    [[nodiscard]] std::shared_ptr<osr::foundation::data::protocol::v1::BaseProtocol> make_protocol() const final;

    // The ending of every override writer.
    void overrides_changed();
    // The first name override that matches the identity; logs, once per assay, stored overrides
    // that name no component.
    [[nodiscard]] osr::foundation::data::module::v1::NameOverride const* find_name_override(
        LabelIdentity const& identity) const;
    // Empties this assay's table `urn`; true when it held a header or rows.
    bool clear_evaluation_table(std::string const& urn);
    // The internal meta value of `name`, replaced in place or added, and read; none when absent.
    void set_internal_meta_value(std::string const& name, std::string const& value);
    [[nodiscard]] std::optional<std::string> internal_meta_value(std::string_view name) const;
    // Stores the outcome of the readout that the new workflow state means.
    void store_readout_outcome(WorkflowState previous);

    std::unique_ptr<detail::BaseAssayPrivate> d;
};

// The log text of an assay: its name, a blank and its id as a braced uuid.
std::string format_as(BaseAssay const& assay);

// The coordinate of a well: the row letter ('A' + index / columns) and the column number counted
// from 1 ("B2" for 13 with 12 columns); with 0 columns the letter A and index + 1.
std::string well_coordinate(std::size_t index, std::size_t columns);

} // namespace data::assay

Q_DECLARE_METATYPE(data::well_data::LabelType)

// Every assay class is logged through format_as.
template<class T>
struct fmt::formatter<T, char, std::enable_if_t<std::is_base_of_v<data::assay::BaseAssay, T>>>
    : fmt::formatter<std::string_view> {
    fmt::format_context::iterator format(T const& assay, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(data::assay::format_as(assay), context);
    }
};
