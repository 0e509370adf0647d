#pragma once

// The frozen stored texts of a test: the files in the folder "fixtures" beside its sources,
// compiled in by kivo_add_test_fixtures. Each was written once and is never regenerated, so it
// keeps standing for what an earlier release stored when today's writer changes.

#include <QFile>
#include <QString>

#include <stdexcept>
#include <string>

namespace kivo::test {

// The text of the fixture file `name` ("pelquin_protocol_v1.json"); throws when there is none.
inline std::string fixture(std::string const& name)
{
    QFile file(QStringLiteral(":/fixtures/") + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("No fixture named " + name);
    return file.readAll().toStdString();
}

} // namespace kivo::test
