#pragma once

// The list model of one assay type T: the rows of DataModel<T> shown through the roles of
// AssayListModel. An assay type's model is
//
//   class MiravexAssayModel : public TypedAssayListModel<MiravexAssay> { Q_OBJECT ... };
//
// and its data manager (DataManager<MiravexAssayModel, DataStorage<MiravexAssay>>, registered in
// the assay registry) owns it, fills it and stores the assays whose rows report a change.

#include "data/assay/assay_list_model.h"
#include "foundation/data/templates/typed_list_model.h"

namespace data::assay {

template<class T>
class TypedAssayListModel : public osr::foundation::data::TypedListModel<AssayListModel, T> {
    using Rows = osr::foundation::data::DataModel<T>;

protected:
    TypedAssayListModel() = default;
    ~TypedAssayListModel() = default;

    [[nodiscard]] BaseAssay const& assay_at(int row) const override { return *Rows::rows().at(row); }
    [[nodiscard]] QVariant assay_value(int row) const override { return QVariant::fromValue(Rows::rows().at(row).get()); }
    [[nodiscard]] int assay_row(boost::uuids::uuid const& id) const override { return Rows::row_of(id); }
};

} // namespace data::assay
