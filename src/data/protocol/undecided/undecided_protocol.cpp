/*
 * Implements the protocol that has no device model yet. Its state is one record, which holds the
 * common data, the star and the new flag; the accessors hand out references into it, so the base
 * class edits it in place. Whatever would need a device model gets a neutral answer: no
 * evaluation, no analysis, empty units, no kinetic configuration. The matching setters change
 * nothing. Two placeholder members exist because some base functions must return a reference even
 * here.
 */
#include "data/protocol/undecided/undecided_protocol.h"

#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/common/v1/common_base.h"
#include "foundation/logging/logger.h"
#include "log/identity.h"
#include "log/log_categories.h"

namespace data::protocol::undecided {

namespace detail {

class UndecidedProtocolPrivate {
public:
    explicit UndecidedProtocolPrivate(v3::UndecidedProtocolData data) : data(std::move(data)) {}

    v3::UndecidedProtocolData data;
    // Never filled and never stored: only there to be handed out as the protocol's configuration.
    std::optional<BaseProtocol::KineticConfig> kinetic_slot;
    // Handed out as the protocol's fitting parameters; emptied at every hand-out.
    BaseProtocol::FittingParameters no_parameters;
};

} // namespace detail

namespace {

using osr::foundation::data::common::v1::CommonBase;

// Used by the default constructor alone; a protocol built from existing data keeps the type,
// creator and fresh flag of that data.
v3::UndecidedProtocolData new_record()
{
    v3::UndecidedProtocolData data;
    data.common.type = static_cast<std::int32_t>(CommonBase::Type::Undecided);
    data.common.creator_name = "Undecided";
    data.common.creator_version = identity::version;
    data.fresh = true;
    return data;
}

} // namespace

UndecidedProtocol::UndecidedProtocol()
    : BaseProtocol(undecided_type_id), d(std::make_unique<detail::UndecidedProtocolPrivate>(new_record()))
{
}

UndecidedProtocol::UndecidedProtocol(v3::UndecidedProtocolData&& data)
    : BaseProtocol(undecided_type_id), d(std::make_unique<detail::UndecidedProtocolPrivate>(std::move(data)))
{
}

UndecidedProtocol::UndecidedProtocol(v3::UndecidedProtocolData const& data)
    : BaseProtocol(undecided_type_id), d(std::make_unique<detail::UndecidedProtocolPrivate>(data))
{
}

// Copies the record but not the placeholders, which start empty in the new object.
UndecidedProtocol::UndecidedProtocol(UndecidedProtocol const& other)
    : BaseProtocol(other), d(std::make_unique<detail::UndecidedProtocolPrivate>(other.d->data))
{
}

// The base constructor takes the base part of `other`, so its record is still there to be moved
// afterwards. `other` keeps its private object, and its accessors still have a record to refer to.
UndecidedProtocol::UndecidedProtocol(UndecidedProtocol&& other)
    : BaseProtocol(std::move(other)),
      d(std::make_unique<detail::UndecidedProtocolPrivate>(std::move(other.d->data)))
{
}

// The record is assigned in place, so references handed out earlier by common_data() or
// starred_data() stay valid and show the new values. Self-assignment emits nothing.
UndecidedProtocol& UndecidedProtocol::operator=(UndecidedProtocol const& other)
{
    if (this != &other) {
        d->data = other.d->data;
        Q_EMIT record_replaced();
    }
    return *this;
}

UndecidedProtocol& UndecidedProtocol::operator=(UndecidedProtocol&& other) noexcept
{
    if (this == &other)
        return *this;
    BaseProtocol::operator=(std::move(other));
    d->data = std::move(other.d->data);
    // Emitted last, when the new record is in place, so that receivers read the new values.
    Q_EMIT record_replaced();
    return *this;
}

UndecidedProtocol::~UndecidedProtocol() = default;

v3::UndecidedProtocolData UndecidedProtocol::data() const
{
    return d->data;
}

QString UndecidedProtocol::q_protocol_method_static()
{
    return {};
}

QString UndecidedProtocol::q_protocol_container_static()
{
    return {};
}

osr::foundation::data::common::v1::CommonProtocolData& UndecidedProtocol::common_data()
{
    return d->data.common;
}

osr::foundation::data::common::v1::CommonProtocolData const& UndecidedProtocol::common_data() const
{
    return d->data.common;
}

// Builds the clone from the record rather than through the copy constructor, so its base part is
// set up from the type id alone. The fresh flag is part of the record and goes along.
std::shared_ptr<BaseProtocol> UndecidedProtocol::clone() const
{
    return std::make_shared<UndecidedProtocol>(data());
}

Evaluation UndecidedProtocol::evaluation() const
{
    return Evaluation::NoEvaluation;
}

// Ignored, so evaluation() keeps answering NoEvaluation.
void UndecidedProtocol::set_evaluation(Evaluation /*evaluation*/) {}

Analysis UndecidedProtocol::analysis() const
{
    return Analysis::NoAnalysis;
}

void UndecidedProtocol::set_analysis(Analysis /*analysis*/) {}

QString UndecidedProtocol::q_protocol_method() const
{
    return q_protocol_method_static();
}

QString UndecidedProtocol::q_protocol_container() const
{
    return q_protocol_container_static();
}

std::string UndecidedProtocol::measurement_unit() const
{
    return {};
}

std::string UndecidedProtocol::evaluation_unit() const
{
    return {};
}

// Nothing is stored: Endpoint is accepted silently, and another method leaves just a warning in
// the log.
void UndecidedProtocol::set_measurement_method(MeasurementMethod method)
{
    if (method != MeasurementMethod::Endpoint)
        osr::foundation::logging::detail::logger(log_c_app())
            ->warn("Protocol {} has no device model and measures only as endpoint.", *this);
}

// Gives callers that need a reference something to bind to. kinetic_config() does not look at this
// slot and returns null in any case.
std::optional<BaseProtocol::KineticConfig>& UndecidedProtocol::kinetic_config_data()
{
    return d->kinetic_slot;
}

std::optional<BaseProtocol::KineticConfig> const& UndecidedProtocol::kinetic_config_data() const
{
    return d->kinetic_slot;
}

BaseProtocol::KineticConfig* UndecidedProtocol::kinetic_config()
{
    return nullptr;
}

BaseProtocol::KineticConfig const* UndecidedProtocol::kinetic_config() const
{
    return nullptr;
}

bool UndecidedProtocol::use_blank_correction() const
{
    return false;
}

osr::foundation::math::FittingAlgorithm UndecidedProtocol::fitting_algorithm() const
{
    return static_cast<osr::foundation::math::FittingAlgorithm>(0);
}

osr::foundation::math::FittingWeightMode UndecidedProtocol::fitting_weight_mode() const
{
    return static_cast<osr::foundation::math::FittingWeightMode>(0);
}

// Clearing at each call drops whatever an earlier caller wrote through the reference. All calls
// share one object, so a reference kept from before sees it emptied too.
std::optional<std::reference_wrapper<BaseProtocol::FittingParameters>> UndecidedProtocol::fitting_parameters_ref()
{
    d->no_parameters.clear();
    return std::ref(d->no_parameters);
}

std::optional<std::reference_wrapper<BaseProtocol::FittingParameters const>>
UndecidedProtocol::fitting_parameters_ref() const
{
    // One empty object shared by all undecided protocols; being static, it outlives the reference
    // returned.
    static FittingParameters const none;
    return std::cref(none);
}

// Each call makes a new id, so criteria created from this default do not share one.
BaseProtocol::Criterion UndecidedProtocol::default_validation_criterion() const
{
    return Criterion{.enabled = false,
                     .name = {},
                     .id = osr::foundation::data::common::detail::new_document_id(),
                     .formula = {},
                     .variables = {}};
}

// False tells the caller that the algorithm was not taken; fitting_algorithm() stays the same.
bool UndecidedProtocol::set_fitting_algorithm_impl(osr::foundation::math::FittingAlgorithm /*algorithm*/)
{
    return false;
}

bool UndecidedProtocol::set_fitting_weight_mode_impl(osr::foundation::math::FittingWeightMode /*mode*/)
{
    return false;
}

bool& UndecidedProtocol::starred_data()
{
    return d->data.starred;
}

bool const& UndecidedProtocol::starred_data() const
{
    return d->data.starred;
}

// The urn stays empty here because ProtocolSteps::ensure_module() passes it to append_module
// separately.
BaseProtocol::WorkflowStepsModule UndecidedProtocol::default_workflow_steps_module() const
{
    return WorkflowStepsModule{.id = osr::foundation::data::common::detail::new_document_id(), .urn = {}, .steps = {}};
}

// The flag lives in the record, so it travels with data(), copies and clones.
bool UndecidedProtocol::q_is_new_impl() const
{
    return d->data.fresh;
}

void UndecidedProtocol::q_set_new_impl(bool is_new)
{
    d->data.fresh = is_new;
}

} // namespace data::protocol::undecided
