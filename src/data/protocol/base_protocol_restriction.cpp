// The restriction lock of a protocol: a password, and per restriction key a hidden and a
// read-only flag, kept in the protocol's restriction-policy module.

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

namespace data::protocol {

bool BaseProtocol::locked() const
{
    return d->lock.locked();
}

bool BaseProtocol::lock(std::string const& password)
{
    return d->lock.lock(password);
}

// Clears the lock by password. A copy made through duplicate_data takes the other way,
// unlock_duplicate, which asks for none.
bool BaseProtocol::unlock(std::string const& password)
{
    return d->lock.unlock(password);
}

// toStdString gives UTF-8, so a password with non-ASCII characters matches one passed straight to
// lock or unlock only if that one is UTF-8 too.
bool BaseProtocol::q_lock(QString const& password)
{
    return lock(password.toStdString());
}

bool BaseProtocol::q_unlock(QString const& password)
{
    return unlock(password.toStdString());
}

bool BaseProtocol::is_hidden_restriction(RestrictionKey key) const
{
    return d->lock.is_hidden(key);
}

bool BaseProtocol::is_read_only_restriction(RestrictionKey key) const
{
    return d->lock.is_read_only(key);
}

bool BaseProtocol::set_hidden_restriction(RestrictionKey key, bool hidden)
{
    return d->lock.set_hidden(key, hidden);
}

bool BaseProtocol::set_read_only_restriction(RestrictionKey key, bool read_only)
{
    return d->lock.set_read_only(key, read_only);
}

bool BaseProtocol::requires_duplicate_choice() const
{
    return d->lock.requires_duplicate_choice();
}

bool BaseProtocol::has_nonempty_hidden_restrictions() const
{
    return d->lock.has_nonempty_hidden_restrictions();
}

// A part is empty when it holds the value clear_restricted_part would give it: no text, Endpoint,
// NoEvaluation, no criteria, no custom step. Keep the two switches in step, or a cleared part
// still counts as filled. A key without a case counts as filled.
bool BaseProtocol::restricted_part_has_content(RestrictionKey key) const
{
    switch (key) {
    case RestrictionKey::ProtocolName: return !name().empty();
    case RestrictionKey::ProtocolDescription: return !description().empty();
    case RestrictionKey::ManualLink: return !manual_link().empty();
    case RestrictionKey::Supplier: return !supplier().empty();
    case RestrictionKey::Logo: return !logo().empty();
    case RestrictionKey::MeasurementMethod: return measurement_method() != MeasurementMethod::Endpoint;
    case RestrictionKey::EvaluationMethod: return evaluation() != Evaluation::NoEvaluation;
    case RestrictionKey::AssayValidation: return validation_criteria_count() > 0;
    case RestrictionKey::CustomWorkflow: return d->steps.has_custom_step();
    default: return true;
    }
}

// The text parts and the logo go through the public setters, which refuse the edit while the lock
// holds that key read-only. The lock therefore has to be open before this is called, or those
// parts silently keep their content.
void BaseProtocol::clear_restricted_part(RestrictionKey key)
{
    switch (key) {
    case RestrictionKey::ProtocolName: set_name({}); return;
    case RestrictionKey::ProtocolDescription: set_description({}); return;
    case RestrictionKey::ManualLink: set_manual_link({}); return;
    case RestrictionKey::Supplier: set_supplier({}); return;
    case RestrictionKey::Logo: set_logo({}); return;
    case RestrictionKey::MeasurementMethod: set_measurement_method(MeasurementMethod::Endpoint); return;
    case RestrictionKey::EvaluationMethod: set_evaluation(Evaluation::NoEvaluation); return;
    case RestrictionKey::AssayValidation:
        // The count is read again on each pass because the later criteria move down to index 0:
        // three criteria take three removals at 0.
        while (validation_criteria_count() > 0)
            remove_validation_criteria(0);
        return;
    case RestrictionKey::CustomWorkflow: d->steps.remove_custom_steps(); return;
    default: return;
    }
}

// The lock keeps the object of each key in a shared pointer, so the caller gets a borrowed pointer
// and must not delete it.
RestrictionPolicy* BaseProtocol::restriction_policy(RestrictionKey policy)
{
    return d->lock.policy(policy);
}

void BaseProtocol::unlock_duplicate()
{
    d->lock.unlock_duplicate();
}

} // namespace data::protocol
