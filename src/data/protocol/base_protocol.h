#pragma once

// The document class every measurement protocol derives from.
//
// A concrete protocol owns one record of its latest stored version and hands its pieces to this
// base through the pure virtual accessors; the base implements on top of them what all device
// models share: workflow steps, measurement method and kinetic timing, the restriction lock,
// fitting settings, validation criteria and the synopsis rows.
//
// Every setter that changes stored data follows one pattern: nothing happens when the value is
// already stored; otherwise it writes, emits its own change signal, touches the last-modified
// time and emits storable_data_changed() (the data manager stores the document on it).
//
// A concrete class:
//   - passes its type id ("osr.plq.protocol", ...) to BaseProtocol(type_id) and fills its record;
//     its copy and move constructors do the same (the base part of a copy is built afresh, never
//     copied);
//   - announces a changed analysis or evaluation through announce_analysis / announce_evaluation,
//     which emit what follows from them before the change itself (the base connects nothing to
//     its own signals: a list of thousands of stored protocols carries no connections for them);
//   - answers for the restriction keys of its own parts whether the part holds content and how
//     to empty it (restricted_part_has_content, clear_restricted_part), passing other keys on;
//   - implements the pure virtual accessors below, common_data() (of the common layer) and clone();
//   - offers data() and a constructor from its moved latest record for the storage, and a move
//     assignment that replaces the record in place (calling BaseProtocol::operator=(BaseProtocol&&))
//     and then emits record_replaced().
//
// Protocols live on the GUI thread. They are usually owned by a std::shared_ptr, but not always
// (QML may make one): shared_ptr() answers an empty pointer for those instead of throwing. A load
// builds its stored protocols on its own threads and hands them over (move_to_thread) before the
// list takes them.

#include "data/protocol/protocol_enums.h"
#include "data/protocol/restriction_policy.h" // complete for the QML slot restriction_policy
#include "foundation/data/common/v1/common_base_impl.h"
#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/data/module/v1/assay_validation.h"
#include "foundation/data/module/v1/kinetic_config.h"
#include "foundation/data/module/v1/workflow_steps.h"
#include "foundation/data/module/v2/fitting_parameter.h"
#include "foundation/data/protocol/v1/base_protocol_impl.h"
#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_weight_mode.h"

#include <fmt/format.h>

#include <QImage>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class QThread;

namespace data::fitting {
class FittingsParametersAccessor;
}

namespace data::meta {
struct MetaRow;
}

