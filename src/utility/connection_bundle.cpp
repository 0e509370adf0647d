/*
 * Holds connection handles in the order they were added; clearing passes each to
 * QObject::disconnect, which does nothing for one already broken.
 */
#include "utility/connection_bundle.h"

#include <QObject>

namespace utility {

ConnectionBundle::~ConnectionBundle()
{
    clear();
}

void ConnectionBundle::add(QMetaObject::Connection connection)
{
    connections_.push_back(std::move(connection));
}

void ConnectionBundle::clear()
{
    for (auto const& connection : connections_)
        QObject::disconnect(connection);
    connections_.clear();
}

} // namespace utility
