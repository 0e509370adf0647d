#pragma once

// One result table of an assay (blanks, B0, standards or samples) as texts: a translated title per
// column, chosen by the column's key, every cell as text, and the table as CSV. The result view's
// table model shows it and the CSV export writes it, so that both read the assay's table alike.

#include "data/format/display_value_to_string.h"
#include "data/table/label_result_cell.h"
#include "data/well_data/labels.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace data::assay {
class BaseAssay;
}

namespace data::assay::view::detail {

struct ResultTableText {
    well_data::LabelType label_type = well_data::LabelType::Samples;
    std::vector<std::string> header;
    std::vector<table::LabelResultRow> rows;
    int reading_column_count = 0;
    // A last column, after the header's, that shows a single-cuvette protocol's direct formula.
    bool has_formula = false;
    // A single-cuvette protocol that evaluates quantitatively: its readings are numbered.
    bool quantitative_cuvette = false;
    QString measured_quantity_unit = QStringLiteral("OD");

    // The assay's table of the label as it stands.
    [[nodiscard]] static ResultTableText of(BaseAssay const& assay, well_data::LabelType label);

    [[nodiscard]] int column_count() const { return static_cast<int>(header.size()) + (has_formula ? 1 : 0); }
    [[nodiscard]] bool is_blanks() const { return label_type == well_data::LabelType::Blanks; }
    [[nodiscard]] bool is_formula_column(int column) const { return has_formula && column == column_count() - 1; }
    [[nodiscard]] bool is_name(int column) const;

    [[nodiscard]] QString title(int section) const;
    // Whether the number of the cell carries the extrapolation mark.
    [[nodiscard]] bool extrapolated(int row, int column) const;
    [[nodiscard]] QString cell_text(int row, int column, format::QuantityAffixMode mode) const;
    // The most lines a cell of the row shows by its own line breaks (a list of numbers takes one
    // per number), whatever width its column has; at least one.
    [[nodiscard]] int line_count(int row) const;

    // The table as CSV: the blanks table only with its position, readout and reading columns. A
    // cell with a list of numbers takes one line per number; a row the user renamed in `assay` (if
    // any) says so by its name.
    [[nodiscard]] QString to_csv(BaseAssay const* assay, QString const& decimal_point, QString const& delimiter) const;

private:
    [[nodiscard]] table::LabelResultCell const* cell(int row, int column) const;
    [[nodiscard]] bool shows_empty(int column) const;
    [[nodiscard]] QString reading_title(QString const& key) const;
    [[nodiscard]] QStringList csv_lines(int row, int column, QString const& decimal_point, bool renamed) const;
};

} // namespace data::assay::view::detail
