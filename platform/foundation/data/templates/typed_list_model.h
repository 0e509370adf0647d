#pragma once

// The part every typed document list shares: the rows of DataModel<T> shown through a list
// model Base (a QAbstractListModel with the document type's roles). Base offers watch(T*) and
// unwatch(T*), the q_loading/q_set_loading pair and loading_data_changed(); the typed list of
// each document kind adds how a row's document is reached under that kind's names.

#include "foundation/data/templates/data_model.h"

#include <QModelIndex>

namespace osr::foundation::data {

template<class Base, class T>
class TypedListModel : public Base, public DataModel<T> {
protected:
    using Rows = DataModel<T>;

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

    // Connecting is safe from any thread; the connections act on the list's thread.
    void prepare_row(T& document) override { this->watch(&document); }

protected:
    TypedListModel() = default;
    ~TypedListModel() = default;

    void data_rows_adding_begins(int first, int last) override { this->beginInsertRows({}, first, last); }
    void data_rows_added(int first, int last) override
    {
        this->endInsertRows();
        if (Rows::inserting_prepared_rows())
            return;
        for (int row = first; row <= last; ++row)
            this->watch(Rows::rows().at(row).get());
    }
    void data_row_changed(int row) override { Q_EMIT this->dataChanged(this->index(row), this->index(row)); }
    // A document that leaves the list no longer speaks for a row: someone may keep and edit it.
    void data_rows_removing_begins(int first, int last) override
    {
        for (int row = first; row <= last; ++row)
            this->unwatch(Rows::rows().at(row).get());
        this->beginRemoveRows({}, first, last);
    }
    void data_rows_removed(int /*first*/, int /*last*/) override { this->endRemoveRows(); }
    void notify_loading_data_changed() override { Q_EMIT this->loading_data_changed(); }
};

} // namespace osr::foundation::data
