#pragma once

// The Miravex reader model as its assays describe it, with its protocols: registered once at
// start-up.

namespace data::assay::miravex {

void register_assay_reader();

} // namespace data::assay::miravex
