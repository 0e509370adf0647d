#include "data/format/parse_double.h"

#include <QString>
#include <QVariant>

#include <cmath>

namespace data::format {

std::optional<double> try_parse_double(std::string const& text, QLocale const& locale)
{
    if (text.empty())
        return std::nullopt;
    // A group separator is no part of a number typed or stored as text: en_US would read the
    // decimal comma of "0,812" as one and give 812.
    auto strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    double const value = strict.toDouble(QString::fromStdString(text), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

TypedNumber read_typed_number(QVariant const& value)
{
    if (!value.isValid() || value.isNull())
        return {.accepted = true, .number = std::nullopt};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        auto const number = value.toDouble();
        if (std::isnan(number))
            return {.accepted = true, .number = std::nullopt};
        return {.accepted = std::isfinite(number), .number = number};
    }
    case QMetaType::QString: break;
    default: return {};
    }
    auto const text = value.toString().trimmed().toStdString();
    if (text.empty())
        return {.accepted = true, .number = std::nullopt};
    // The form the user reads and types numbers in comes first, the decimal point second.
    auto number = try_parse_double(text, QLocale());
    if (!number)
        number = try_parse_double(text, QLocale::c());
    // "nan" and "inf" read as numbers, but no cell means them.
    if (!number || !std::isfinite(*number))
        return {};
    return {.accepted = true, .number = number};
}

} // namespace data::format
