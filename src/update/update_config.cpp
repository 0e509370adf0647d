#include "update/update_config.h"

#include "log/log_categories.h"
#include "utility/drop_in_directory.h"

#include "foundation/logging/logger.h"

#include <QFile>

#include <algorithm>

namespace update {

namespace {

// A feed address is a line; anything much longer is not one.
constexpr qint64 max_config_size = 64 * 1024;

bool has_control_character(QByteArrayView text)
{
    return std::ranges::any_of(text, [](char byte) {
        auto const value = static_cast<unsigned char>(byte);
        return value < 0x20 || value == 0x7f;
    });
}

// The first line that holds text, trimmed, without trailing slashes.
QByteArrayView feed_line(QByteArrayView data)
{
    auto line = data.trimmed();
    if (auto const line_end = line.indexOf('\n'); line_end >= 0)
        line = line.first(line_end).trimmed();
    while (line.endsWith('/'))
        line.chop(1);
    return line;
}

} // namespace

std::optional<QByteArray> parse_update_config(QByteArrayView data)
{
    auto const line = feed_line(data);
    if (line.isEmpty() || has_control_character(line))
        return std::nullopt;
    return line.toByteArray();
}

std::optional<QByteArray> configured_feed_base()
{
    auto const path = utility::drop_in_directory() / UPDATE_CONFIG_FILENAME;
    auto const shown_path = path.string();
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    auto const logger = osr::foundation::logging::detail::logger(log_c_app());
    if (!file.open(QIODevice::ReadOnly)) {
        logger->warn("Could not open update config file {}.", shown_path);
        return std::nullopt;
    }
    if (file.size() > max_config_size) {
        logger->warn("Update config file {} is too large.", shown_path);
        return std::nullopt;
    }
    auto const content = file.read(max_config_size);
    auto const value = parse_update_config(content);
    if (!value) {
        // A control character, such as a terminal's escape or a carriage return, would reach the
        // log as it is and is in no address: refused, and not taken for an empty file.
        if (feed_line(content).isEmpty())
            logger->warn("Update config file {} is empty.", shown_path);
        else
            logger->warn("Update config file {} holds a control character.", shown_path);
        return std::nullopt;
    }
    logger->info("Update feed base from {}: {}", shown_path, value->toStdString());
    return value;
}

} // namespace update
