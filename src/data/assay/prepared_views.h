#pragma once

// What the result page first shows of a whole assay, made beside the whole read on the thread
// that read it: the display rows of the result tables and the kinetic plot's series. A long
// kinetic run's tables hold hundreds of thousands of numbers, and making their rows on the GUI
// thread as the page opens stalls the window.

#include "data/assay/plot_series.h"
#include "data/table/label_result_cell.h"
#include "data/well_data/labels.h"

#include <map>
#include <optional>
#include <vector>

namespace data::assay {

struct PreparedViews {
    std::map<well_data::LabelType, std::vector<table::LabelResultRow>> results;
    std::optional<KineticPlotSeries> kinetic_plot_series;
};

} // namespace data::assay
