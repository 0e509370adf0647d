#pragma once

// The list of test assays, as a device model's assay list is made.

#include "test_assay.h"

#include "data/assay/typed_assay_list_model.h"

namespace kivo::test::assay {

class TestAssayModel : public data::assay::TypedAssayListModel<TestPlateAssay> {
public:
    TestAssayModel() = default;
};

} // namespace kivo::test::assay
