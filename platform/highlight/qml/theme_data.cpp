/*
 * Turns theme data into a palette of a base plus sparse overrides. A text is parsed as JSON and an
 * object from QML is converted, so both meet as one QVariantMap and share the rest of the path.
 * Only a failure to get that map is an error; problems found later become lines in `ignored` and
 * reading goes on. Looking up a colour then asks the overrides first and the base palette second.
 */
#include "highlight/qml/theme_data.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <utility>

namespace osr::highlight::qml {

namespace {

using RoleName = std::pair<char const*, ThemeColor>;

// The only link between the names in theme data and the roles. A role without an entry here cannot
// be overridden, and its name is reported as unknown. Lookup is a linear, case-sensitive search.
constexpr std::array role_names{
    RoleName{"background", ThemeColor::Background},
    RoleName{"foreground", ThemeColor::Foreground},
    RoleName{"shadedBackground", ThemeColor::ShadedBackground},
    RoleName{"shadedForeground", ThemeColor::ShadedForeground},
    RoleName{"accent", ThemeColor::Accent},
    RoleName{"subtleBorder", ThemeColor::SubtleBorder},
    RoleName{"goodForeground", ThemeColor::GoodForeground},
    RoleName{"warningForeground", ThemeColor::WarningForeground},
    RoleName{"warningBackground", ThemeColor::WarningBackground},
    RoleName{"errorForeground", ThemeColor::ErrorForeground},
    RoleName{"formulaOperator", ThemeColor::FormulaOperator},
    RoleName{"semiShadedBackground", ThemeColor::SemiShadedBackground},
    RoleName{"shadow", ThemeColor::Shadow},
    RoleName{"separator", ThemeColor::Separator},
    RoleName{"inputBorder", ThemeColor::InputBorder},
    RoleName{"goodBackground", ThemeColor::GoodBackground},
    RoleName{"componentKnown", ThemeColor::ComponentKnown},
    RoleName{"componentUnknown", ThemeColor::ComponentUnknown},
    RoleName{"componentControlBlank", ThemeColor::ComponentControlBlank},
};

std::expected<QVariantMap, QString> data_object(QVariant const& data)
{
    // Only a QString is parsed as JSON; other types must convert to a map as they are.
    if (data.typeId() != QMetaType::QString)
        return data.canConvert<QVariantMap>() ? std::expected<QVariantMap, QString>(data.toMap())
                                              : std::unexpected(QStringLiteral("the theme data is neither a text nor an object"));
    QJsonParseError error;
    auto const document = QJsonDocument::fromJson(data.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::unexpected(QStringLiteral("the theme data is no JSON (%1 at offset %2)")
                                   .arg(error.errorString())
                                   .arg(error.offset));
    if (!document.isObject())
        return std::unexpected(QStringLiteral("the theme data is no JSON object"));
    return document.object().toVariantMap();
}

ThemeBase read_base(QVariantMap const& object, QStringList& ignored)
{
    // A missing base yields "Light" without a note, while an unrecognised one such as "dark" in
    // lower case also yields Light but is noted.
    auto const base = object.value(QStringLiteral("base"), QStringLiteral("Light")).toString();
    if (base == QLatin1String("Dark"))
        return ThemeBase::Dark;
    if (base != QLatin1String("Light"))
        ignored.append(QStringLiteral("unknown base \"%1\", Light used").arg(base));
    return ThemeBase::Light;
}

} // namespace

QColor ThemePalette::color(ThemeColor role) const
{
    // Roles without an override are resolved at each call, so a palette with no overrides is
    // simply its base.
    auto const found = overrides.find(role);
    return found != overrides.end() ? found->second : theme_color(role, base);
}

std::optional<ThemeColor> theme_role(QString const& name)
{
    for (auto const& [role_name, role] : role_names) {
        if (name == QLatin1String(role_name))
            return role;
    }
    return std::nullopt;
}

std::expected<ThemeReading, QString> read_theme_data(QVariant const& data)
{
    auto const object = data_object(data);
    if (!object)
        return std::unexpected(object.error());
    ThemeReading reading;
    reading.palette.base = read_base(*object, reading.ignored);
    auto const colors = object->value(QStringLiteral("theme"));
    // An absent "theme" gives an invalid QVariant and passes quietly; a present value of the wrong
    // kind is noted, and toMap() then gives an empty map, leaving the base colours.
    if (colors.isValid() && !colors.canConvert<QVariantMap>())
        reading.ignored.append(QStringLiteral("\"theme\" is no object"));
    auto const map = colors.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        auto const role = theme_role(it.key());
        auto const color = QColor::fromString(it.value().toString());
        // The role is checked before the colour, so an entry with both wrong adds one line, not
        // two. A bad entry never reaches the overrides, and its role keeps the base colour.
        if (!role)
            reading.ignored.append(QStringLiteral("unknown colour role \"%1\"").arg(it.key()));
        else if (!color.isValid())
            reading.ignored.append(QStringLiteral("\"%1\" is no colour for \"%2\"").arg(it.value().toString(), it.key()));
        else
            reading.palette.overrides.insert_or_assign(*role, color);
    }
    return reading;
}

QString base_theme_data(ThemeBase base)
{
    return base == ThemeBase::Dark ? QStringLiteral(R"({"base": "Dark"})") : QStringLiteral(R"({"base": "Light"})");
}

} // namespace osr::highlight::qml
