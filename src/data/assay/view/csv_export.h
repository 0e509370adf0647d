#pragma once

// The CSV export of a result: its name, protocol and time, a line saying so when the result is not
// complete, the synopsis rows, then the tables the result view shows (the plate heat map, the
// blanks, standards and samples tables, the validation table), each in its own block. It is
// written from the result's own tables through the table texts the result models show, so that the
// file holds what the page shows without going through a model.

#include "data/assay/view/csv_writer.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace data::settings {
class CsvOptions;
}

namespace data::assay {
class BaseAssay;
}

namespace data::assay::view {

// The user's decimal point and delimiter while custom options are on, else the default locale's
// decimal point with ";" beside a decimal comma and "," otherwise. Options whose delimiter is the
// decimal point would make numbers unreadable; the locale's pair stands in for them.
[[nodiscard]] CsvFormat csv_export_format(settings::CsvOptions const* options);

// The whole document, lines ended by "\n"; a table without rows is left out. The heat map's block
// holds the processed values of the result column `heatmap_column`, by default those the heat map
// shows when the result is opened.
[[nodiscard]] QString csv_export_document(BaseAssay const& assay, CsvFormat const& format,
                                          std::optional<std::size_t> heatmap_column = std::nullopt);

} // namespace data::assay::view
