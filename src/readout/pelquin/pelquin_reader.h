#pragma once

// The single-cuvette reader model, described once: its protocols, assays and workflows are
// registered by this one call at start-up.

namespace readout::pelquin {

void register_reader();

} // namespace readout::pelquin
