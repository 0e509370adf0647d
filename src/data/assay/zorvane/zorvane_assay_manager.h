#pragma once

// The data manager type of Zorvane assays over the collection ("assay", "zrv"). Start-up registers
// none; the readout job manager looks it up by this type and finds it only where one was registered.

#include "data/assay/zorvane/zorvane_assay_model.h"
#include "data/assay/zorvane/zorvane_assay_serializer.h"
#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

namespace data::assay::zorvane {

using ZorvaneAssayManager =
    osr::foundation::data::DataManager<ZorvaneAssayModel, osr::foundation::data::DataStorage<ZorvaneAssay>>;

} // namespace data::assay::zorvane

// Made once, in zorvane_assay_manager.cpp: every user of the manager links that instance.
extern template class osr::foundation::data::DataStorage<data::assay::zorvane::ZorvaneAssay>;
extern template class osr::foundation::data::DataManager<data::assay::zorvane::ZorvaneAssayModel, osr::foundation::data::DataStorage<data::assay::zorvane::ZorvaneAssay>>;
