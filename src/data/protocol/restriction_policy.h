#pragma once

// The QML object of one restriction key of one protocol: whether that part of the protocol is
// hidden from other users and whether it is read-only. It reaches the protocol only through the
// accessor's callbacks, which the protocol fills; the protocol owns the object.

#include "data/protocol/protocol_enums.h"

#include <QObject>

#include <functional>

namespace data::protocol {

class RestrictionPolicy : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hidden READ hidden WRITE set_hidden NOTIFY hidden_changed)
    Q_PROPERTY(bool read_only READ read_only WRITE set_read_only NOTIFY read_only_changed)

public:
    struct ProtocolAccessor {
        std::function<bool(RestrictionKey)> is_hidden;
        // True when the protocol took the flag (a locked protocol refuses it).
        std::function<bool(RestrictionKey, bool)> set_hidden;
        std::function<bool(RestrictionKey)> is_read_only;
        std::function<bool(RestrictionKey, bool)> set_read_only;
    };

    RestrictionPolicy(ProtocolAccessor accessor, RestrictionKey key);

    [[nodiscard]] RestrictionKey key() const { return key_; }
    [[nodiscard]] bool hidden() const;
    void set_hidden(bool hidden);
    [[nodiscard]] bool read_only() const;
    void set_read_only(bool read_only);

Q_SIGNALS:
    void hidden_changed();
    void read_only_changed();

private:
    ProtocolAccessor accessor_;
    RestrictionKey key_;
};

} // namespace data::protocol
