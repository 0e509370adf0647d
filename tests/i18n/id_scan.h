#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kivo::test {

// One place in the code where a translation id, or what looks like one, is used.
struct IdUse {
    QString id;
    QString file;
    int line = 0;
    // Inside a qtTrId/qsTrId/QT_TRID_NOOP call (a sure id), or a text of the id's shape that may
    // travel as data to a later translation (a word-word text).
    bool in_call = false;
    // The call's result gets `.arg(...)` right away, so its text needs a placeholder.
    bool filled_with_arg = false;
};

struct IdScan {
    std::vector<IdUse> uses;
    // Literal starts of ids built at run time: `qsTrId("unit-" + name)`.
    std::vector<IdUse> prefixes;
};

// Scans one file's text. Comments are skipped; C++ raw strings are embedded documents and skipped
// too. QML and JavaScript (`script`) also quote with single quotes.
[[nodiscard]] IdScan scan_ids(QString const& text, QString const& file, bool script);

// Scans every C++, QML and JavaScript file below the given folders and the given single files.
[[nodiscard]] IdScan scan_id_files(QStringList const& paths);

} // namespace kivo::test
