#pragma once

// The Zorvane reader model, described once: its protocols, assays and workflows are registered by
// this one call at start-up.

namespace readout::zorvane {

void register_reader();

} // namespace readout::zorvane
