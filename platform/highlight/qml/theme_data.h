#pragma once

#include "highlight/theme_color.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <expected>
#include <map>
#include <optional>

class QVariant;

namespace osr::highlight::qml {

// The colours of one theme: a base palette with the roles a theme's data overrides.
struct ThemePalette {
    ThemeBase base = ThemeBase::Light;
    std::map<ThemeColor, QColor> overrides;

    [[nodiscard]] QColor color(ThemeColor role) const;
    friend bool operator==(ThemePalette const&, ThemePalette const&) = default;
};

// What reading a theme's data gave: the palette, and what was ignored in it (unknown roles,
// colours that are no colours, an unknown base), one line each, for the log.
struct ThemeReading {
    ThemePalette palette;
    QStringList ignored;
};

// Reads theme data: the text of a theme file or the same object from QML,
// {"base": "Light" | "Dark", "theme": {"<role>": "<colour>", ...}}, the roles named as the QML
// Theme names its colours ("accent", "shadedBackground", ...). A missing base is "Light".
// Data that is no such object at all is refused with the reason; single bad entries are skipped.
[[nodiscard]] std::expected<ThemeReading, QString> read_theme_data(QVariant const& data);

// The role a theme's data calls `name`; none for a name that is no colour role.
[[nodiscard]] std::optional<ThemeColor> theme_role(QString const& name);

// The theme data of the two base themes, as a theme file would hold them.
[[nodiscard]] QString base_theme_data(ThemeBase base);

} // namespace osr::highlight::qml
