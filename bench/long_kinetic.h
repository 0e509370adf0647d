#pragma once

// A long kinetic run for the benches that open results: the archive's 60-cycle kinetic result
// (archive_documents.h) read on for `cycles` cycles of a second each, its plates repeating those
// of the first run, and evaluated again by the application's own evaluation. Needs a QApplication
// and the registered device models; it evaluates on a folder of its own and leaves the process's
// settings as they were.

#include "data/assay/miravex/miravex_assay.h"

#include <cstddef>

namespace kivo::bench {

[[nodiscard]] data::assay::miravex::MiravexAssay::Data long_kinetic(data::assay::miravex::MiravexAssay::Data const& kinetic,
                                                                     std::size_t cycles);

} // namespace kivo::bench
