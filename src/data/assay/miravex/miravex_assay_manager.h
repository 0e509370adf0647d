#pragma once

// The data manager of Miravex assays: their list model kept in step with the collection ("assay",
// "mvx") of the document database. Start-up registers it in the assay registry; the readout job
// manager and the result-file importer look it up by this type.

#include "data/assay/miravex/miravex_assay_model.h"
#include "data/assay/miravex/miravex_assay_serializer.h"
#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

namespace data::assay::miravex {

using MiravexAssayManager =
    osr::foundation::data::DataManager<MiravexAssayModel, osr::foundation::data::DataStorage<MiravexAssay>>;

} // namespace data::assay::miravex

// Made once, in miravex_assay_manager.cpp: every user of the manager links that instance.
extern template class osr::foundation::data::DataStorage<data::assay::miravex::MiravexAssay>;
extern template class osr::foundation::data::DataManager<data::assay::miravex::MiravexAssayModel, osr::foundation::data::DataStorage<data::assay::miravex::MiravexAssay>>;
