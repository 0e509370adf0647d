#pragma once

#include "highlight/qml/theme_data.h"
#include "highlight/qml/theme_fonts.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace osr::highlight::qml {

// The look every page takes its colours, lengths and fonts from. It starts light; the root window
// applies the user's choice or a customer's theme file through `setGlobalThemeData`, and every
// binding on a colour follows. The palettes are the ones the application code reads through
// `theme_color`, so the pages and the stored documents share one source of colour.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor accent READ accent NOTIFY palette_changed)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY palette_changed)
    Q_PROPERTY(QColor background READ background NOTIFY palette_changed)
    Q_PROPERTY(QColor shadedBackground READ shaded_background NOTIFY palette_changed)
    Q_PROPERTY(QColor semiShadedBackground READ semi_shaded_background NOTIFY palette_changed)
    Q_PROPERTY(QColor shadedForeground READ shaded_foreground NOTIFY palette_changed)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY palette_changed)
    Q_PROPERTY(QColor separator READ separator NOTIFY palette_changed)
    Q_PROPERTY(QColor subtleBorder READ subtle_border NOTIFY palette_changed)
    Q_PROPERTY(QColor inputBorder READ input_border NOTIFY palette_changed)
    Q_PROPERTY(QColor formulaOperator READ formula_operator NOTIFY palette_changed)
    Q_PROPERTY(QColor errorForeground READ error_foreground NOTIFY palette_changed)
    Q_PROPERTY(QColor warningForeground READ warning_foreground NOTIFY palette_changed)
    Q_PROPERTY(QColor warningBackground READ warning_background NOTIFY palette_changed)
    Q_PROPERTY(QColor goodForeground READ good_foreground NOTIFY palette_changed)
    Q_PROPERTY(QColor goodBackground READ good_background NOTIFY palette_changed)
    Q_PROPERTY(QColor componentKnown READ component_known NOTIFY palette_changed)
    Q_PROPERTY(QColor componentUnknown READ component_unknown NOTIFY palette_changed)
    Q_PROPERTY(QColor componentControlBlank READ component_control_blank NOTIFY palette_changed)
    // True while the palette starts from the dark base, for the few things (Material's own theme)
    // that need to know.
    Q_PROPERTY(bool dark READ dark NOTIFY palette_changed)

    Q_PROPERTY(int spacing READ spacing CONSTANT)
    Q_PROPERTY(int padding READ padding CONSTANT)
    Q_PROPERTY(int horizontalMargin READ horizontal_margin CONSTANT)
    Q_PROPERTY(int verticalMargin READ vertical_margin CONSTANT)
    Q_PROPERTY(osr::highlight::qml::ThemeFonts* font READ font CONSTANT)

    Q_PROPERTY(QString lightThemeData READ light_theme_data CONSTANT)
    Q_PROPERTY(QString darkThemeData READ dark_theme_data CONSTANT)

public:
    explicit Theme(QObject* parent = nullptr);

    [[nodiscard]] QColor color(ThemeColor role) const { return palette_.color(role); }
    [[nodiscard]] QColor accent() const { return color(ThemeColor::Accent); }
    [[nodiscard]] QColor foreground() const { return color(ThemeColor::Foreground); }
    [[nodiscard]] QColor background() const { return color(ThemeColor::Background); }
    [[nodiscard]] QColor shaded_background() const { return color(ThemeColor::ShadedBackground); }
    [[nodiscard]] QColor semi_shaded_background() const { return color(ThemeColor::SemiShadedBackground); }
    [[nodiscard]] QColor shaded_foreground() const { return color(ThemeColor::ShadedForeground); }
    [[nodiscard]] QColor shadow() const { return color(ThemeColor::Shadow); }
    [[nodiscard]] QColor separator() const { return color(ThemeColor::Separator); }
    [[nodiscard]] QColor subtle_border() const { return color(ThemeColor::SubtleBorder); }
    [[nodiscard]] QColor input_border() const { return color(ThemeColor::InputBorder); }
    [[nodiscard]] QColor formula_operator() const { return color(ThemeColor::FormulaOperator); }
    [[nodiscard]] QColor error_foreground() const { return color(ThemeColor::ErrorForeground); }
    [[nodiscard]] QColor warning_foreground() const { return color(ThemeColor::WarningForeground); }
    [[nodiscard]] QColor warning_background() const { return color(ThemeColor::WarningBackground); }
    [[nodiscard]] QColor good_foreground() const { return color(ThemeColor::GoodForeground); }
    [[nodiscard]] QColor good_background() const { return color(ThemeColor::GoodBackground); }
    [[nodiscard]] QColor component_known() const { return color(ThemeColor::ComponentKnown); }
    [[nodiscard]] QColor component_unknown() const { return color(ThemeColor::ComponentUnknown); }
    [[nodiscard]] QColor component_control_blank() const { return color(ThemeColor::ComponentControlBlank); }
    [[nodiscard]] bool dark() const { return palette_.base == ThemeBase::Dark; }

    [[nodiscard]] static int spacing() { return 16; }
    [[nodiscard]] static int padding() { return 8; }
    [[nodiscard]] static int horizontal_margin() { return 24; }
    [[nodiscard]] static int vertical_margin() { return 20; }
    [[nodiscard]] ThemeFonts* font() const { return fonts_; }

    [[nodiscard]] static QString light_theme_data() { return base_theme_data(ThemeBase::Light); }
    [[nodiscard]] static QString dark_theme_data() { return base_theme_data(ThemeBase::Dark); }

    // Applies theme data (`lightThemeData`, `darkThemeData` or a theme file's text, see
    // read_theme_data). Data that cannot be read leaves the look as it is and returns false; both
    // that and the entries skipped in readable data are logged.
    Q_INVOKABLE bool setGlobalThemeData(QVariant const& data);

    // `weight` of `first` and the rest of `second`, transparency included.
    Q_INVOKABLE static QColor mix(QColor const& first, QColor const& second, double weight = 0.5);
    Q_INVOKABLE static QColor withAlpha(QColor const& color, double alpha);
    // A faint tint of `color` for hover and selection fills: the colour at `amount` of its opacity,
    // so it tints whatever lies below it.
    Q_INVOKABLE static QColor subtleShade(QColor const& color, double amount = 0.1);
    // A text colour readable on `background`: `preferred` when it reads well enough there.
    Q_INVOKABLE static QColor textColor(QColor const& background, QColor const& preferred = QColor());
    // A pale and a deep version of a colour, for tags that fill with one and write in the other.
    Q_INVOKABLE static QColor lightVariant(QColor const& color);
    Q_INVOKABLE static QColor darkVariant(QColor const& color);

Q_SIGNALS:
    void palette_changed();

private:
    ThemePalette palette_;
    ThemeFonts* fonts_;
};

} // namespace osr::highlight::qml
