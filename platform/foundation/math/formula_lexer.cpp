/*
 * Turns a formula text into tokens in three passes: the lexer cuts the text, neighbouring signs
 * are joined, and a "*" is put in where two neighbours imply a product. Only the lexer reads the
 * text; the later passes look at token kinds and texts, so blanks and comments between tokens do
 * not affect them. Positions and lengths keep referring to the original text throughout. The word
 * lists at the end decide which names take part in implied products and match without regard to
 * case.
 */
#include "foundation/math/formula_token.h"

#include "foundation/math/detail/formula_words.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace osr::foundation::math {

namespace {

using Kind = FormulaToken::Kind;

bool is_letter(char c)
{
    // The cast is needed because isalpha is undefined for the negative values that bytes above 127
    // have where char is signed.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool is_digit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool is_name_char(char c)
{
    return is_letter(c) || is_digit(c) || c == '_';
}

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Reads one formula text into raw tokens; stops after the first error token or at ";".
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // Can run only once per object, since it moves the token list out.
    std::vector<FormulaToken> run()
    {
        while (true) {
            skip_space_and_comments();
            // An unterminated comment leaves its error token during the skipping, so this is
            // checked before another token is read.
            if (!tokens_.empty() && is_error(tokens_.back().kind))
                break;
            // Looked at only between tokens, so a ";" inside a quoted text or a comment does not
            // end the formula.
            if (at_end() || peek() == ';')
                break;
            read_token();
            if (is_error(tokens_.back().kind))
                break;
        }
        // At the end of the text the token covers nothing; when lexing stopped earlier it covers
        // one byte, such as the ";".
        tokens_.push_back({.kind = Kind::End, .text = {}, .position = position_, .length = at_end() ? 0U : 1U});
        return std::move(tokens_);
    }

private:
    static bool is_error(Kind kind)
    {
        return kind == Kind::Error || kind == Kind::NumberError || kind == Kind::SymbolError
            || kind == Kind::StringError;
    }

    [[nodiscard]] bool at_end() const { return position_ >= text_.size(); }
    // Gives a NUL beyond the end, which is no letter, digit or operator, so the readers can look
    // ahead without checking the length first.
    [[nodiscard]] char peek(std::size_t ahead = 0) const
    {
        return position_ + ahead < text_.size() ? text_[position_ + ahead] : '\0';
    }

    // Takes the bytes from `start` up to the current position, so the reader must have moved past
    // the token before calling.
    void emit(Kind kind, std::size_t start)
    {
        tokens_.push_back({.kind = kind,
                           .text = std::string(text_.substr(start, position_ - start)),
                           .position = start,
                           .length = position_ - start});
    }

    void skip_space_and_comments()
    {
        while (!at_end()) {
            if (is_space(peek())) {
                ++position_;
            } else if (peek() == '#' || (peek() == '/' && peek(1) == '/')) {
                // Stops in front of the newline, which the next round skips as space.
                while (!at_end() && peek() != '\n')
                    ++position_;
            } else if (peek() == '/' && peek(1) == '*') {
                auto const start = position_;
                auto const close = text_.find("*/", position_ + 2);
                if (close == std::string_view::npos) {
                    position_ = text_.size();
                    emit(Kind::Error, start);
                    return;
                }
                position_ = close + 2;
            } else {
                return;
            }
        }
    }

    // Expects a character that is neither space nor the end. Each branch moves forward by at least
    // one byte, which is what lets run() finish.
    void read_token()
    {
        auto const c = peek();
        if (is_letter(c))
            read_symbol(Kind::Symbol);
        else if (c == '_')
            read_symbol(Kind::SymbolError);
        else if (is_digit(c) || (c == '.' && is_digit(peek(1))))
            read_number();
        else if (c == '\'')
            read_string();
        else
            read_punctuation();
    }

    // A name, or with `kind` SymbolError the whole of a name that starts with "_".
    void read_symbol(Kind kind)
    {
        auto const start = position_;
        // A dot is taken only when a name character follows: "a.b" is one symbol, while in "a."
        // the dot is left over and becomes an error token.
        while (is_name_char(peek()) || (peek() == '.' && is_name_char(peek(1))))
            ++position_;
        emit(kind, start);
    }

    void read_digits()
    {
        while (is_digit(peek()))
            ++position_;
    }

    // Reads digits, a fraction and an exponent in that order. "2." and ".5" are whole numbers, and
    // "1.5e-3" is one token.
    void read_number()
    {
        auto const start = position_;
        read_digits();
        if (peek() == '.') {
            ++position_;
            read_digits();
        }
        if (peek() == 'e' || peek() == 'E') {
            auto const sign = (peek(1) == '+' || peek(1) == '-') ? 1U : 0U;
            // An "e" straight after a number is taken as an exponent, so "2e" or "2ex" is a broken
            // number and not 2 times a name.
            if (!is_digit(peek(1 + sign))) {
                position_ += 1 + sign;
                emit(Kind::NumberError, start);
                return;
            }
            position_ += 1 + sign;
            read_digits();
        }
        // A dot still standing here is one too many: "1.2.3" gives the error token "1.2.".
        if (peek() == '.') {
            ++position_;
            emit(Kind::NumberError, start);
            return;
        }
        emit(Kind::Number, start);
    }

    void read_string()
    {
        auto const start = position_;
        // There is no escape character; the next quote closes the text, whatever stands before it.
        auto const close = text_.find('\'', position_ + 1);
        if (close == std::string_view::npos) {
            position_ = text_.size();
            emit(Kind::StringError, start);
            return;
        }
        position_ = close + 1;
        // The token's text leaves out the quotes but its length counts them: 'ab' has the text ab
        // and the length 4. That is why emit() is not used.
        tokens_.push_back({.kind = Kind::String,
                           .text = std::string(text_.substr(start + 1, close - start - 1)),
                           .position = start,
                           .length = position_ - start});
    }

    void read_punctuation()
    {
        // The first match wins, so "<=>" must stand before "<=", or it would be split into "<="
        // and ">".
        static constexpr std::array<std::string_view, 14> long_operators{
            "<=>", "<=", ">=", "<>", "!=", "==", ":=", "<<", ">>", "+=", "-=", "*=", "/=", "%="};
        auto const start = position_;
        for (auto const op : long_operators) {
            if (text_.substr(position_).starts_with(op)) {
                position_ += op.size();
                emit(Kind::Operator, start);
                return;
            }
        }
        auto const c = peek();
        ++position_;
        // Reached only when no longer operator matched. The parts of "&&" therefore come out as
        // two symbols, each a keyword.
        if (std::string_view("+-*/%^<>=!:").find(c) != std::string_view::npos)
            emit(Kind::Operator, start);
        else if (std::string_view("()[]{}").find(c) != std::string_view::npos)
            emit(Kind::Bracket, start);
        else if (c == ',')
            emit(Kind::Comma, start);
        else if (c == '&' || c == '|')
            emit(Kind::Symbol, start);
        else
            emit(Kind::Error, start);
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::vector<FormulaToken> tokens_;
};

bool is_sign(FormulaToken const& token)
{
    return token.kind == Kind::Operator && (token.text == "+" || token.text == "-");
}

// "+-" and "-+" become "-", "--" becomes "+"; "++" stays two tokens.
std::vector<FormulaToken> join_signs(std::vector<FormulaToken> tokens)
{
    std::vector<FormulaToken> joined;
    joined.reserve(tokens.size());
    // Each sign is joined with the result so far, so a run folds from the left: "---" becomes "+-"
    // and then "-".
    for (auto& token : tokens) {
        if (is_sign(token) && !joined.empty() && is_sign(joined.back())
            && !(joined.back().text == "+" && token.text == "+")) {
            auto& previous = joined.back();
            // Equal signs can only be two minuses here, which give "+"; unequal ones give "-".
            previous.text.assign(1, previous.text == token.text ? '+' : '-');
            // The joined sign spans from the first sign to the end of the last, with what lies
            // between: "- -" has the length 3.
            previous.length = token.position + token.length - previous.position;
            continue;
        }
        joined.push_back(std::move(token));
    }
    return joined;
}

bool is_opening(FormulaToken const& token, std::string_view brackets = "([{")
{
    return token.kind == Kind::Bracket && brackets.find(token.text.front()) != std::string_view::npos;
}

bool is_closing(FormulaToken const& token)
{
    return token.kind == Kind::Bracket && std::string_view(")]}").find(token.text.front()) != std::string_view::npos;
}

bool is_plain_name(FormulaToken const& token)
{
    return token.kind == Kind::Symbol && !is_formula_keyword(token.text);
}

// Decides from two neighbours alone. Keywords are no plain names, so "x and y" stays without a
// "*". Two numbers in a row and a closing bracket before an opening one give no product either.
bool implies_multiplication(FormulaToken const& left, FormulaToken const& right)
{
    if (left.kind == Kind::Number)
        return is_plain_name(right) || is_opening(right);
    if (is_closing(left))
        return right.kind == Kind::Number || is_plain_name(right);
    // Only an opening bracket makes a reserved function name special: "x(2)" becomes x*(2),
    // "sin(2)" stays as it is, and "sin x" still gets a "*".
    if (is_plain_name(left))
        return right.kind == Kind::Number || is_plain_name(right)
            || (is_opening(right, "({") && !detail::is_reserved_function(left.text));
    return false;
}

std::vector<FormulaToken> insert_multiplications(std::vector<FormulaToken> tokens)
{
    std::vector<FormulaToken> result;
    // At most one "*" goes in before each token, so twice the count is enough.
    result.reserve(tokens.size() * 2);
    for (auto& token : tokens) {
        // Compares with the last token already moved into the result, so chains work: "2x(3)"
        // becomes 2*x*(3).
        if (!result.empty() && implies_multiplication(result.back(), token))
            result.push_back({.kind = Kind::Operator, .text = "*", .position = token.position, .length = 0,
                              .inserted = true});
        result.push_back(std::move(token));
    }
    return result;
}

} // namespace

namespace detail {

// Compares byte by byte, so texts of different lengths are never equal; the casts keep tolower
// defined for bytes above 127.
bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool is_reserved_function(std::string_view name)
{
    // The functions of the expression language this one follows; they are switched off here, and a
    // name of theirs before "(" is refused rather than read as a product with an unknown variable.
    static constexpr std::array<std::string_view, 55> functions{
        "abs",    "acos",     "acosh",   "asin",     "asinh",    "atan",  "atanh", "atan2", "avg",   "ceil",
        "clamp",  "cos",      "cosh",    "cot",      "csc",      "equal", "erf",   "erfc",  "exp",   "expm1",
        "floor",  "frac",     "hypot",   "iclamp",   "log",      "log10", "log2",  "logn",  "log1p", "max",
        "min",    "mod",      "mul",     "ncdf",     "not_equal", "pow",  "root",  "round", "roundn", "sec",
        "sgn",    "sin",      "sinc",    "sinh",     "sqrt",     "sum",   "swap",  "tan",   "tanh",  "trunc",
        "deg2grad", "deg2rad", "rad2deg", "grad2deg", "inrange"};
    return std::ranges::any_of(functions, [name](auto function) { return equal_ignoring_case(name, function); });
}

} // namespace detail

// "&" and "|" are listed because the lexer emits them as symbols; without them here, "a & b" would
// get a "*" on both sides of the "&".
bool is_formula_keyword(std::string_view name)
{
    static constexpr std::array<std::string_view, 16> keywords{"and",  "or",  "not",  "xor",  "nand", "nor",
                                                               "xnor", "mand", "mor", "true", "false", "in",
                                                               "like", "ilike", "&",   "|"};
    return std::ranges::any_of(keywords, [name](auto keyword) { return detail::equal_ignoring_case(name, keyword); });
}

std::vector<FormulaToken> tokenize_formula(std::string_view text)
{
    return insert_multiplications(join_signs(Lexer(text).run()));
}

} // namespace osr::foundation::math