namespace data::protocol {

namespace detail {
class BaseProtocolPrivate;
struct Duplication;
class ProtocolFitting;
class ProtocolLock;
class ProtocolSteps;
} // namespace detail

// The foundation layers under every protocol: common accessors and protocol texts over the
// common protocol record.
using ProtocolLayers =
    osr::foundation::data::protocol::v1::BaseProtocolImpl<osr::foundation::data::common::v1::CommonProtocolData,
                                                          osr::foundation::data::protocol::v1::BaseProtocol,
                                                          osr::foundation::data::common::v1::CommonBaseImpl>;

class BaseProtocol : public ProtocolLayers {
    Q_OBJECT
    Q_PROPERTY(bool isNew READ q_is_new WRITE q_set_new NOTIFY is_new_changed)
    Q_PROPERTY(data::protocol::MeasurementMethod measurementMethod READ measurement_method WRITE set_measurement_method
                   NOTIFY measurement_method_changed)
    Q_PROPERTY(bool isKinetic READ is_kinetic NOTIFY measurement_method_changed)
    Q_PROPERTY(data::protocol::Evaluation evaluation READ evaluation WRITE set_evaluation NOTIFY evaluation_changed)
    Q_PROPERTY(data::protocol::Analysis analysis READ analysis WRITE set_analysis NOTIFY analysis_changed)
    Q_PROPERTY(long kineticIntervalValue READ kinetic_interval_value WRITE set_kinetic_interval_value NOTIFY
                   kinetic_interval_value_changed)
    Q_PROPERTY(data::protocol::TimeUnit kineticIntervalUnit READ kinetic_interval_unit WRITE set_kinetic_interval_unit
                   NOTIFY kinetic_interval_unit_changed)
    Q_PROPERTY(long kineticDurationValue READ kinetic_duration_value WRITE set_kinetic_duration_value NOTIFY
                   kinetic_duration_value_changed)
    Q_PROPERTY(data::protocol::TimeUnit kineticDurationUnit READ kinetic_duration_unit WRITE set_kinetic_duration_unit
                   NOTIFY kinetic_duration_unit_changed)
    Q_PROPERTY(bool kineticInfiniteDuration READ kinetic_infinite_duration WRITE set_kinetic_infinite_duration NOTIFY
                   kinetic_infinite_duration_changed)
    Q_PROPERTY(QString analysisTrid READ analysis_trid NOTIFY analysis_trid_changed)
    Q_PROPERTY(QString evaluationTrid READ evaluation_trid NOTIFY evaluation_trid_changed)
    Q_PROPERTY(QString protocolMethod READ q_protocol_method CONSTANT)
    Q_PROPERTY(QString protocolContainer READ q_protocol_container CONSTANT)
    // Whether the type selector still offers a choice: the protocol's kind has no reader model.
    Q_PROPERTY(bool undecided READ q_undecided CONSTANT)
    Q_PROPERTY(bool locked READ locked NOTIFY locked_changed)
    Q_PROPERTY(bool requiresDuplicateChoice READ requires_duplicate_choice NOTIFY requires_duplicate_choice_changed)
    Q_PROPERTY(bool hasNonemptyHiddenRestrictions READ has_nonempty_hidden_restrictions NOTIFY
                   has_nonempty_hidden_restrictions_changed)
    Q_PROPERTY(bool useBlankCorrection READ use_blank_correction NOTIFY use_blank_correction_changed)
    Q_PROPERTY(data::protocol::FittingMode fittingMode READ q_fitting_mode WRITE q_set_fitting_mode NOTIFY
                   fitting_mode_changed)
    Q_PROPERTY(QString fittingFormulaSource READ q_fitting_formula_source NOTIFY fitting_formula_source_changed)
    Q_PROPERTY(bool forceZeroIntercept READ q_force_zero_intercept WRITE q_set_force_zero_intercept NOTIFY
                   force_zero_intercept_changed)
    Q_PROPERTY(data::protocol::WeightMode fittingWeightMode READ q_fitting_weight_mode WRITE q_set_fitting_weight_mode
                   NOTIFY fitting_weight_mode_changed)
    Q_PROPERTY(bool standardPredefined READ q_standard_predefined NOTIFY standard_predefined_changed)
    Q_PROPERTY(bool starred READ starred WRITE set_starred NOTIFY starred_changed)
    Q_PROPERTY(QImage logo READ q_logo NOTIFY logo_changed)

public:
    using Step = osr::foundation::data::module::v1::WorkflowSteps::Step;
    using WorkflowStepsModule = osr::foundation::data::module::v1::WorkflowSteps;
    using KineticConfig = osr::foundation::data::module::v1::KineticConfig;
    using Criterion = osr::foundation::data::module::v1::AssayValidation::Criterion;
    using FittingParameters = std::vector<osr::foundation::data::module::v2::FittingParameter>;

    explicit BaseProtocol(std::string type_id);
    BaseProtocol(BaseProtocol const& other);
    BaseProtocol(BaseProtocol&& other);
    BaseProtocol& operator=(BaseProtocol const&) = delete;
    // Keeps this object's own base part (handlers, policy objects, connections).
    BaseProtocol& operator=(BaseProtocol&& other) noexcept;
    ~BaseProtocol() override;

    // The type id given to the constructor.
    [[nodiscard]] std::string const& type_id() const;
    // Whether the protocol's device model is still to be chosen (is_undecided, protocol_kinds.h).
    [[nodiscard]] bool q_undecided() const;

    // A new protocol of the same class with a copy of the data.
    [[nodiscard]] virtual std::shared_ptr<BaseProtocol> clone() const = 0;

    // Hands the protocol and the objects it owns to `thread`; called on the thread the protocol
    // lives on. Nothing happens for a null thread.
    void move_to_thread(QThread* thread);

    // The shared pointer that owns this protocol; empty when none does.
    [[nodiscard]] std::shared_ptr<BaseProtocol> shared_ptr();
    [[nodiscard]] std::shared_ptr<BaseProtocol const> shared_ptr_const() const;
    [[nodiscard]] std::weak_ptr<BaseProtocol> weak_ptr();

    // The texts and the logo, each refused while its part is locked read-only.
    void set_name(std::string const& name) override;
    void set_description(std::string const& description) override;
    void set_supplier(std::string const& supplier) override;
    void set_manual_link(std::string const& manual_link) override;
    void set_logo(std::string const& bytes) override;

    // Is-new and starred.
    [[nodiscard]] bool q_is_new() const;
    [[nodiscard]] bool starred() const;
    void set_starred(bool starred);

