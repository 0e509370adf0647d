#pragma once

// The Zorvane reader model as its assays describe it, with its protocols: registered once at
// start-up.

namespace data::assay::zorvane {

void register_assay_kind();

} // namespace data::assay::zorvane
