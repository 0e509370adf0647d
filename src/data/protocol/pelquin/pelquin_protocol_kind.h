#pragma once

// The single-cuvette reader model as its protocols describe it: registered once at start-up.

namespace data::protocol::pelquin {

void register_protocol_kind();

} // namespace data::protocol::pelquin
