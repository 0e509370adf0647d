// The restriction lock of a protocol: a password, and per restriction key a hidden and a
// read-only flag, kept in the protocol's restriction-policy module.

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/enum_text.h"

#include <QJSEngine>

namespace data::protocol {

namespace {

constexpr int key_count = 18;

// Every restriction key, in key order.
template<class Visit>
bool any_key(Visit visit)
{
    for (int key = 0; key < key_count; ++key)
        if (visit(static_cast<RestrictionKey>(key)))
            return true;
    return false;
}

template<class Visit>
void each_key(Visit visit)
{
    for (int key = 0; key < key_count; ++key)
        visit(static_cast<RestrictionKey>(key));
}

bool has_custom_step(BaseProtocol const& protocol)
{
    return std::ranges::any_of(protocol.workflow_steps(), [](BaseProtocol::Step const& step) {
        return std::holds_alternative<osr::foundation::data::module::v1::WorkflowSteps::Custom>(step.as_variant());
    });
}

void remove_custom_steps(BaseProtocol& protocol)
{
    for (auto index = protocol.workflow_steps().size(); index-- > 0;)
        if (std::holds_alternative<osr::foundation::data::module::v1::WorkflowSteps::Custom>(
                protocol.workflow_steps()[index].as_variant()))
            protocol.remove_workflow_step(index);
}

} // namespace

void BaseProtocol::announce_lock()
{
    Q_EMIT requires_duplicate_choice_changed();
    Q_EMIT locked_changed(locked());
}

bool BaseProtocol::locked() const
{
    auto const* module = d->policy_module();
    return module != nullptr && !module->is_password_valid("");
}

bool BaseProtocol::lock(std::string const& password)
{
    if (locked() || password.empty())
        return false;
    d->ensure_policy_module().set_password(password);
    announce_lock();
    d->touch_and_store();
    return true;
}

bool BaseProtocol::unlock(std::string const& password)
{
    if (!locked())
        return true;
    detail::app_log()->info("Trying to unlock protocol...");
    auto* module = d->policy_module();
    if (!module->is_password_valid(password)) {
        detail::app_log()->info("Unlock: password wrong");
        return false;
    }
    module->set_password("");
    detail::app_log()->info("Unlock: success");
    announce_lock();
    d->touch_and_store();
    return true;
}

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
    auto const* module = d->policy_module();
    return module != nullptr && module->is_value_hidden(enum_text(key));
}

bool BaseProtocol::is_read_only_restriction(RestrictionKey key) const
{
    auto const* module = d->policy_module();
    return module != nullptr && module->is_value_read_only(enum_text(key));
}

bool BaseProtocol::set_hidden_restriction(RestrictionKey key, bool hidden)
{
    if (locked()) {
        detail::app_log()->info("Restrictions of protocol {} cannot change while it is locked.", *this);
        return false;
    }
    d->ensure_policy_module().set_value_hidden(enum_text(key), hidden);
    d->touch_and_store();
    Q_EMIT requires_duplicate_choice_changed();
    Q_EMIT has_nonempty_hidden_restrictions_changed();
    return true;
}

bool BaseProtocol::set_read_only_restriction(RestrictionKey key, bool read_only)
{
    if (locked()) {
        detail::app_log()->info("Restrictions of protocol {} cannot change while it is locked.", *this);
        return false;
    }
    d->ensure_policy_module().set_value_read_only(enum_text(key), read_only);
    d->touch_and_store();
    Q_EMIT requires_duplicate_choice_changed();
    return true;
}

bool BaseProtocol::requires_duplicate_choice() const
{
    return verified() || locked()
           || any_key([this](RestrictionKey key) { return is_hidden_restriction(key) || is_read_only_restriction(key); });
}

bool BaseProtocol::has_nonempty_hidden_restrictions() const
{
    return any_key([this](RestrictionKey key) {
        return is_hidden_restriction(key) && restricted_part_has_content(key);
    });
}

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
    case RestrictionKey::CustomWorkflow: return has_custom_step(*this);
    default: return true;
    }
}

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
        while (validation_criteria_count() > 0)
            remove_validation_criteria(0);
        return;
    case RestrictionKey::CustomWorkflow: remove_custom_steps(*this); return;
    default: return;
    }
}

RestrictionPolicy* BaseProtocol::restriction_policy(RestrictionKey policy)
{
    if (!d->protocol_accessor.is_hidden)
        d->protocol_accessor = {
            [this](RestrictionKey key) { return is_hidden_restriction(key); },
            [this](RestrictionKey key, bool hidden) { return set_hidden_restriction(key, hidden); },
            [this](RestrictionKey key) { return is_read_only_restriction(key); },
            [this](RestrictionKey key, bool read_only) { return set_read_only_restriction(key, read_only); },
        };
    auto& object = d->restriction_policies[policy];
    if (!object) {
        object = std::make_shared<RestrictionPolicy>(d->protocol_accessor, policy);
        QJSEngine::setObjectOwnership(object.get(), QJSEngine::CppOwnership);
    }
    return object.get();
}

void BaseProtocol::unlock_duplicate()
{
    clear_verification();
    if (auto* module = d->policy_module(); module != nullptr && !module->is_password_valid("")) {
        module->set_password("");
        announce_lock();
    }
    each_key([this](RestrictionKey key) {
        if (is_hidden_restriction(key)) {
            clear_restricted_part(key);
            set_hidden_restriction(key, false);
        }
        if (is_read_only_restriction(key))
            set_read_only_restriction(key, false);
    });
    d->touch_and_store();
}

} // namespace data::protocol
