#pragma once

// The Qt side shared by the list models of the protocol types: the roles of a protocol row, their
// values, the refresh of the names after a language change and the notifications of a row's
// protocol. TypedProtocolListModel<T> (typed_protocol_list_model.h) joins it to the rows of one
// protocol type.

#include "foundation/data/registry/storable_q_abstract_list_model.h"

#include <boost/uuid/uuid.hpp>

#include <QHash>
#include <QVariant>

namespace data::protocol {

class BaseProtocol;

class ProtocolListModel : public osr::foundation::data::StorableQAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1, // 257 "id": QUuid
        ProtocolRole,              // 258 "protocol": the protocol as a pointer of the row's type
        LastModifiedRole,          // 259 "last_modified": QDateTime
        NameRole,                  // 260 "name": the name, or "untitled-protocol-name" translated
        StarredRole,               // 261 "starred": bool
        ErrorRole,                 // 262 "error": bool, false while the protocol is new
        TypeRole,                  // 263 "type": CommonBase::Type
    };

    ~ProtocolListModel() override;

    // How the "error" role judges a protocol that is not new: true when it has findings. The error
    // detection knows every protocol type, and so sits above the lists that show them; it installs
    // its check once at start-up. Until then a protocol shows no error. GUI thread only.
    using ErrorCheck = bool (*)(BaseProtocol const& protocol);
    static void set_error_check(ErrorCheck check);

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;

protected:
    // Without a parent; after a language change the names of every row are refreshed once.
    ProtocolListModel();

    // The protocol of a row (valid rows only), the row's protocol as a QVariant of its own pointer
    // type, and the first row holding the protocol with that id (-1 when none does).
    [[nodiscard]] virtual BaseProtocol const& protocol_at(int row) const = 0;
    [[nodiscard]] virtual QVariant protocol_value(int row) const = 0;
    [[nodiscard]] virtual int protocol_row(boost::uuids::uuid const& id) const = 0;

    // Passes the protocol's storable changes on as storable_data_changed(row) and refreshes the
    // row's name, last-modified and error roles. The row is found by id when a signal comes, so the
    // connections stay right while rows move; a protocol no longer listed has no effect.
    void watch(BaseProtocol* protocol);
    // Drops the connections watch() made.
    void unwatch(BaseProtocol* protocol);

private:
    [[nodiscard]] bool has_error(BaseProtocol const& protocol) const;
    void forget_errors(int first, int last, QList<int> const& roles = {});

    // The error check's answer for each protocol asked about since its last change: a sorted or
    // filtered view asks for a row's roles many times, and the check reads the whole protocol.
    mutable QHash<BaseProtocol const*, bool> errors_;
};

} // namespace data::protocol
