/*
 * Instantiates the storage and manager templates that the header declares extern, so users can
 * link.
 */
#include "data/assay/pelquin/pelquin_assay_manager.h"

template class osr::foundation::data::DataStorage<data::assay::pelquin::PelquinAssay>;
template class osr::foundation::data::DataManager<data::assay::pelquin::PelquinAssayModel, osr::foundation::data::DataStorage<data::assay::pelquin::PelquinAssay>>;
