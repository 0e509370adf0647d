#pragma once

// The list of the stored Miravex assays, filled and stored by their data manager.

#include "data/assay/typed_assay_list_model.h"
#include "data/assay/miravex/miravex_assay.h"

namespace data::assay::miravex {

class MiravexAssayModel : public TypedAssayListModel<MiravexAssay> {
    Q_OBJECT

public:
    MiravexAssayModel();
    ~MiravexAssayModel() override;
};

} // namespace data::assay::miravex

