/*
 * Turns a formula's text into a row of display elements and a verdict on whether the formula can
 * be accepted. Each update clears the state, then compiles the text and walks its tokens,
 * appending elements whose source strings are cut from the text itself. The verdict starts from
 * the compile result; the check of offered variables and the trial evaluation of the result type
 * can then only lower it. Both later checks rely on what the token walk has left, so their order
 * matters. The character counts stored per element are what the two cursor conversions add up.
 */
#include "data/protocol/formula/editing/formula_model.h"

#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formula_text_rules.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "foundation/logging/logger.h"
#include "foundation/math/formula_token.h"
#include "log/log_categories.h"

#include <QColor>
#include <QLocale>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace data::protocol::formula::editing {

namespace detail {

namespace {

using Token = osr::foundation::math::FormulaToken;
using TokenKind = Token::Kind;

// The colours are function-local statics, so each QColor is built on first use and the returned
// reference stays valid for later calls.
QColor const& default_background()
{
    static QColor const colour(QStringLiteral("#D6D6D6"));
    return colour;
}

QColor const& default_foreground()
{
    static QColor const colour(QStringLiteral("#000000"));
    return colour;
}

// Handed to the variables model as the fallback background. Without a variables model an element
// keeps the default background instead.
QColor const& variable_background_fallback()
{
    static QColor const colour(QStringLiteral("#FFFFFF"));
    return colour;
}

// Serves the trace log only; a value outside the listed kinds gives an empty name.
std::string_view kind_name(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Number: return "number";
    case TokenKind::Symbol: return "symbol";
    case TokenKind::String: return "string";
    case TokenKind::Operator: return "operator";
    case TokenKind::Bracket: return "bracket";
    case TokenKind::Comma: return "comma";
    case TokenKind::End: return "end";
    case TokenKind::Error: return "error";
    case TokenKind::NumberError: return "number error";
    case TokenKind::SymbolError: return "symbol error";
    case TokenKind::StringError: return "string error";
    }
    return "";
}

// A base the formula engine reads as a name: a letter, then letters, digits, "_" and ".".
bool is_symbol_name(QString const& base)
{
    // The empty test must come first, because front() needs at least one character. isLetter()
    // also accepts letters beyond ASCII, so the code point limit is what turns down a base such as
    // "Äb".
    if (base.isEmpty() || !base.front().isLetter() || base.front().unicode() > 127)
        return false;
    return std::ranges::all_of(base, [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.'));
    });
}

// "*" is missing from the list because the token walk handles it separately: it must first find
// out whether the character is really in the text.
bool is_operator_element(Token const& token)
{
    // "==" is an equality like "=", so it shows as one operator; "<>" stays a literal.
    static QStringList const operators{"+", "-", "/", "<", "=", ">", "<=", ">=", "=="};
    return token.kind == TokenKind::Operator && operators.contains(QString::fromStdString(token.text));
}

} // namespace

// One cell of the row. What is shown and what stands in the formula are kept apart, since a
// display name can be longer or shorter than the source it replaces.
struct Element {
    FormulaModel::ElementType type = FormulaModel::LiteralType;
    // Only for display; cursor arithmetic must not use its length.
    QString text;
    // The exact piece of the formula text, including an accessor once one has been joined on.
    // Variable lookups use this string.
    QString source;
    QColor background;
    QColor foreground;
    // Length of the source in QString characters, not of the displayed text. It has to grow
    // together with the source, or every cursor position after this element shifts.
    int character_count = 0;
    // Both functions that create elements set this to 0; it reaches the views through SpanRole.
    int span = 0;
};

class FormulaModelPrivate {
public:
    std::vector<Element> elements;
    int character_count = 0;
    bool acceptable = true;

    // Fills the elements from the text's tokens and returns whether the text compiles.
    bool tokenize_and_check(QString const& text, FormulaVariableTableModel const* variables);
    // Can only turn the acceptable flag off, so it has to run after the flag has received the
    // results of the other checks.
    void check_result_type(QString const& text, FormulaVariableTableModel const* variables,
                           osr::foundation::math::Formula::ResultType expected);
    // Whether the variables model offers every variable of the elements. A name it does not offer
    // (one it stopped offering, kept in the text) would silently read as 0.
    [[nodiscard]] bool offers_every_variable(FormulaVariableTableModel const* variables) const;

private:
    void add_element(FormulaModel::ElementType type, QString const& source, FormulaVariableTableModel const* variables);
    void add_variable(QString const& source, FormulaVariableTableModel const* variables);
    void close_accessor(QStringList const& collected, FormulaVariableTableModel const* variables);
    static void show_variable(Element& element, FormulaVariableTableModel const* variables);
    [[nodiscard]] int covered() const;
};

