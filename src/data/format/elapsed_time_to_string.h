#pragma once

#include <QString>
#include <QtGlobal>

namespace data::format {

// The label of one time point of a series: "mm:ss (mins)" while the series' longest time stays
// under an hour, "hh:mm:ss (hrs)" for every point once it reaches one. Negative times read as 0.
QString elapsed_time_to_string(qint64 seconds, qint64 longest_seconds);

} // namespace data::format
