#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace osr::highlight::qml {

// How a page writes a number it formats itself.
struct NumberFormat {
    // 'g' (significant digits), 'f' (decimals), 'e' (exponent) or 's' (short, with an SI prefix
    // letter: "45.12k", "3.2µ").
    char format = 'g';
    // Significant digits for 'g', decimals for 'f' and 'e', the most decimals for 's'; none means
    // as many as the number needs to read back as itself (two for 's').
    std::optional<int> decimals;
    bool omit_group_separator = false;
};

// The number in the current default locale. Not-a-number gives an empty text, the infinities
// "∞" and "-∞".
[[nodiscard]] QString format_number(double value, NumberFormat const& format);

// Number formatting for QML: `MathUtil.formatNumber(value[, {format, decimals, omitGroupSeparator}])`.
class MathUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A value that is no number (undefined, null, a text that is no number) gives an empty text,
    // like not-a-number. `decimals` without a `format` means 'f'.
    Q_INVOKABLE static QString formatNumber(QVariant const& value, QVariantMap const& options = {});
};

} // namespace osr::highlight::qml
