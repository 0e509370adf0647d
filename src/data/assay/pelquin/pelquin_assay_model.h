#pragma once

// The list of the stored Pelquin assays, filled and stored by their data manager.

#include "data/assay/typed_assay_list_model.h"
#include "data/assay/pelquin/pelquin_assay.h"

namespace data::assay::pelquin {

class PelquinAssayModel : public TypedAssayListModel<PelquinAssay> {
    Q_OBJECT

public:
    PelquinAssayModel();
    ~PelquinAssayModel() override;
};

} // namespace data::assay::pelquin

