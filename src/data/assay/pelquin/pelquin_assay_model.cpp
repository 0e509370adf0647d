/*
 * Defines the list model's defaulted constructor and destructor out of line.
 */
#include "data/assay/pelquin/pelquin_assay_model.h"

namespace data::assay::pelquin {

PelquinAssayModel::PelquinAssayModel() = default;

PelquinAssayModel::~PelquinAssayModel() = default;

} // namespace data::assay::pelquin
