/*
 * Instantiates the storage and manager templates for Miravex assays, matching the header's extern
 * template declarations.
 */
#include "data/assay/miravex/miravex_assay_manager.h"

template class osr::foundation::data::DataStorage<data::assay::miravex::MiravexAssay>;
template class osr::foundation::data::DataManager<data::assay::miravex::MiravexAssayModel, osr::foundation::data::DataStorage<data::assay::miravex::MiravexAssay>>;
