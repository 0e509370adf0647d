#include "frame/load_fonts.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace frame {

void load_fonts(QString const& folder)
{
    auto const logger = osr::foundation::logging::detail::logger(log_c_app());
    for (auto const& entry : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        auto const path = entry.filePath().toStdString();
        auto const id = QFontDatabase::addApplicationFont(entry.filePath());
        if (id < 0) {
            logger->error("Failed to load fonts from {}", path);
            continue;
        }
        std::vector<std::string> families;
        for (auto const& family : QFontDatabase::applicationFontFamilies(id))
            families.push_back(family.toStdString());
        logger->info("Loaded fonts [{}] from {}", fmt::join(families, ", "), path);
    }
}

// The interface's texts ask for "Reader"; Inter is the typeface we ship for it. A substitution
// keeps the font files as their makers released them.
void register_reader_font_family()
{
    QFont::insertSubstitution(QStringLiteral("Reader"), QStringLiteral("Inter"));
}

} // namespace frame
