#pragma once

// The CSV that the result tables and the export document write. Lines end with a line feed; a
// field holding the delimiter, a quote, a carriage return or a line feed is enclosed in quotes with
// its quotes doubled, so that a spreadsheet reads names and formulas back as they are. Text that
// begins with "=", "+", "-" or "@" is written as it is: it is the user's own text, and a field
// that a spreadsheet would take for a formula is the spreadsheet's concern.
//
// Numbers carry no group separators, and only numbers carry the CSV decimal point: names and
// formulas keep their "." even when the CSV decimal point is ",".

#include "data/format/number_display_spec.h"

#include <QString>
#include <QStringList>

namespace data::assay::view {

struct CsvFormat {
    QString decimal_point;
    QString delimiter;
};

// The field as written: quoted when it has to be.
[[nodiscard]] QString csv_field(QString const& text, QString const& delimiter);
// The fields, each written as `csv_field`, joined by the delimiter and ended with "\n".
[[nodiscard]] QString csv_line(QStringList const& fields, QString const& delimiter);
// A number as a CSV field holds it: its format's prefix and the number without its unit suffix
// and group separators, with `decimal_point` in place of the default QLocale's.
[[nodiscard]] QString csv_number(format::DisplayValue const& value, QString const& decimal_point);

} // namespace data::assay::view
