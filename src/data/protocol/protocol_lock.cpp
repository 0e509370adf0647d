/*
 * Locks a protocol with a password and records which of its parts are hidden or read-only.
 * Password and flags live in one module of the owner's restriction policies, found by urn and
 * created by the first write. The flags can be changed only while the protocol is unlocked, and a
 * read-only flag refuses edits only while it is locked. Checks over the keys ask the owner instead
 * of this class's own is_hidden() and is_read_only(), so the owner's answer decides.
 */
#include "data/protocol/detail/protocol_lock.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/enum_text.h"

#include <QJSEngine>

namespace data::protocol::detail {

namespace {

// The loops below cast 0 to 17 to RestrictionKey, so this must match the enumeration, whose values
// have to run from 0 without gaps. A key beyond the count would be left out of the duplicate
// checks and of unlock_duplicate().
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

} // namespace

ProtocolLock::ProtocolLock(BaseProtocol& owner, std::string urn) : owner_(owner), urn_(std::move(urn)) {}

ProtocolLock::Module* ProtocolLock::module() const
{
    return find_module(owner_.common_data().restriction_policies, urn_);
}

// For writers only. Readers call module() and take null as unlocked and unrestricted, so a query
// does not add a module to the document.
ProtocolLock::Module& ProtocolLock::ensure_module()
{
    if (auto* found = module())
        return *found;
    auto& added = append_module(owner_.common_data().restriction_policies,
                                Module{.id = osr::foundation::data::common::detail::new_document_id()}, urn_);
    app_log()->debug("Adding initial restriction policy to protocol {}", owner_);
    return added;
}

// Call it after the password has changed: locked() is read here, and the duplicate choice depends
// on it as well.
void ProtocolLock::announce() const
{
    Q_EMIT owner_.requires_duplicate_choice_changed();
    Q_EMIT owner_.locked_changed(locked());
}

bool ProtocolLock::locked() const
{
    auto const* found = module();
    // The lock is no stored flag but follows from the module's password check. unlock() and
    // unlock_duplicate() reset the password to the literal tested here, so these places must
    // change together.
    return found != nullptr && !found->is_password_valid("");
}

bool ProtocolLock::lock(std::string const& password)
{
    // A locked protocol does not take a second password; it has to be unlocked first.
    if (locked() || password.empty())
        return false;
    ensure_module().set_password(password);
    announce();
    touch_and_store(owner_);
    return true;
}

bool ProtocolLock::unlock(std::string const& password)
{
    // True means that the protocol is unlocked now, so one without a lock succeeds whatever
    // password is given.
    if (!locked())
        return true;
    app_log()->info("Trying to unlock protocol...");
    // Not null here, because locked() is true only when the module exists.
    auto* found = module();
    if (!found->is_password_valid(password)) {
        app_log()->info("Unlock: password wrong");
        return false;
    }
    found->set_password("");
    app_log()->info("Unlock: success");
    announce();
    touch_and_store(owner_);
    return true;
}

bool ProtocolLock::is_hidden(RestrictionKey key) const
{
    auto const* found = module();
    return found != nullptr && found->is_value_hidden(enum_text(key));
}

bool ProtocolLock::is_read_only(RestrictionKey key) const
{
    auto const* found = module();
    return found != nullptr && found->is_value_read_only(enum_text(key));
}

bool ProtocolLock::set_hidden(RestrictionKey key, bool hidden)
{
    if (locked()) {
        app_log()->info("Restrictions of protocol {} cannot change while it is locked.", owner_);
        return false;
    }
    ensure_module().set_value_hidden(enum_text(key), hidden);
    touch_and_store(owner_);
    Q_EMIT owner_.requires_duplicate_choice_changed();
    // set_read_only() leaves this signal out, since the property depends on hidden keys and their
    // content but not on read-only flags.
    Q_EMIT owner_.has_nonempty_hidden_restrictions_changed();
    return true;
}

bool ProtocolLock::set_read_only(RestrictionKey key, bool read_only)
{
    if (locked()) {
        app_log()->info("Restrictions of protocol {} cannot change while it is locked.", owner_);
        return false;
    }
    ensure_module().set_value_read_only(enum_text(key), read_only);
    touch_and_store(owner_);
    Q_EMIT owner_.requires_duplicate_choice_changed();
    return true;
}

bool ProtocolLock::refuses_edit(RestrictionKey key) const
{
    if (!locked() || !owner_.is_read_only_restriction(key))
        return false;
    app_log()->warn("Protocol {} is locked and its {} is read-only: the change is refused.", owner_, enum_text(key));
    return true;
}

bool ProtocolLock::requires_duplicate_choice() const
{
    return owner_.verified() || locked() || any_key([this](RestrictionKey key) {
               return owner_.is_hidden_restriction(key) || owner_.is_read_only_restriction(key);
           });
}

bool ProtocolLock::has_nonempty_hidden_restrictions() const
{
    // A hidden key whose part is empty does not count here, though it is enough for
    // requires_duplicate_choice().
    return any_key([this](RestrictionKey key) {
        return owner_.is_hidden_restriction(key) && owner_.restricted_part_has_content(key);
    });
}

RestrictionPolicy* ProtocolLock::policy(RestrictionKey restriction)
{
    // Filled on the first call, with is_hidden standing for all four callbacks. They capture this
    // object, so a policy must not be used after it is gone.
    if (!accessor_.is_hidden)
        accessor_ = {
            [this](RestrictionKey key) { return owner_.is_hidden_restriction(key); },
            [this](RestrictionKey key, bool hidden) { return owner_.set_hidden_restriction(key, hidden); },
            [this](RestrictionKey key) { return owner_.is_read_only_restriction(key); },
            [this](RestrictionKey key, bool read_only) { return owner_.set_read_only_restriction(key, read_only); },
        };
    // One object per key, created on demand and returned again on later calls, so its address
    // stays the same for QML.
    auto& object = policies_[restriction];
    if (!object) {
        object = std::make_shared<RestrictionPolicy>(accessor_, restriction);
        // The shared pointer owns the object. Without this, the QML engine could take ownership of
        // a parentless object handed to it and delete it a second time.
        QJSEngine::setObjectOwnership(object.get(), QJSEngine::CppOwnership);
    }
    return object.get();
}

void ProtocolLock::unlock_duplicate()
{
    owner_.clear_verification();
    // The lock goes first, without asking for the password, because set_hidden() and
    // set_read_only() refuse changes while the protocol is locked.
    if (auto* found = module(); found != nullptr && !found->is_password_valid("")) {
        found->set_password("");
        announce();
    }
    each_key([this](RestrictionKey key) {
        if (owner_.is_hidden_restriction(key)) {
            // Content is cleared before the flag is dropped, so what was hidden does not become
            // visible in the duplicate. Parts that are merely read-only keep their content.
            owner_.clear_restricted_part(key);
            owner_.set_hidden_restriction(key, false);
        }
        if (owner_.is_read_only_restriction(key))
            owner_.set_read_only_restriction(key, false);
    });
    touch_and_store(owner_);
}

void ProtocolLock::move_to_thread(QThread* thread)
{
    // Reaches only the policies created so far; a later one lives in the thread that calls
    // policy().
    for (auto const& policy : std::as_const(policies_))
        policy->moveToThread(thread);
}

} // namespace data::protocol::detail
