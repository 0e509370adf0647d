/*
 * Builds the base part of a protocol, hands it between threads and emits the signals that follow
 * from changed analysis, evaluation, new and starred states. Stored values stay with the concrete
 * class and are reached through its virtual accessors, while the helpers for steps, kinetic
 * timing, validation, lock and fitting sit behind d, bound to one owner. A concrete class stores
 * its new value first and then calls the announce functions, which read the current state back.
 */
#include "data/protocol/base_protocol.h"

#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/fitting_conversions.h"
#include "data/protocol/protocol_kinds.h"
#include "foundation/logging/logger.h"
#include "log/log_categories.h"

#include <fmt/format.h>

#include <QThread>

#include <utility>

namespace data::protocol {

namespace detail {

std::shared_ptr<spdlog::logger> app_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

// The time is touched first, so a slot that stores the document directly on the signal already
// writes the new time.
void touch_and_store(BaseProtocol& protocol)
{
    protocol.touch_last_modified();
    Q_EMIT protocol.storable_data_changed();
}

// The parameter has been moved from when the helpers are built, so this->type_id must name the
// member, which has to be declared before them. The id "osr.plq.protocol" gives the kinetic helper
// "osr.plq.protocol.kinetic".
BaseProtocolPrivate::BaseProtocolPrivate(BaseProtocol* owner, std::string type_id)
    : owner(owner), type_id(std::move(type_id)), steps(*owner, fmt::format("{}.workflow.steps", this->type_id)),
      kinetic(*owner, fmt::format("{}.kinetic", this->type_id)),
      validation(*owner, fmt::format("{}.assay_validation", this->type_id)),
      lock(*owner, fmt::format("{}.restriction_policy", this->type_id)), fitting(*owner)
{
}

} // namespace detail

BaseProtocol::BaseProtocol(std::string type_id)
    : d(std::make_unique<detail::BaseProtocolPrivate>(this, std::move(type_id)))
{
}

// The helpers refer to their owner, so sharing or copying d would tie the copy to the source; only
// the type id is taken over.
BaseProtocol::BaseProtocol(BaseProtocol const& other)
    : ProtocolLayers(other), d(std::make_unique<detail::BaseProtocolPrivate>(this, other.d->type_id))
{
}

// Delegates to the copy constructor, so the source keeps its own d and remains usable.
BaseProtocol::BaseProtocol(BaseProtocol&& other) : BaseProtocol(static_cast<BaseProtocol const&>(other)) {}

BaseProtocol& BaseProtocol::operator=(BaseProtocol&& /*other*/) noexcept
{
    return *this;
}

BaseProtocol::~BaseProtocol() = default;

void BaseProtocol::move_to_thread(QThread* thread)
{
    if (thread == nullptr || thread == this->thread())
        return;
    // moveToThread takes along only the protocol's QObject children, so objects outside that tree
    // are handed over separately.
    d->fitting.move_to_thread(thread);
    d->lock.move_to_thread(thread);
    move_own_objects_to_thread(thread);
    moveToThread(thread);
}

void BaseProtocol::announce_evaluation(Evaluation evaluation)
{
    Q_EMIT evaluation_trid_changed();
    Q_EMIT evaluation_changed(evaluation);
}

void BaseProtocol::announce_analysis(Analysis analysis)
{
    // Evaluation and fitting algorithm are read back here, so the concrete class must have stored
    // them before announcing.
    announce_evaluation(evaluation());
    if (analysis == Analysis::Regression) {
        Q_EMIT fitting_mode_changed(data::protocol::to_fitting_mode(fitting_algorithm()));
        Q_EMIT fitting_formula_source_changed(data::protocol::fitting_formula_source(fitting_algorithm()));
    }
    Q_EMIT analysis_trid_changed();
    analysis_follow_ups();
    Q_EMIT analysis_changed(analysis);
}

void BaseProtocol::clear_verification()
{
    auto const& common = common_data();
    // Read before the base call removes the flag; an unset flag counts as unverified, so a second
    // clearing emits nothing.
    bool const was_verified = common.verified.value_or(false);
    ProtocolLayers::clear_verification();
    if (was_verified)
        Q_EMIT requires_duplicate_choice_changed();
}

std::string const& BaseProtocol::type_id() const
{
    return d->type_id;
}

bool BaseProtocol::q_undecided() const
{
    return is_undecided(this);
}

std::shared_ptr<BaseProtocol> BaseProtocol::shared_ptr()
{
    // lock() on the weak pointer yields an empty result where shared_from_this() would throw, also
    // while the constructor is still running.
    return std::static_pointer_cast<BaseProtocol>(weak_from_this().lock());
}

std::shared_ptr<BaseProtocol const> BaseProtocol::shared_ptr_const() const
{
    return std::static_pointer_cast<BaseProtocol const>(weak_from_this().lock());
}

std::weak_ptr<BaseProtocol> BaseProtocol::weak_ptr()
{
    return shared_ptr();
}

bool BaseProtocol::q_is_new() const
{
    return q_is_new_impl();
}

void BaseProtocol::q_set_new(bool is_new)
{
    if (is_new == q_is_new_impl())
        return;
    q_set_new_impl(is_new);
    Q_EMIT is_new_changed();
}

bool BaseProtocol::starred() const
{
    return starred_data();
}

void BaseProtocol::set_starred(bool starred)
{
    if (starred == starred_data())
        return;
    // Writes through the reference into the concrete class's record before emitting, so listeners
    // read the new value.
    starred_data() = starred;
    Q_EMIT starred_changed(starred);
    detail::touch_and_store(*this);
}

QString BaseProtocol::analysis_trid() const
{
    // Without a default label a compiler can warn when a new enumerator is not handled.
    switch (analysis()) {
    case Analysis::NoAnalysis: return QStringLiteral("analysis-none");
    case Analysis::Direct: return QStringLiteral("analysis-direct");
    case Analysis::Regression: return QStringLiteral("analysis-regression");
    }
    return {};
}

QString BaseProtocol::evaluation_trid() const
{
    switch (evaluation()) {
    case Evaluation::NoEvaluation: return QStringLiteral("evaluation-none");
    case Evaluation::Quantitative: return QStringLiteral("evaluation-quantitative");
    case Evaluation::Qualitative: break;
    }
    return {};
}

std::string format_as(BaseProtocol const& protocol)
{
    return fmt::format("{} {}", protocol.name(), protocol.q_id().toString(QUuid::WithBraces).toStdString());
}

} // namespace data::protocol
