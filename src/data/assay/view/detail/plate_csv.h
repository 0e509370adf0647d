#pragma once

// The heat-map block of the CSV export: the wells' short names, an empty line, then the wells'
// processed values, each as a plate of rows "A", "B", ... and columns 1, 2, ... The heat-map model
// writes the wells it holds, the export those of the assay, alike.

#include "data/assay/view/csv_writer.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace data::assay {
class PlateAssay;
}

namespace data::assay::view::detail {

// A well beyond either list has no short name or no value.
struct PlateCsvWells {
    int rows = 0;
    int columns = 0;
    std::vector<QString> short_names;
    std::vector<double> processed_values;
};

// The assay's wells with their processed values of the result column `column`.
[[nodiscard]] PlateCsvWells plate_csv_wells(PlateAssay const& assay, std::size_t column);
[[nodiscard]] QString plate_csv(PlateCsvWells const& wells, CsvFormat const& format);

} // namespace data::assay::view::detail