// Summed afresh on each call, because the list grows during the token walk and an accessor can
// still lengthen its last element.
int FormulaModelPrivate::covered() const
{
    int sum = 0;
    for (auto const& element : elements)
        sum += element.character_count;
    return sum;
}

void FormulaModelPrivate::add_element(FormulaModel::ElementType type, QString const& source,
                                      FormulaVariableTableModel const*)
{
    auto text = source;
    // With a decimal comma in the default locale, 1.5 is shown as 1,5 while the source keeps the
    // point. One character replaces one, so offsets inside the literal fit both strings.
    if (type == FormulaModel::LiteralType && QLocale().decimalPoint() == QStringLiteral(","))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    elements.push_back({.type = type,
                        .text = text,
                        .source = source,
                        .background = default_background(),
                        .foreground = default_foreground(),
                        .character_count = static_cast<int>(source.size()),
                        .span = 0});
}

void FormulaModelPrivate::add_variable(QString const& source, FormulaVariableTableModel const* variables)
{
    Element element{.type = FormulaModel::VariableType,
                    .text = source,
                    .source = source,
                    .background = default_background(),
                    .foreground = default_foreground(),
                    .character_count = static_cast<int>(source.size()),
                    .span = 0};
    show_variable(element, variables);
    elements.push_back(std::move(element));
}

// The variable table's display name and colours for the element's source; without a table the
// source itself in the default colours.
void FormulaModelPrivate::show_variable(Element& element, FormulaVariableTableModel const* variables)
{
    if (variables == nullptr) {
        element.text = element.source;
        return;
    }
    element.text = variables->display_name(element.source);
    element.background = variables->background_color(element.source, variable_background_fallback());
    element.foreground = variables->foreground_color(element.source, default_foreground());
}

// "[", index, "]" join the element before them: BK and [2] give BK[2].
void FormulaModelPrivate::close_accessor(QStringList const& collected, FormulaVariableTableModel const* variables)
{
    auto const joined = collected.join(QString());
    if (elements.empty()) {
        // Nothing to attach to (the text starts with "["): the characters stay literals.
        for (auto const& text : collected)
            add_element(FormulaModel::LiteralType, text, variables);
        return;
    }
    // For BK followed by [2] the count goes from 2 to 5, and the name and colours found for BK
    // alone are replaced by those for BK[2]. The whole stays one element, so the caret passes over
    // it in one step.
    auto& element = elements.back();
    element.source += joined;
    element.character_count += static_cast<int>(joined.size());
    show_variable(element, variables);
}

// Appends to the elements without clearing them, so the caller must empty the list first.
// Compiling and splitting are separate passes: a text that does not compile still gets its
// elements and stays visible for editing.
bool FormulaModelPrivate::tokenize_and_check(QString const& text, FormulaVariableTableModel const* variables)
{
    auto const logger = osr::foundation::logging::detail::logger(log_c_app());
    auto const utf8 = text.toUtf8();
    std::string_view const bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));

    osr::foundation::math::Formula compiled;
    auto const compiles = compiled.set_expression(bytes, 1);
    // The declared and resolved names feed the trace log alone; neither changes the elements or
    // the returned value.
    QSet<QString> declared;
    if (variables != nullptr && variables->columnCount() > 0) {
        for (auto const& name : variables->vector_variables()) {
            auto const base = variable_base(name);
            if (is_symbol_name(base))
                declared.insert(base);
        }
    }
    QStringList resolved;
    for (auto const& name : compiled.variables()) {
        if (!declared.contains(QString::fromStdString(name)))
            resolved.append(QString::fromStdString(name));
    }
    logger->trace("INPUT {} acceptable {}", bytes, compiles);
    logger->trace("VARIABLES: {}", resolved.join(QStringLiteral(", ")).toStdString());

    auto const tokens = osr::foundation::math::tokenize_formula(bytes);
    // A text that yields nothing but the end token counts as acceptable whatever the compile
    // returned, and leaves no elements.
    if (tokens.size() == 1 && tokens.front().kind == TokenKind::End) {
        logger->trace("EMPTY :(");
        return true;
    }
    bool in_accessor = false;
    QStringList collected;
    for (auto const& token : tokens) {
        if (token.kind == TokenKind::End)
            break;
        logger->trace("Token {} value: {}", kind_name(token.kind), token.text);
        // Token positions and lengths count bytes of the UTF-8 form, so the slice is taken there
        // and converted afterwards. Slicing the QString would go wrong after the first non-ASCII
        // character.
        auto const source = QString::fromUtf8(bytes.substr(token.position, token.length));
        // After "[" tokens are held back until one that is not a number arrives. For BK[2] the
        // list grows to "[", "2", "]" and is joined to BK; for BK[+ the "[" and "+" become two
        // literals instead.
        if (in_accessor) {
            collected.append(source);
            if (token.kind == TokenKind::Number)
                continue;
            in_accessor = false;
            if (token.kind == TokenKind::Bracket && token.text == "]") {
                close_accessor(collected, variables);
            } else {
                logger->warn("Unexpected token in vector accessor: {}", token.text);
                for (auto const& text : collected)
                    add_element(FormulaModel::LiteralType, text, variables);
            }
            collected.clear();
            continue;
        }
        if (token.kind == TokenKind::Error)
            continue;
        if (token.kind == TokenKind::Symbol) {
            add_variable(source, variables);
        } else if (token.kind == TokenKind::Operator && token.text == "*") {
            // A "*" the engine inserted for an implied multiplication has no character in the text.
            auto const at = covered();
            // The characters covered so far give the index where the next element would start. If
            // 2A yields the tokens 2, * and A, one character is covered and the text has "A"
            // there, so no element is added; for 2*A the same index holds "*".
            if (at < text.size() && text.at(at) == QLatin1Char('*'))
                add_element(FormulaModel::OperatorType, source, variables);
        } else if (is_operator_element(token)) {
            add_element(FormulaModel::OperatorType, source, variables);
        } else if (token.kind == TokenKind::Bracket && (token.text == "(" || token.text == ")")) {
            add_element(FormulaModel::BraceType, source, variables);
        } else if (token.kind == TokenKind::Bracket && token.text == "[") {
            in_accessor = true;
            collected = QStringList{source};
        } else {
            // Takes what no branch above claimed: numbers, commas, a "]" without an opening
            // bracket, operators outside the list and the number, symbol and string errors.
            add_element(FormulaModel::LiteralType, source, variables);
        }
    }
    // An accessor still open at the end (BK[1) shows nothing of its characters.
    return compiles;
}

