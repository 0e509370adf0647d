#include "data/assay/view/detail/validation_table_text.h"

#include "data/assay/view/csv_writer.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace data::assay::view::detail {

namespace {

QString status_text(std::string_view status)
{
    //% "Pass"
    if (status == "pass") return qtTrId("validation-result-pass");
    //% "Fail"
    if (status == "fail") return qtTrId("validation-result-fail");
    //% "Warning"
    if (status == "warning") return qtTrId("validation-result-warning");
    return {};
}

QString blank_correction_text(std::string_view on_off)
{
    //% "On"
    if (on_off == "on") return qtTrId("validation-blank-status-on");
    //% "Off"
    if (on_off == "off") return qtTrId("validation-blank-status-off");
    return {};
}

} // namespace

std::vector<std::size_t> columns_with_last(std::vector<std::string> const& header, std::string_view key)
{
    std::vector<std::size_t> columns(header.size());
    std::iota(columns.begin(), columns.end(), std::size_t{0});
    if (auto const found = std::ranges::find(header, key); found != header.end()) {
        auto const at = columns.begin() + (found - header.begin());
        std::rotate(at, std::next(at), columns.end());
    }
    return columns;
}

QString validation_title(std::string_view key)
{
    //% "Status"
    if (key == validation_status_key) return qtTrId("column-validation-title-status");
    //% "Name"
    if (key == validation_name_key) return qtTrId("column-validation-title-name");
    //% "Formula"
    if (key == validation_formula_key) return qtTrId("column-validation-title-formula");
    //% "Blank correction"
    if (key == validation_blank_correction_key) return qtTrId("column-validation-title-blank-correction");
    //% "Reason"
    if (key == validation_reason_key) return qtTrId("column-validation-title-reason");
    return {};
}

QString validation_display(std::string_view key, std::string const& text)
{
    if (key == validation_status_key)
        return status_text(text);
    if (key == validation_blank_correction_key)
        return blank_correction_text(text);
    if (key == validation_reason_key)
        return text.empty() ? QString() : qtTrId(text.c_str());
    return QString::fromStdString(text);
}

QString validation_table_csv(std::vector<std::string> const& header, std::vector<std::vector<std::string>> const& rows,
                             QString const& delimiter)
{
    auto const columns = columns_with_last(header, validation_reason_key);
    QStringList titles;
    for (auto const column : columns)
        titles.append(validation_title(header[column]));
    QString text = csv_line(titles, delimiter);
    for (auto const& cells : rows) {
        QStringList fields;
        for (auto const column : columns)
            fields.append(column < cells.size() ? validation_display(header[column], cells[column]) : QString());
        text += csv_line(fields, delimiter);
    }
    return text;
}

} // namespace data::assay::view::detail