    // Evaluation and analysis.
    [[nodiscard]] virtual Evaluation evaluation() const = 0;
    virtual void set_evaluation(Evaluation evaluation) = 0;
    [[nodiscard]] virtual Analysis analysis() const = 0;
    virtual void set_analysis(Analysis analysis) = 0;
    // "analysis-none", "analysis-direct", "analysis-regression"; empty for other values.
    [[nodiscard]] QString analysis_trid() const;
    // "evaluation-none", "evaluation-quantitative"; empty for Qualitative and other values.
    [[nodiscard]] QString evaluation_trid() const;

    // Texts of the measurement principle and sample container, for the type selector.
    [[nodiscard]] virtual QString q_protocol_method() const = 0;
    [[nodiscard]] virtual QString q_protocol_container() const = 0;
    [[nodiscard]] virtual std::string measurement_unit() const = 0;
    [[nodiscard]] virtual std::string evaluation_unit() const = 0;

    // Workflow steps. Reads, removals, updates and moves of a protocol without its workflow-steps
    // module log "Missing workflow module."; adding and rebuilding create the module.
    [[nodiscard]] virtual std::vector<Step> const& workflow_steps() const;
    [[nodiscard]] std::string const& workflow_steps_urn() const;
    // An index beyond the end fills the gap with default custom steps. Adding and updating refuse
    // (false, logged) a step whose wait-time unit is not Seconds, Minutes or Hours; adding refuses
    // (false, logged) what would leave more steps, or custom steps, than a protocol may hold
    // (workflow_step_limits.h).
    virtual bool add_workflow_step(std::size_t index, Step const& step);
    virtual void remove_workflow_step(std::size_t index);
    virtual bool update_workflow_step(std::size_t index, Step const& step);
    // Moves `count` steps from `start` to `end`; false (nothing moved) unless start, end and the
    // block's last step lie before the last step, and for a forward move end lies outside the block.
    virtual bool move_workflow_steps(std::size_t start, std::size_t count, std::size_t end);
    // Replaces the generated (readout and timer) steps by `steps`, keeping custom steps and every
    // generated step whose kind still matches.
    void set_base_workflow_steps(std::vector<Step> steps);

    // Measurement method and kinetic timing. A protocol is Kinetic exactly while it holds a
    // kinetic configuration. Kinetic getters and setters of a protocol without one log
    // "Missing kinetic config module." (getters answer 0).
    [[nodiscard]] virtual MeasurementMethod measurement_method() const;
    virtual void set_measurement_method(MeasurementMethod method);
    [[nodiscard]] bool is_kinetic() const;
    [[nodiscard]] virtual std::optional<KineticConfig>& kinetic_config_data() = 0;
    [[nodiscard]] virtual std::optional<KineticConfig> const& kinetic_config_data() const = 0;
    [[nodiscard]] virtual KineticConfig* kinetic_config();
    [[nodiscard]] virtual KineticConfig const* kinetic_config() const;
    [[nodiscard]] std::int64_t kinetic_interval() const;
    // 0 while the duration is infinite.
    [[nodiscard]] std::int64_t kinetic_duration() const;
    [[nodiscard]] long kinetic_interval_value() const;
    [[nodiscard]] long kinetic_duration_value() const;
    [[nodiscard]] TimeUnit kinetic_interval_unit() const;
    [[nodiscard]] TimeUnit kinetic_duration_unit() const;
    [[nodiscard]] bool kinetic_infinite_duration() const;
    // Values below 1, values whose seconds do not fit, and units outside Seconds..Hours are refused.
    void set_kinetic_interval_value(long value);
    void set_kinetic_duration_value(long value);
    void set_kinetic_interval_unit(TimeUnit unit);
    void set_kinetic_duration_unit(TimeUnit unit);
    void set_kinetic_infinite_duration(bool infinite);

    // Removes the verified flag; a protocol that was verified asks for the duplicate choice again.
    void clear_verification() override;

