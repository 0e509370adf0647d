/*
 * Defines the list model's constructor and destructor out of line; both are defaulted.
 */
#include "data/assay/zorvane/zorvane_assay_model.h"

namespace data::assay::zorvane {

ZorvaneAssayModel::ZorvaneAssayModel() = default;

ZorvaneAssayModel::~ZorvaneAssayModel() = default;

} // namespace data::assay::zorvane
