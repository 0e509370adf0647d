#pragma once

// The restriction lock of a protocol: a password, and per restriction key a hidden and a
// read-only flag, kept in the protocol's restriction-policy module; with the QML object of each
// key, made on first request.

#include "data/protocol/protocol_enums.h"
#include "data/protocol/restriction_policy.h"
#include "foundation/data/module/v1/restriction_policy.h"

#include <QHash>

#include <memory>
#include <string>

class QThread;

namespace data::protocol {
class BaseProtocol;

// Qt 6.4 has no qHash for scoped enums.
inline size_t qHash(RestrictionKey key, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(key), seed);
}
} // namespace data::protocol

namespace data::protocol::detail {

class ProtocolLock {
public:
    using Module = osr::foundation::data::module::v1::RestrictionPolicy;

    ProtocolLock(BaseProtocol& owner, std::string urn);

    [[nodiscard]] bool locked() const;
    bool lock(std::string const& password);
    bool unlock(std::string const& password);
    [[nodiscard]] bool is_hidden(RestrictionKey key) const;
    [[nodiscard]] bool is_read_only(RestrictionKey key) const;
    bool set_hidden(RestrictionKey key, bool hidden);
    bool set_read_only(RestrictionKey key, bool read_only);
    [[nodiscard]] bool refuses_edit(RestrictionKey key) const;
    [[nodiscard]] bool requires_duplicate_choice() const;
    [[nodiscard]] bool has_nonempty_hidden_restrictions() const;
    RestrictionPolicy* policy(RestrictionKey key);
    // Clears the lock, the verification and every hidden part of a duplicate.
    void unlock_duplicate();
    void move_to_thread(QThread* thread);

private:
    // The module of the protocol; null when missing.
    [[nodiscard]] Module* module() const;
    // The same, created (and logged) when missing.
    Module& ensure_module();
    // Emits requires_duplicate_choice_changed and locked_changed, in that order.
    void announce() const;

    BaseProtocol& owner_;
    std::string urn_;
    QHash<RestrictionKey, std::shared_ptr<RestrictionPolicy>> policies_;
    RestrictionPolicy::ProtocolAccessor accessor_;
};

} // namespace data::protocol::detail
