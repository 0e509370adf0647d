#pragma once

// The CSV export of a result: its name, protocol and time, a line saying so when the result is not
// complete, the synopsis rows, then the tables the result view shows (the plate heat map, the
// blanks, standards and samples tables, the validation table), each in its own block.

#include "data/assay/view/csv_writer.h"

#include <QString>

namespace data::settings {
class CsvOptions;
}

namespace data::assay {
class BaseAssay;
}

namespace data::assay::view {
class PlateResultModel;
class ResultModel;
class ValidationResultModel;

// The tables of the export; a missing one is left out, as is one without rows.
struct CsvExportTables {
    PlateResultModel const* heatmap = nullptr;
    ResultModel const* blanks = nullptr;
    ResultModel const* standards = nullptr;
    ResultModel const* samples = nullptr;
    ValidationResultModel const* validation = nullptr;
};

// The user's decimal point and delimiter while custom options are on, else the default locale's
// decimal point with ";" beside a decimal comma and "," otherwise. Options whose delimiter is the
// decimal point would make numbers unreadable; the locale's pair stands in for them.
[[nodiscard]] CsvFormat csv_export_format(settings::CsvOptions const* options);

// The whole document, lines ended by "\n".
[[nodiscard]] QString csv_export_document(BaseAssay const& assay, CsvExportTables const& tables,
                                          CsvFormat const& format);

} // namespace data::assay::view
