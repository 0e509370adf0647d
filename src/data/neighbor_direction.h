#pragma once

// The enumerations of the namespace `data` that QML sees (as "Data"). This header holds the
// namespace's one Q_NAMESPACE: further such enumerations of `data` belong here too.

#include <QObject>

namespace data {
Q_NAMESPACE

// Which neighbours of a well hold the same component row; a bit mask of these values.
enum NeighborDirection { NoNeighbors = 0, TopNeighbor = 1, RightNeighbor = 2, BottomNeighbor = 4, LeftNeighbor = 8 };
Q_ENUM_NS(NeighborDirection)

} // namespace data
