/*
 * Holds the single instantiations of the storage and manager templates that the header declares
 * extern.
 */
#include "data/assay/zorvane/zorvane_assay_manager.h"

template class osr::foundation::data::DataStorage<data::assay::zorvane::ZorvaneAssay>;
template class osr::foundation::data::DataManager<data::assay::zorvane::ZorvaneAssayModel, osr::foundation::data::DataStorage<data::assay::zorvane::ZorvaneAssay>>;
