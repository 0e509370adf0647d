#pragma once

// The list model of one protocol type T: the rows of DataModel<T> shown through the roles of
// ProtocolListModel. A protocol type's model is
//
//   class PelquinProtocolModel : public TypedProtocolListModel<PelquinProtocol> { Q_OBJECT ... };
//
// and its data manager owns it, fills it and stores the protocols whose rows report a change.

#include "data/protocol/protocol_list_model.h"
#include "foundation/data/templates/typed_list_model.h"

#include <vector>

namespace data::protocol {

template<class T>
class TypedProtocolListModel : public osr::foundation::data::TypedListModel<ProtocolListModel, T> {
    using Rows = osr::foundation::data::DataModel<T>;

public:
    // `count` new protocols of the type at `row`; false for a row outside 0 .. rowCount.
    bool insertRows(int row, int count, QModelIndex const& parent = {}) override
    {
        if (row < 0 || row > this->rowCount() || count < 0 || parent.isValid())
            return false;
        std::vector<T> protocols(static_cast<std::size_t>(count));
        Rows::add_items(std::move(protocols), row);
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
};

} // namespace data::protocol
