#pragma once

// The protocol whose device model is not chosen yet, described as the protocols of a device model
// are: it runs on no reader until it is typed. Registered once at start-up.

namespace data::protocol::undecided {

void register_protocol_kind();

} // namespace data::protocol::undecided
