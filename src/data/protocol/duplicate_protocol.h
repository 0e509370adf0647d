#pragma once

// Duplication of a protocol: the only way to clear a protocol's lock without its password. The
// lock is cleared on the duplicate only, together with every hidden part's content.

#include "data/protocol/base_protocol.h"

#include <string>
#include <utility>

namespace data::protocol {

namespace detail {
struct Duplication {
    static void unlock(BaseProtocol& duplicate) { duplicate.unlock_duplicate(); }
    // The copy's name is the system's, not an edit: a locked read-only name takes it too.
    static void name(BaseProtocol& duplicate, std::string const& name) { duplicate.ProtocolLayers::set_name(name); }
};
} // namespace detail

// The stored record of a duplicate of `original`: a copy of its record with a new document id,
// unlocked when `unlock` (lock, verification and hidden content cleared, every flag reset), and
// named "Copy of " followed by the name it keeps (none when a hidden name was cleared).
// `Protocol` offers data() and a constructor from its moved record.
template<class Protocol>
auto duplicate_data(Protocol const& original, bool unlock)
{
    auto record = original.data();
    record.common.set_new_id();
    Protocol duplicate(std::move(record));
    // Named after unlocking: a hidden name is cleared with the other hidden parts and must not
    // come back through the copy's name.
    if (unlock)
        detail::Duplication::unlock(duplicate);
    detail::Duplication::name(duplicate, "Copy of " + duplicate.name());
    return duplicate.data();
}

} // namespace data::protocol
