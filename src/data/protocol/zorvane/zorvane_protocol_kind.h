#pragma once

// The absorbance plate reader models as their protocols describe them: registered once at start-up.

namespace data::protocol::zorvane {

void register_protocol_kind();

} // namespace data::protocol::zorvane
