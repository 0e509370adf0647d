#pragma once

// The list of the loaded Zorvane assays. The application registers no Zorvane assay manager, so
// only a registry that is given one (a test, a later release) fills such a list.

#include "data/assay/typed_assay_list_model.h"
#include "data/assay/zorvane/zorvane_assay.h"

namespace data::assay::zorvane {

class ZorvaneAssayModel : public TypedAssayListModel<ZorvaneAssay> {
    Q_OBJECT

public:
    ZorvaneAssayModel();
    ~ZorvaneAssayModel() override;
};

} // namespace data::assay::zorvane

