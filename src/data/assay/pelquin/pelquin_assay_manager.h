#pragma once

// The data manager of Pelquin assays: their list model kept in step with the collection ("assay",
// "plq") of the document database. Start-up registers it in the assay registry; the readout job
// manager and the result-file importer look it up by this type.

#include "data/assay/pelquin/pelquin_assay_model.h"
#include "data/assay/pelquin/pelquin_assay_serializer.h"
#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

namespace data::assay::pelquin {

using PelquinAssayManager =
    osr::foundation::data::DataManager<PelquinAssayModel, osr::foundation::data::DataStorage<PelquinAssay>>;

} // namespace data::assay::pelquin

// Made once, in pelquin_assay_manager.cpp: every user of the manager links that instance.
extern template class osr::foundation::data::DataStorage<data::assay::pelquin::PelquinAssay>;
extern template class osr::foundation::data::DataManager<data::assay::pelquin::PelquinAssayModel, osr::foundation::data::DataStorage<data::assay::pelquin::PelquinAssay>>;
