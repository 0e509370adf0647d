#pragma once

// The Miravex reader model as its assays describe it, with its protocols: registered once at
// start-up.

namespace data::assay::miravex {

void register_assay_kind();

} // namespace data::assay::miravex
