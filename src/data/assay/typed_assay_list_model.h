#pragma once

// The list model of one assay type T: the rows of DataModel<T> shown through the roles of
// AssayListModel. An assay type's model is
//
//   class MiravexAssayModel : public TypedAssayListModel<MiravexAssay> { Q_OBJECT ... };
//
// and its data manager (DataManager<MiravexAssayModel, DataStorage<MiravexAssay>>, registered in
// the assay registry) owns it, fills it and stores the assays whose rows report a change.

#include "data/assay/assay_list_model.h"
#include "data/templates/data_model.h"

namespace data::assay {

template<class T>
class TypedAssayListModel : public AssayListModel, public osr::foundation::data::DataModel<T> {
    using Rows = osr::foundation::data::DataModel<T>;

public:
    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(Rows::rows().size());
    }
    [[nodiscard]] bool q_loading() const override { return Rows::loading(); }
    void q_set_loading(bool loading) override { Rows::set_loading(loading); }

    // False, with nothing removed, unless rows row .. row + count - 1 all exist.
    bool removeRows(int row, int count, QModelIndex const& parent = {}) override
    {
        if (!Rows::can_remove(row, count) || parent.isValid())
            return false;
        Rows::remove_items(row, count);
        return true;
    }

protected:
    TypedAssayListModel() = default;
    ~TypedAssayListModel() = default;

    [[nodiscard]] BaseAssay const& assay_at(int row) const override { return *Rows::rows().at(row); }
    [[nodiscard]] QVariant assay_value(int row) const override { return QVariant::fromValue(Rows::rows().at(row).get()); }
    [[nodiscard]] int assay_row(boost::uuids::uuid const& id) const override { return Rows::row_of(id); }

    void data_rows_adding_begins(int first, int last) override { beginInsertRows({}, first, last); }
    void data_rows_added(int first, int last) override
    {
        endInsertRows();
        for (int row = first; row <= last; ++row)
            watch(Rows::rows().at(row).get());
    }
    void data_row_changed(int row) override { Q_EMIT dataChanged(index(row), index(row)); }
    // Someone may keep and edit an assay that left the list; it must not store under another's row.
    void data_rows_removing_begins(int first, int last) override
    {
        for (int row = first; row <= last; ++row)
            unwatch(Rows::rows().at(row).get());
        beginRemoveRows({}, first, last);
    }
    void data_rows_removed(int /*first*/, int /*last*/) override { endRemoveRows(); }
    void notify_loading_data_changed() override { Q_EMIT loading_data_changed(); }
};

} // namespace data::assay