    // Restriction lock. The password is kept only as a salted slow hash. While the protocol is
    // locked, hidden and read-only flags cannot be changed (unlock first, with the password), and
    // neither can the parts whose key is read-only (see refuses_edit).
    [[nodiscard]] bool locked() const;
    // True when this call locked the protocol; false when already locked or for an empty password.
    bool lock(std::string const& password);
    // True when the protocol is unlocked afterwards.
    bool unlock(std::string const& password);
    // The supplier logo; a null image when there is none or its bytes are no image.
    [[nodiscard]] QImage q_logo() const;
    // Stores the local image file as the logo; a file that is unreadable or no image is refused
    // and logged, the logo staying as it was.
    Q_INVOKABLE void q_set_logo(QUrl const& file);
    Q_INVOKABLE bool q_lock(QString const& password);
    Q_INVOKABLE bool q_unlock(QString const& password);
    [[nodiscard]] bool is_hidden_restriction(RestrictionKey key) const;
    [[nodiscard]] bool is_read_only_restriction(RestrictionKey key) const;
    // Sets the flag (no equality test); false, with nothing changed, while the protocol is locked.
    bool set_hidden_restriction(RestrictionKey key, bool hidden);
    bool set_read_only_restriction(RestrictionKey key, bool read_only);
    // True, with a warning logged, while the protocol is locked and the part under `key` is
    // read-only: the setters of that part then change, announce and store nothing.
    [[nodiscard]] bool refuses_edit(RestrictionKey key) const;
    [[nodiscard]] bool requires_duplicate_choice() const;
    [[nodiscard]] bool has_nonempty_hidden_restrictions() const;

    // Fitting settings. The stored values belong to the concrete class.
    [[nodiscard]] virtual bool use_blank_correction() const = 0;
    [[nodiscard]] virtual osr::foundation::math::FittingAlgorithm fitting_algorithm() const = 0;
    [[nodiscard]] virtual osr::foundation::math::FittingWeightMode fitting_weight_mode() const = 0;
    [[nodiscard]] virtual std::optional<std::reference_wrapper<FittingParameters>> fitting_parameters_ref() = 0;
    [[nodiscard]] virtual std::optional<std::reference_wrapper<FittingParameters const>>
    fitting_parameters_ref() const = 0;
    // The accessor over fitting_parameters_ref(), made on first use and kept by the protocol.
    [[nodiscard]] fitting::FittingsParametersAccessor* fitting_parameters() const;
    [[nodiscard]] std::shared_ptr<fitting::FittingsParametersAccessor> fitting_parameters_ptr() const;
    void set_fitting_algorithm(osr::foundation::math::FittingAlgorithm algorithm);
    [[nodiscard]] FittingMode q_fitting_mode() const;
    void q_set_fitting_mode(FittingMode mode);
    [[nodiscard]] QString q_fitting_formula_source() const;
    void set_fitting_weight_mode(osr::foundation::math::FittingWeightMode mode);
    // Unit while the standard curve is predefined.
    [[nodiscard]] WeightMode q_fitting_weight_mode() const;
    void q_set_fitting_weight_mode(WeightMode mode);
    [[nodiscard]] bool q_force_zero_intercept() const;
    void q_set_force_zero_intercept(bool enabled);
    [[nodiscard]] bool q_standard_predefined() const;
    // Frees a forced zero intercept and sets the weight mode to Unit.
    void clear_fitting_curve_options();

    // Assay-validation criteria. Adding creates the module; an index beyond the end fills the gap
    // with default criteria.
    [[nodiscard]] virtual Criterion default_validation_criterion() const = 0;
    void add_validation_criteria(std::size_t index, Criterion const& criterion);
    void remove_validation_criteria(std::size_t index);
    void update_validation_criteria(std::size_t index, Criterion const& criterion);
    [[nodiscard]] std::optional<Criterion> validation_criteria(std::size_t index) const;
    [[nodiscard]] std::vector<Criterion> validation_criteria() const;
    [[nodiscard]] std::uint32_t validation_criteria_count() const;

