#pragma once

// The CSV exports of today's results, frozen once as fixtures (tests/support/fixture.h): an export
// must stay the same, byte for byte, whatever writes it. The one line that follows the clock, the
// result's last change, stands in the fixture as "{last modified}" and is filled in from the
// result; so do the other texts of the clock the caller names, each by its own placeholder. A
// differing export is left in the working folder under the fixture's name, to compare.

#include "fixture.h"

#include "foundation/data/common/v1/common_base.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace kivo::test {

inline void expect_frozen_csv(QString const& csv, osr::foundation::data::common::v1::CommonBase const& result,
                              std::string const& name, std::vector<std::pair<QString, QString>> const& clock_texts = {})
{
    auto const modified = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(result.last_modified().time_since_epoch()).count());
    auto const time = modified.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    auto const at = csv.indexOf(QLatin1Char('\n') + time + QLatin1Char('\n'));
    ASSERT_GE(at, 0) << name << ": the export names the result's last change";
    auto replaced = QString(csv).replace(at + 1, time.size(), QStringLiteral("{last modified}"));
    for (auto const& [text, placeholder] : clock_texts)
        replaced.replace(text, placeholder);
    auto const stable = replaced.toUtf8().toStdString();
    std::string expected;
    try {
        expected = fixture(name);
    } catch (std::exception const& missing) {
        ADD_FAILURE() << missing.what();
    }
    EXPECT_EQ(stable, expected) << name;
    if (stable == expected)
        return;
    QFile actual(QString::fromStdString(name));
    if (actual.open(QIODevice::WriteOnly))
        actual.write(stable.data(), static_cast<qint64>(stable.size()));
}

} // namespace kivo::test
