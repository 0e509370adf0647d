#pragma once

// The list model of one protocol type T: the rows of DataModel<T> shown through the roles of
// ProtocolListModel. A protocol type's model is
//
//   class PelquinProtocolModel : public TypedProtocolListModel<PelquinProtocol> { Q_OBJECT ... };
//
// and its data manager owns it, fills it and stores the protocols whose rows report a change.

#include "data/protocol/protocol_list_model.h"
#include "data/templates/data_model.h"

#include <vector>

namespace data::protocol {

template<class T>
class TypedProtocolListModel : public ProtocolListModel, public osr::foundation::data::DataModel<T> {
    using Rows = osr::foundation::data::DataModel<T>;

public:
    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(Rows::rows().size());
    }

    [[nodiscard]] bool q_loading() const override { return Rows::loading(); }
    void q_set_loading(bool loading) override { Rows::set_loading(loading); }

    // `count` new protocols of the type at `row`; false for a row outside 0 .. rowCount.
    bool insertRows(int row, int count, QModelIndex const& parent = {}) override
    {
        if (row < 0 || row > rowCount() || count < 0 || parent.isValid())
            return false;
        std::vector<T> protocols(static_cast<std::size_t>(count));
        Rows::add_items(std::move(protocols), row);
        return true;
    }

    // False, with nothing removed, unless rows row .. row + count - 1 all exist.
    bool removeRows(int row, int count, QModelIndex const& parent = {}) override
    {
        if (!Rows::can_remove(row, count) || parent.isValid())
            return false;
        Rows::remove_items(row, count);
        return true;
    }

protected:
    TypedProtocolListModel() = default;
    ~TypedProtocolListModel() = default;

    [[nodiscard]] BaseProtocol const& protocol_at(int row) const override { return *Rows::rows().at(row); }
    [[nodiscard]] QVariant protocol_value(int row) const override
    {
        return QVariant::fromValue(Rows::rows().at(row).get());
    }
    [[nodiscard]] int protocol_row(boost::uuids::uuid const& id) const override { return Rows::row_of(id); }

    void data_rows_adding_begins(int first, int last) override { beginInsertRows({}, first, last); }
    void data_rows_added(int first, int last) override
    {
        endInsertRows();
        for (int row = first; row <= last; ++row)
            watch(Rows::rows().at(row).get());
    }
    void data_row_changed(int row) override { Q_EMIT dataChanged(index(row), index(row)); }
    // A protocol that leaves the list no longer speaks for a row: someone may keep and edit it.
    void data_rows_removing_begins(int first, int last) override
    {
        for (int row = first; row <= last; ++row)
            unwatch(Rows::rows().at(row).get());
        beginRemoveRows({}, first, last);
    }
    void data_rows_removed(int /*first*/, int /*last*/) override { endRemoveRows(); }
    void notify_loading_data_changed() override { Q_EMIT loading_data_changed(); }
};

} // namespace data::protocol
