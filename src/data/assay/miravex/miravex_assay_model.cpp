/*
 * Defines the list model's constructor and destructor out of line, both defaulted.
 */
#include "data/assay/miravex/miravex_assay_model.h"

namespace data::assay::miravex {

MiravexAssayModel::MiravexAssayModel() = default;

MiravexAssayModel::~MiravexAssayModel() = default;

} // namespace data::assay::miravex
