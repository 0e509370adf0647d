#pragma once

// What may enter a formula text, shared by every editing path.
//
// A formula is an expression of numbers, operator characters, parentheses and vector variables,
// each variable written as its base, "[", an element number and "]" (BK[0], ST_1[0]); the
// dilution factor is the variable DILUTION[0]. Whitespace never reaches a stored text.

#include <QChar>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace data::protocol::formula {

// The variable of the dilution factor, offered while dilution is processed by hand.
inline constexpr char const* DILUTION_VARIABLE = "DILUTION[0]";

// Every text inserted into a formula (typed, pasted, or inserted by a button or a variable) must
// match: letters, digits, "_", ".", operators, parentheses and square brackets. Made once.
QRegularExpression const& allowed_formula();

// Typed text (whitespace already removed): digits, the decimal point of the locale ("," when the
// locale's decimal point is exactly ",", otherwise "."), operators and parentheses; no letters, so
// variables arrive whole through insertion or pasting.
QRegularExpression allowed_input_characters(QLocale const& locale = QLocale());

// Pasted text (whitespace already removed): digits, ".", operators, parentheses and whole offered
// variable names, DILUTION[0] among them while `dilution_manual_processing`. Without any name to
// offer, every text matches (pasting is then limited by allowed_formula() alone).
QRegularExpression allowed_copy_formula(QStringList const& variable_names, bool dilution_manual_processing);

// The text without any whitespace character.
QString without_whitespace(QString text);

// The base of a variable: everything before its first "[" (the whole text when it has none).
QString variable_base(QString const& variable);

} // namespace data::protocol::formula