    // Synopsis: the rows an assay records of its protocol when a readout starts.
    [[nodiscard]] std::vector<meta::MetaRow> synopsis_meta() const;
    // The device-model parameter rows; the base appends nothing.
    virtual void append_parameter_meta(std::vector<meta::MetaRow>& rows) const;
    void append_measurement_method_meta(std::vector<meta::MetaRow>& rows) const;
    [[nodiscard]] virtual bool meta_with_blank() const;
    [[nodiscard]] virtual bool meta_with_dilution() const;
    [[nodiscard]] virtual bool meta_with_standard() const;
    [[nodiscard]] virtual bool meta_standard_predefined() const;
    [[nodiscard]] virtual bool meta_standard_as_blank() const;

public Q_SLOTS:
    void q_set_new(bool is_new);
    // The QML object of one restriction key, made on first request and owned by the protocol.
    data::protocol::RestrictionPolicy* restriction_policy(data::protocol::RestrictionKey policy);

Q_SIGNALS:
    void starred_changed(bool starred);
    void measurement_method_changed(data::protocol::MeasurementMethod method);
    void evaluation_changed(data::protocol::Evaluation evaluation);
    void analysis_changed(data::protocol::Analysis analysis);
    void workflow_step_changed(std::size_t index);
    void workflow_step_added(std::size_t index);
    void workflow_step_removed(std::size_t index);
    void workflow_steps_moved(std::size_t start_index, std::size_t count, std::size_t end_index);
    void validation_criteria_added(std::size_t index);
    void validation_criteria_removed(std::size_t index);
    void validation_criteria_updated(std::size_t index);
    void kinetic_interval_value_changed(long value);
    void kinetic_interval_unit_changed(data::protocol::TimeUnit unit);
    void kinetic_duration_value_changed(long value);
    void kinetic_duration_unit_changed(data::protocol::TimeUnit unit);
    void kinetic_infinite_duration_changed(bool enable);
    void is_new_changed();
    void locked_changed(bool locked);
    void requires_duplicate_choice_changed();
    void has_nonempty_hidden_restrictions_changed();
    void use_blank_correction_changed(bool use_blank_correction);
    void fitting_mode_changed(data::protocol::FittingMode mode);
    void fitting_formula_source_changed(QString formula_source);
    void force_zero_intercept_changed(bool enabled);
    void fitting_weight_mode_changed(data::protocol::WeightMode mode);
    void standard_predefined_changed(bool predefined);
    void analysis_trid_changed();
    void evaluation_trid_changed();
    // The concrete class took in another record in place (an upsert of its list, an import that
    // keeps the id): what a view keeps of the protocol must be read again.
    void record_replaced();

protected:
    // Emits evaluation_trid_changed and evaluation_changed, in that order.
    void announce_evaluation(Evaluation evaluation);
    // Emits what follows from a changed analysis, then analysis_changed: the evaluation (as
    // announce_evaluation), the fitting mode and formula of a regression, analysis_trid_changed
    // and the concrete class's own analysis_follow_ups, so that a listener of analysis_changed
    // finds every other property announced.
    void announce_analysis(Analysis analysis);
    virtual void analysis_follow_ups() {}
    // Hands the objects of the concrete class that are no children of the protocol to `thread`.
    virtual void move_own_objects_to_thread(QThread* /*thread*/) {}
    // What clearing a protocol for an unlocked duplicate needs of a restriction key: whether the
    // part under it holds content, and emptying it. A class answers the keys of its own parts and
    // passes the others to its base; a key no class knows counts as holding content and is left
    // as it is. Asked only when a duplicate is made or hidden restrictions are checked, so a
    // stored protocol carries nothing for them.
    [[nodiscard]] virtual bool restricted_part_has_content(RestrictionKey key) const;
    virtual void clear_restricted_part(RestrictionKey key);
    // Store the value; true when it changed.
    virtual bool set_fitting_algorithm_impl(osr::foundation::math::FittingAlgorithm algorithm) = 0;
    virtual bool set_fitting_weight_mode_impl(osr::foundation::math::FittingWeightMode mode) = 0;
    [[nodiscard]] virtual bool& starred_data() = 0;
    [[nodiscard]] virtual bool const& starred_data() const = 0;
    // The module a protocol without workflow steps starts from.
    [[nodiscard]] virtual WorkflowStepsModule default_workflow_steps_module() const = 0;
    [[nodiscard]] virtual bool q_is_new_impl() const = 0;
    virtual void q_set_new_impl(bool is_new) = 0;

private:
    friend struct detail::Duplication;
    friend class detail::BaseProtocolPrivate;
    // The parts that reach the stored values and hooks of the concrete class.
    friend class detail::ProtocolFitting;
    friend class detail::ProtocolLock;
    friend class detail::ProtocolSteps;
    // Clears the lock, the verification and every hidden part of a duplicate; reachable only
    // through duplication (duplicate_protocol.h).
    void unlock_duplicate();

    std::unique_ptr<detail::BaseProtocolPrivate> d;
};

// The log text of a protocol: its name, a blank and its id as a braced uuid.
std::string format_as(BaseProtocol const& protocol);

// The default kinetic configuration: interval 30 s shown in seconds, duration 1800 s shown in
// minutes, finite; its random id is drawn once per process.
BaseProtocol::KineticConfig const& default_kinetic_config();

} // namespace data::protocol

// Every protocol class is logged through format_as (fmt 9 applies format_as only to enums).
template<class T>
struct fmt::formatter<T, char, std::enable_if_t<std::is_base_of_v<data::protocol::BaseProtocol, T>>>
    : fmt::formatter<std::string_view> {
    fmt::format_context::iterator format(T const& protocol, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(data::protocol::format_as(protocol), context);
    }
};
