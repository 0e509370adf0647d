#include "data/protocol/restriction_policy.h"

namespace data::protocol {

namespace {

// Writes the flag through `set` unless `is` already reports it (or, without `is`, it is false).
// True when the protocol took it: only then is the change announced, so that a view never shows a
// flag the protocol refused.
bool write_flag(std::function<bool(RestrictionKey)> const& is, std::function<bool(RestrictionKey, bool)> const& set,
                RestrictionKey key, bool flag)
{
    if (is ? is(key) == flag : !flag)
        return false;
    return set && set(key, flag);
}

} // namespace

RestrictionPolicy::RestrictionPolicy(ProtocolAccessor accessor, RestrictionKey key)
    : accessor_(std::move(accessor)), key_(key)
{
}

bool RestrictionPolicy::hidden() const
{
    return accessor_.is_hidden && accessor_.is_hidden(key_);
}

void RestrictionPolicy::set_hidden(bool hidden)
{
    if (write_flag(accessor_.is_hidden, accessor_.set_hidden, key_, hidden))
        Q_EMIT hidden_changed();
}

bool RestrictionPolicy::read_only() const
{
    return accessor_.is_read_only && accessor_.is_read_only(key_);
}

void RestrictionPolicy::set_read_only(bool read_only)
{
    if (write_flag(accessor_.is_read_only, accessor_.set_read_only, key_, read_only))
        Q_EMIT read_only_changed();
}

} // namespace data::protocol
