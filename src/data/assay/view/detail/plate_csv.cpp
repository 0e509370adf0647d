#include "data/assay/view/detail/plate_csv.h"

#include "data/assay/plate_assay.h"
#include "data/protocol/plate/plate_protocol.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <variant>

namespace data::assay::view::detail {

namespace {

format::NumberDisplaySpec csv_value_spec()
{
    format::NumberDisplaySpec spec;
    spec.format = 'g';
    spec.precision = 15;
    spec.omit_group_separator = true;
    spec.infinity_mode = 3;
    return spec;
}

} // namespace

PlateCsvWells plate_csv_wells(PlateAssay const& assay, std::size_t column)
{
    auto const protocol = assay.plate_protocol();
    auto const well_count = static_cast<std::size_t>(std::max(protocol->plate_layout_well_count(), 0));
    PlateCsvWells wells{.rows = protocol->plate_layout_row_count(),
                        .columns = protocol->plate_layout_column_count(),
                        .short_names = std::vector<QString>(well_count),
                        .processed_values = assay.plate_processed_well_values(column)};
    wells.processed_values.resize(well_count, std::nan(""));
    auto const& labels = assay.assigned_labels();
    for (std::size_t i = 0; i < std::min(well_count, labels.size()); ++i) {
        if (!labels[i])
            continue;
        auto label = *labels[i];
        assay.apply_effective_name(label);
        wells.short_names[i] = std::visit([](auto const& l) { return QString::fromStdString(l.short_name); }, label);
    }
    return wells;
}

QString plate_csv(PlateCsvWells const& wells, CsvFormat const& format)
{
    QStringList header{QString()};
    for (int column = 1; column <= wells.columns; ++column)
        header.append(QString::number(column));
    auto const block = [&](auto&& field_of_well) {
        QString text = csv_line(header, format.delimiter);
        for (int row = 0; row < wells.rows; ++row) {
            QStringList fields{QString(QChar(u'A' + row))};
            for (int column = 0; column < wells.columns; ++column)
                fields.append(field_of_well(static_cast<std::size_t>(row * wells.columns + column)));
            text += csv_line(fields, format.delimiter);
        }
        return text;
    };
    auto const short_name = [&](std::size_t well) {
        return well < wells.short_names.size() ? wells.short_names[well] : QString();
    };
    auto const processed_value = [&](std::size_t well) {
        if (well >= wells.processed_values.size() || std::isnan(wells.processed_values[well]))
            return QString();
        return csv_number({wells.processed_values[well], csv_value_spec()}, format.decimal_point);
    };
    return block(short_name) + QLatin1Char('\n') + block(processed_value);
}

} // namespace data::assay::view::detail