// Finds the kind of result by evaluating the formula over made-up values: every offered vector is
// filled with 1.0, one entry per column of the variables model.
void FormulaModelPrivate::check_result_type(QString const& text, FormulaVariableTableModel const* variables,
                                            osr::foundation::math::Formula::ResultType expected)
{
    using ResultType = osr::foundation::math::Formula::ResultType;
    osr::foundation::math::FormulaEnvironment environment;
    if (variables != nullptr) {
        // The lower bound of 0 matters because a negative count cast to an unsigned type would
        // become a huge vector size.
        auto const columns = static_cast<std::size_t>(std::max(variables->columnCount(), 0));
        for (auto const& name : variables->vector_variables())
            environment[variable_base(name).toStdString()] = std::vector<double>(columns, 1.0);
    }
    // Set after the loop, so it replaces an offered variable whose base has the same name. It is
    // present without a variables model too.
    environment["DILUTION"] = std::vector<double>{0.0};
    osr::foundation::math::Formula evaluator;
    evaluator.set_environment(std::move(environment));
    evaluator.set_expression(text.toStdString(), 1);
    auto const result = evaluator.result_type();
    // An undetermined kind is no ground for refusal, so the flag keeps its earlier value.
    if (result == ResultType::Unknown)
        return;
    // Only a definite contradiction between Boolean and Numeric refuses the formula; any other
    // pairing passes.
    if ((expected == ResultType::Boolean && result == ResultType::Numeric)
        || (expected == ResultType::Numeric && result == ResultType::Boolean))
        acceptable = false;
}

bool FormulaModelPrivate::offers_every_variable(FormulaVariableTableModel const* variables) const
{
    // With no variables model there is no list to compare against, so no name is refused here.
    if (variables == nullptr)
        return true;
    // A copy, so that the built-in variable can be appended for this check alone.
    auto offered = variables->vector_variables();
    offered.append(QString::fromLatin1(DILUTION_VARIABLE));
    QSet<QString> bases;
    // Lower case on both sides makes the base comparison ignore case, in line with the full-name
    // comparison below.
    for (auto const& name : offered)
        bases.insert(variable_base(name).toLower());
    // Suppose BK[1] and BK[2] are offered with the base BK. Then bk[2] passes as a full name and
    // BK passes as a whole vector, but BK[3] fails: it is not in the list, and its bracket rules
    // out the base comparison.
    return std::ranges::all_of(elements, [&](Element const& element) {
        // The language's own words ("and", "true", "&", ...) come as names but read no variable.
        if (element.type != FormulaModel::VariableType
            || osr::foundation::math::is_formula_keyword(element.source.toStdString()))
            return true;
        if (offered.contains(element.source, Qt::CaseInsensitive))
            return true;
        // A whole vector, without an element number.
        return !element.source.contains(QLatin1Char('[')) && bases.contains(element.source.toLower());
    });
}

} // namespace detail

