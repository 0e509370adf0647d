#pragma once

// The data manager of the test assays, made as a device model's assay manager is: its storage and
// manager templates are instantiated once, in test_assay_manager.cpp, and only named here.

#include "test_assay_data.h"
#include "test_assay_model.h"

#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

namespace kivo::test::assay {

using TestAssayStorage = osr::foundation::data::DataStorage<TestPlateAssay>;
using TestAssayManager = osr::foundation::data::DataManager<TestAssayModel, TestAssayStorage>;

} // namespace kivo::test::assay

extern template class osr::foundation::data::DataStorage<kivo::test::assay::TestPlateAssay>;
extern template class osr::foundation::data::DataManager<kivo::test::assay::TestAssayModel,
                                                         kivo::test::assay::TestAssayStorage>;
