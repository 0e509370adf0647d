#pragma once

// The fluorescence plate reader model as its protocols describe it: registered once at start-up.

namespace data::protocol::miravex {

void register_protocol_kind();

} // namespace data::protocol::miravex