FormulaModel::FormulaModel(QObject* parent) : QAbstractListModel(parent), d(std::make_unique<detail::FormulaModelPrivate>())
{
}

// Defaulted here rather than in the header, because unique_ptr needs the complete private class to
// delete it.
FormulaModel::~FormulaModel() = default;

int FormulaModel::rowCount(QModelIndex const& parent) const
{
    // A flat list: no row has children, so a valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(d->elements.size());
}

QVariant FormulaModel::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    auto const& element = d->elements[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TextRole: return element.text;
    case BackgroundColorRole: return element.background;
    case SpanRole: return element.span;
    // Passed on as a plain int, which QML can compare with the values of the ElementType enum.
    case TypeRole: return static_cast<int>(element.type);
    case ForegroundRole: return element.foreground;
    default: return {};
    }
}

// QML delegates bind to these names, so renaming one breaks them. The map replaces the base
// class's names, which makes the display role "text" instead of "display".
QHash<int, QByteArray> FormulaModel::roleNames() const
{
    return {{TextRole, "text"},
            {BackgroundColorRole, "background"},
            {SpanRole, "span"},
            {TypeRole, "type"},
            {ForegroundRole, "foreground"}};
}

void FormulaModel::update(std::shared_ptr<Formula> const& formula, FormulaVariableTableModel* variables,
                          osr::foundation::math::Formula::ResultType expected)
{
    // The reset has to open before the elements are cleared, so that views drop their rows before
    // the data behind them changes.
    beginResetModel();
    d->elements.clear();
    d->character_count = 0;
    d->acceptable = true;
    if (formula && !formula->text().isEmpty()) {
        auto const text = formula->text();
        d->acceptable = d->tokenize_and_check(text, variables);
        // Reads the elements, so it must follow the token walk. Both conditions are needed: a name
        // that is not offered can still compile.
        d->acceptable = d->offers_every_variable(variables) && d->acceptable;
        d->check_result_type(text, variables, expected);
        // Added up only now, when accessors have reached their final length.
        for (auto const& element : d->elements)
            d->character_count += element.character_count;
    }
    endResetModel();
    // Sent after the reset has ended, so a handler that reads the model finds the new elements and
    // the new verdict.
    Q_EMIT acceptable_changed(d->acceptable);
}

void FormulaModel::clear()
{
    beginResetModel();
    d->elements.clear();
    endResetModel();
}

int FormulaModel::character_count() const
{
    return d->character_count;
}

int FormulaModel::character_count(int index) const
{
    if (index < 0 || index >= rowCount())
        return 0;
    return d->elements[static_cast<std::size_t>(index)].character_count;
}

FormulaModel::ElementType FormulaModel::type(int index) const
{
    if (index < 0 || index >= rowCount())
        return LiteralType;
    return d->elements[static_cast<std::size_t>(index)].type;
}

bool FormulaModel::is_acceptable() const
{
    return d->acceptable;
}

// Take elements of 5, 1 and 3 characters. Position 5 gives (0, 5), position 6 gives (1, 1) and
// position 7 gives (2, 1), as the first element whose end reaches the position wins. Position 10
// lies one past the end and gives (3, 1).
std::tuple<int, int> FormulaModel::transform_cursor_position(int position) const
{
    // Without elements the position is passed through as the offset, while the opposite conversion
    // returns 0 in that case.
    if (d->elements.empty())
        return {0, position};
    int sum = 0;
    for (int i = 0; i < rowCount(); ++i) {
        auto const count = character_count(i);
        if (sum + count >= position)
            return {i, position - sum};
        sum += count;
    }
    return {rowCount(), position - sum};
}

// With the same elements, the first a variable and the last a literal, (0, 2) gives 5 because any
// positive offset in an atomic element means its right edge. (2, 1) gives 6 + 1 = 7.
int FormulaModel::transform_cursor_position(std::tuple<int, int> cursor) const
{
    if (d->elements.empty())
        return 0;
    auto const [index, offset] = cursor;
    // An index past the end is treated as the slot after the last element, where the offset is
    // added to the full length: (3, 1) gives 10 again. A negative index gives 0.
    auto const i = std::min(index, rowCount());
    if (i < 0)
        return 0;
    int sum = 0;
    for (int k = 0; k < i; ++k)
        sum += character_count(k);
    // The bounds test keeps that end slot out of the atomic rule.
    if (i < rowCount() && type(i) != LiteralType)
        return offset <= 0 ? sum : sum + character_count(i);
    return sum + offset;
}

} // namespace data::protocol::formula::editing
