#pragma once

// The single-cuvette reader model as its assays describe it, with its protocols: registered once
// at start-up.

namespace data::assay::pelquin {

void register_assay_kind();

} // namespace data::assay::pelquin
