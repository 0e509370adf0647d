#pragma once

#include <QObject>

namespace kivo::test {

// Writes through a null pointer: the crash the check of the test mains' stack printing plants.
[[gnu::noipa]] void planted_segfault();

// The planted crash, as a QML test reaches it.
class PlantedCrash : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void segfault() const;
};

} // namespace kivo::test
