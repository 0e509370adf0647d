#pragma once

// The Miravex reader model, described once: its protocols, assays and workflows are registered by
// this one call at start-up.

namespace readout::miravex {

void register_reader();

} // namespace readout::miravex
