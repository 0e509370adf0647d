#pragma once

#include <QMetaObject>

#include <vector>

namespace utility {

// Signal connections that are cut together: on `clear()` and when the bundle goes.
class ConnectionBundle {
public:
    ConnectionBundle() = default;
    ~ConnectionBundle();
    ConnectionBundle(ConnectionBundle const&) = delete;
    ConnectionBundle& operator=(ConnectionBundle const&) = delete;

    void add(QMetaObject::Connection connection);
    // Disconnects every held connection, first to last; the bundle can be filled again afterwards.
    void clear();

private:
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace utility
