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

} // namespace

std::optional<QByteArray> parse_update_config(QByteArrayView data)
{
    auto value = data.trimmed();
    if (auto const line_end = value.indexOf('\n'); line_end >= 0)
        value = value.first(line_end).trimmed();
    while (value.endsWith('/'))
        value.chop(1);
    if (value.isEmpty() || has_control_character(value))
        return std::nullopt;
    return value.toByteArray();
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
    auto const value = parse_update_config(file.read(max_config_size));
    if (!value) {
        logger->warn("Update config file {} is empty.", shown_path);
        return std::nullopt;
    }
    logger->info("Update feed base from {}: {}", shown_path, value->toStdString());
    return value;
}

} // namespace update
