/*
 * Keeps the findings of one bound protocol and recomputes them whenever something they depend on
 * changes. Binding connects the protocol, its fitting parameters and whatever its kind's checks
 * add to a single refresh, which runs the detection from scratch, stores the result and emits the
 * update signal. Edits of the standards model and a change of language lead to the same refresh.
 * The queries read only the stored result and never run a check themselves.
 */
#include "data/protocol/errors/protocol_error.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/errors/protocol_checks.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_kinds.h"
#include "utility/language_change.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <utility>

namespace data::protocol::errors {

namespace detail {

class ProtocolErrorPrivate {
public:
    explicit ProtocolErrorPrivate(ProtocolError* owner)
        : owner(owner)
    {
    }

    void refresh()
    {
        // The lock keeps the protocol alive while the checks read it.
        if (auto const bound = protocol.lock()) {
            errors = detect_protocol_errors(*bound);
            Q_EMIT owner->error_updated();
        } else if (!errors.isEmpty()) {
            // Reached with no protocol bound or after the bound one was destroyed. The signal is
            // sent only if there were findings to clear.
            errors.clear();
            Q_EMIT owner->error_updated();
        }
    }

    // Every change the findings may depend on recomputes them.
    void watch(BaseProtocol& bound)
    {
        // All connections use the owner as their context object, which is what lets unwatch() find
        // them by sender and receiver.
        auto const on_change = [this] { refresh(); };
        QObject::connect(&bound, &BaseProtocol::analysis_changed, owner, on_change);
        QObject::connect(&bound, &BaseProtocol::fitting_mode_changed, owner, on_change);
        QObject::connect(&bound, &BaseProtocol::storable_data_changed, owner, on_change);
        // A record taken in place is no stored change of the protocol, yet brings other settings.
        QObject::connect(&bound, &BaseProtocol::record_replaced, owner, on_change);
        // A protocol may have no parameter accessor. Its signals are separate from the protocol's,
        // so they need connections of their own.
        if (auto const accessor = bound.fitting_parameters_ptr()) {
            QObject::connect(accessor.get(), &fitting::FittingsParametersAccessor::parameter_changed, owner, on_change);
            QObject::connect(accessor.get(), &fitting::FittingsParametersAccessor::parameters_reset, owner, on_change);
        }
        if (auto const* checks = capability_of<ProtocolChecks>(&bound))
            checks->watch(bound, owner, on_change);
    }

    // The accessor's connections go too: a protocol no longer bound must not recompute anything.
    void unwatch(BaseProtocol& bound) const
    {
        // The null signal and slot match every connection from the protocol to the owner,
        // including those the kind's watch made on these two objects.
        QObject::disconnect(&bound, nullptr, owner, nullptr);
        if (auto const accessor = bound.fitting_parameters_ptr())
            QObject::disconnect(accessor.get(), nullptr, owner, nullptr);
    }

    ProtocolError* owner;
    ProtocolErrors errors;
    std::weak_ptr<BaseProtocol> protocol;
    // Guarded: a model destroyed and another made at its address must still be taken as new.
    QPointer<QAbstractItemModel> standards_model;
    // Kept so that a change of model cuts exactly this connection; it is a lambda, which cannot be
    // named in a disconnect.
    QMetaObject::Connection standards_model_connection;
};

} // namespace detail

ProtocolError::ProtocolError()
    : d(std::make_unique<detail::ProtocolErrorPrivate>(this))
{
    // The findings store translated text, not message ids, so they must be computed again to
    // appear in the new language.
    utility::on_language_change(this, [this] { d->refresh(); });
}

ProtocolError::~ProtocolError() = default;

void ProtocolError::set_protocol(std::weak_ptr<BaseProtocol> protocol)
{
    // Both are locked for the whole call, so neither protocol can vanish between the comparison
    // and the change of connections.
    auto const previous = d->protocol.lock();
    auto const next = protocol.lock();
    if (previous == next)
        return;
    // Must happen before the new protocol is watched; otherwise edits of the old one would still
    // trigger a refresh.
    if (previous)
        d->unwatch(*previous);
    d->protocol = std::move(protocol);
    if (next)
        d->watch(*next);
    d->refresh();
}

void ProtocolError::set_standards_model(QAbstractItemModel* model)
{
    if (model == d->standards_model)
        return;
    // Harmless on the first call, when the stored connection is still empty.
    QObject::disconnect(d->standards_model_connection);
    d->standards_model = model;
    if (model != nullptr)
        d->standards_model_connection =
            connect(model, &QAbstractItemModel::dataChanged, this, [this] { d->refresh(); });
    d->refresh();
}

bool ProtocolError::has_errors() const
{
    return !d->errors.isEmpty();
}

bool ProtocolError::has_error(Type type) const
{
    return d->errors.contains(type);
}

QString ProtocolError::error_text(Type type) const
{
    return d->errors.value(type);
}

} // namespace data::protocol::errors
