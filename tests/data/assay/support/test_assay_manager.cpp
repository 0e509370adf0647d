/*
 * Holds the single instantiation of both templates that the header's extern declarations rely on.
 */
#include "test_assay_manager.h"

template class osr::foundation::data::DataStorage<kivo::test::assay::TestPlateAssay>;
template class osr::foundation::data::DataManager<kivo::test::assay::TestAssayModel,
                                                  kivo::test::assay::TestAssayStorage>;
