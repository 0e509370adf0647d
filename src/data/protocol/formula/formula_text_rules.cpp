/*
 * Builds the patterns that decide which text may enter a formula, and holds two small text
 * helpers. Patterns that depend on the locale or on the offered variables are made anew on each
 * call.
 */
#include "data/protocol/formula/formula_text_rules.h"

namespace data::protocol::formula {

namespace {

// Digits, decimal points, operators and parentheses: what a formula holds besides variables.
constexpr auto operator_characters = R"([0-9.+\-*/\^(\)<>=&\|]*)";

} // namespace

QRegularExpression const& allowed_formula()
{
    static QRegularExpression const pattern(QStringLiteral(R"(^[a-zA-Z0-9_.+\-*/\^(\)\[\]<>=&\|]*$)"));
    return pattern;
}

QRegularExpression allowed_input_characters(QLocale const& locale)
{
    // With a decimal comma "1,5" passes and "1.5" does not; otherwise it is the other way round.
    if (locale.decimalPoint() == QStringLiteral(","))
        return QRegularExpression(QStringLiteral(R"(^[0-9,+\-*/\^(\)<>=&\|]*$)"));
    return QRegularExpression(QStringLiteral(R"(^[0-9.+\-*/\^(\)<>=&\|]*$)"));
}

QRegularExpression allowed_copy_formula(QStringList const& variable_names, bool dilution_manual_processing)
{
    QStringList names;
    names.reserve(variable_names.size() + 1);
    // Unescaped, the brackets in BK[0] would be read as a character class and not as part of the
    // name.
    for (auto const& name : variable_names)
        names.append(QRegularExpression::escape(name));
    if (dilution_manual_processing)
        names.append(QRegularExpression::escape(QString::fromLatin1(DILUTION_VARIABLE)));
    auto const alternatives = names.join(QLatin1Char('|'));
    if (alternatives.isEmpty())
        return QRegularExpression(QString::fromLatin1(operator_characters));
    return QRegularExpression(
        QStringLiteral("^(?:%1|(?:%2))*$").arg(QString::fromLatin1(operator_characters), alternatives));
}

QString without_whitespace(QString text)
{
    // The Unicode option lets the pattern also find spaces outside ASCII, such as the no-break
    // space.
    static QRegularExpression const whitespace(QStringLiteral(R"(\s)"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(whitespace);
}

QString variable_base(QString const& variable)
{
    // Without a bracket indexOf() gives -1, and left(-1) returns the whole text. ST_1[0] gives
    // ST_1.
    return variable.left(variable.indexOf(QLatin1Char('[')));
}

} // namespace data::protocol::formula
