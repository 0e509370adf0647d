// Compiles formula tokens into postfix operations by precedence climbing. Recursion happens only
// for nested constructs (brackets, unary operators, right operands of "^", arguments) and is bounded
// by Formula::max_nesting.

#include "foundation/math/detail/formula_program.h"
#include "foundation/math/detail/formula_words.h"
#include "foundation/math/formula_token.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace osr::foundation::math::detail {

namespace {

using TokenKind = FormulaToken::Kind;
using Error = Formula::Error;

struct BinaryOperator {
    std::string_view text;
    int precedence;
    OpCode code;
};

// Precedence, lowest first: or-words, and-words, comparisons, + -, * / %, (unary), ^.
constexpr int unary_precedence = 6;
constexpr int power_precedence = 7;
// Also the weakest operator that the operand of "not" takes in: "not a = b" negates the
// comparison, while "not a and b" means "(not a) and b".
constexpr int comparison_precedence = 3;

// Looked up without regard to case. A higher number binds tighter, and operators that share a
// number group from the left, except for "^". The entries like and ilike let parse_expression()
// recognise these words after a compiled operand and give the reason for refusing them.
constexpr std::array<BinaryOperator, 24> binary_operators{{
    {"or", 1, OpCode::Or},
    {"|", 1, OpCode::Or},
    {"nor", 1, OpCode::Nor},
    {"xor", 1, OpCode::Xor},
    {"xnor", 1, OpCode::Xnor},
    {"and", 2, OpCode::And},
    {"&", 2, OpCode::And},
    {"nand", 2, OpCode::Nand},
    {"<", 3, OpCode::Less},
    {"<=", 3, OpCode::LessEqual},
    {">", 3, OpCode::Greater},
    {">=", 3, OpCode::GreaterEqual},
    {"=", 3, OpCode::Equal},
    {"==", 3, OpCode::Equal},
    {"<>", 3, OpCode::NotEqual},
    {"!=", 3, OpCode::NotEqual},
    {"+", 4, OpCode::Add},
    {"-", 4, OpCode::Subtract},
    {"*", 5, OpCode::Multiply},
    {"/", 5, OpCode::Divide},
    {"%", 5, OpCode::Modulo},
    {"^", power_precedence, OpCode::Power},
    {"like", 3, OpCode::Equal}, // text operators: folded while compiling, see parse_text_comparison
    {"ilike", 3, OpCode::Equal},
}};

bool is_text_operator(std::string_view word)
{
    return equal_ignoring_case(word, "like") || equal_ignoring_case(word, "ilike") || equal_ignoring_case(word, "in");
}

char closing_of(char opening)
{
    switch (opening) {
    case '(': return ')';
    case '[': return ']';
    default: return '}';
    }
}

// Wildcard match: "*" any run of characters, "?" any one character. Greedy with one backtrack
// point, so it takes at most |text| * |pattern| steps.
bool wildcard_match(std::string_view text, std::string_view pattern, bool ignore_case)
{
    auto const same = [ignore_case](char a, char b) {
        return ignore_case ? equal_ignoring_case(std::string_view(&a, 1), std::string_view(&b, 1)) : a == b;
    };
    std::size_t t = 0;
    std::size_t p = 0;
    std::optional<std::size_t> star;
    std::size_t star_text = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], text[t])))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_text = t;
        } else if (star) {
            // After a mismatch the latest star swallows one more character and matching resumes
            // behind it. For "abcb" against "*b", the star takes "a", the first "b" matches but
            // leaves text over, and the star then grows until the final "b" fits.
            p = *star + 1;
            t = ++star_text;
        } else {
            return false;
        }
    }
    // Stars left at the end may match nothing; other pattern characters left over mean the text
    // was too short.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

double number_value(std::string_view text)
{
    double value = 0.0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value unchanged when the number is out of range, so the sign of the
    // exponent chooses the result: 1e999 becomes infinity and 1e-999 becomes 0.
    if (error == std::errc::result_out_of_range) {
        // Too large becomes infinite, too small zero.
        auto const exponent = text.find_first_of("eE");
        return exponent != std::string_view::npos && text.substr(exponent + 1).starts_with('-')
            ? 0.0
            : std::numeric_limits<double>::infinity();
    }
    return value;
}

// Emits an operator after its operands, so 1 + 2 * 3 becomes 1, 2, 3, Multiply, Add. The parse
// functions return false after storing the reason in error_, and run() hands it out. The token
// list must end with an End token, and an object serves one run, since the program is moved out at
// the end.
class Parser {
public:
    explicit Parser(std::vector<FormulaToken> tokens) : tokens_(std::move(tokens)) {}

    std::expected<FormulaProgram, Error> run()
    {
        if (current().kind == TokenKind::End)
            return fail(current(), "The formula is empty.");
        if (!parse_expression(1))
            return std::unexpected(*error_);
        if (current().kind != TokenKind::End)
            return std::unexpected(unexpected_token_error(current()));
        return std::move(program_);
    }

private:
    // Keeps the nesting depth while a nested construct is parsed.
    class Nesting {
    public:
        explicit Nesting(std::size_t& depth) : depth_(depth) { ++depth_; }
        ~Nesting() { --depth_; }
        Nesting(Nesting const&) = delete;
        Nesting& operator=(Nesting const&) = delete;

    private:
        std::size_t& depth_;
    };

    [[nodiscard]] FormulaToken const& current() const { return tokens_[index_]; }
    void advance()
    {
        // Stays on the End token, so current() remains valid however often the parser advances.
        if (tokens_[index_].kind != TokenKind::End)
            ++index_;
    }

    // Stores the error as well as returning it: run() passes the return value on, whereas the
    // parse functions ignore it and return false. A parse function must not return false with
    // error_ unset, as run() dereferences it.
    std::unexpected<Error> fail(FormulaToken const& token, std::string message, Formula::ErrorCode code = Formula::ErrorCode::Syntax)
    {
        error_ = Error{.code = static_cast<std::int32_t>(code),
                       .position = static_cast<std::int32_t>(token.position),
                       .message = std::move(message),
                       .length = token.length};
        return std::unexpected(*error_);
    }

    static Error make_error(FormulaToken const& token, std::string message)
    {
        return Error{.code = static_cast<std::int32_t>(Formula::ErrorCode::Syntax),
                     .position = static_cast<std::int32_t>(token.position),
                     .message = std::move(message),
                     .length = token.length};
    }

    // Bad input arrives as tokens of the error kinds and becomes an error here when the parser
    // reaches it, so a syntax error further left is reported first.
    static Error unexpected_token_error(FormulaToken const& token)
    {
        switch (token.kind) {
        case TokenKind::End: return make_error(token, "The formula ends too early.");
        case TokenKind::Error:
            return make_error(token, token.text.starts_with("/*") ? "A comment is not closed with */."
                                                                  : fmt::format("Unexpected character '{}'.", token.text));
        case TokenKind::NumberError: return make_error(token, fmt::format("'{}' is not a number.", token.text));
        case TokenKind::SymbolError: return make_error(token, fmt::format("The name '{}' must start with a letter.", token.text));
        case TokenKind::StringError: return make_error(token, "A text is not closed with '.");
        case TokenKind::Operator:
            if (token.text.size() == 2 && token.text.back() == '=' && std::string_view(":+-*/%").find(token.text.front()) != std::string_view::npos)
                return make_error(token, fmt::format("Assignments ('{}') are not available.", token.text));
            return make_error(token, fmt::format("Unexpected '{}'.", token.text));
        default: return make_error(token, fmt::format("Unexpected '{}'.", token.text));
        }
    }

    // The position and length of the token travel with the operation, so an error at run time can
    // mark the operator or name in the text.
    void emit(OpCode code, FormulaToken const& token, double number = 0.0, std::uint32_t operand = 0)
    {
        program_.ops.push_back({.code = code,
                                .operand = operand,
                                .number = number,
                                .position = static_cast<std::uint32_t>(token.position),
                                .length = static_cast<std::uint32_t>(token.length)});
    }

    // Gives a name the same index at each occurrence, numbered by first appearance and compared
    // with regard to case. evaluate_formula() expects its bindings in the order of these indices.
    std::uint32_t variable_index(std::string const& name)
    {
        auto& names = program_.variables;
        auto const found = std::ranges::find(names, name);
        if (found != names.end())
            return static_cast<std::uint32_t>(found - names.begin());
        names.push_back(name);
        return static_cast<std::uint32_t>(names.size() - 1);
    }

    [[nodiscard]] std::optional<BinaryOperator> binary_operator(FormulaToken const& token) const
    {
        if (token.kind != TokenKind::Operator && token.kind != TokenKind::Symbol)
            return std::nullopt;
        auto const found = std::ranges::find_if(binary_operators, [&token](BinaryOperator const& op) {
            return equal_ignoring_case(op.text, token.text);
        });
        if (found == binary_operators.end())
            return std::nullopt;
        return *found;
    }

    // Parses an operand and then takes in operators of at least min_precedence, leaving the first
    // weaker one to the caller. The right operand of most operators is parsed one level higher,
    // which groups from the left: in 8 - 3 - 2 the inner call stops at the second minus, giving (8
    // - 3) - 2 = 3.
    bool parse_expression(int min_precedence)
    {
        Nesting const nesting(depth_);
        // The outermost expression already counts as depth 1, hence the + 1.
        if (depth_ > Formula::max_nesting + 1) {
            fail(current(), fmt::format("The formula is nested deeper than {} levels.", Formula::max_nesting),
                 Formula::ErrorCode::TooDeep);
            return false;
        }
        if (!parse_prefix())
            return false;
        while (true) {
            auto const op = binary_operator(current());
            if (!op || op->precedence < min_precedence)
                return true;
            auto const& token = current();
            if (is_text_operator(token.text)) {
                fail(token, fmt::format("'{}' compares texts only.", token.text));
                return false;
            }
            advance();
            // "^" is right-associative and its right operand may carry a sign: 2^-1.
            auto const right_precedence = op->code == OpCode::Power ? unary_precedence : op->precedence + 1;
            // For "^" the limit of 6 also admits another "^" into the right operand, so 2^3^2 is
            // 2^9 = 512, while in 2^-1*3 the product stays outside.
            if (!parse_expression(right_precedence))
                return false;
            emit(op->code, token);
        }
    }

    bool parse_prefix()
    {
        auto const& token = current();
        switch (token.kind) {
        case TokenKind::Number:
            advance();
            emit(OpCode::Number, token, number_value(token.text));
            return true;
        case TokenKind::String: return parse_text_comparison();
        case TokenKind::Symbol: return parse_name();
        case TokenKind::Bracket:
            if (std::string_view("([{").find(token.text.front()) != std::string_view::npos)
                return parse_group();
            break;
        case TokenKind::Operator:
            if (token.text == "-" || token.text == "+") {
                advance();
                // The operand takes in powers but no products: -2^2 negates 4, and -2*3 multiplies
                // -2 by 3. A plus sign emits nothing.
                if (!parse_expression(power_precedence))
                    return false;
                if (token.text == "-")
                    emit(OpCode::Negate, token);
                return true;
            }
            break;
        default: break;
        }
        error_ = unexpected_token_error(token);
        return false;
    }

    bool expect_closing(char closing, FormulaToken const& opening)
    {
        if (current().kind == TokenKind::Bracket && current().text.front() == closing) {
            advance();
            return true;
        }
        // A wrong bracket or the end of the formula is blamed on the opening bracket, as in (1 +
        // 2]. Another token is reported itself, as the 2 in (1 2).
        if (current().kind == TokenKind::End || current().kind == TokenKind::Bracket)
            fail(opening, fmt::format("'{}' is not closed with '{}'.", opening.text, closing));
        else
            error_ = unexpected_token_error(current());
        return false;
    }

    // Emits nothing of its own, since the postfix order already holds the grouping. As plain
    // groups the three kinds of bracket mean the same, but each must be closed by its own
    // counterpart.
    bool parse_group()
    {
        auto const& opening = current();
        advance();
        return parse_expression(1) && expect_closing(closing_of(opening.text.front()), opening);
    }

    // Tests the special words before variables, so that true, not, mand and the other keywords
    // cannot become variable names.
    bool parse_name()
    {
        auto const& token = current();
        auto const& name = token.text;
        if (equal_ignoring_case(name, "true") || equal_ignoring_case(name, "false")) {
            advance();
            emit(OpCode::Boolean, token, equal_ignoring_case(name, "true") ? 1.0 : 0.0);
            return true;
        }
        if (equal_ignoring_case(name, "not")) {
            advance();
            if (!parse_expression(comparison_precedence))
                return false;
            emit(OpCode::Not, token);
            return true;
        }
        if (equal_ignoring_case(name, "mand") || equal_ignoring_case(name, "mor"))
            return parse_all_or_any(equal_ignoring_case(name, "mand") ? OpCode::AllOf : OpCode::AnyOf);
        if (is_formula_keyword(name)) {
            error_ = unexpected_token_error(token);
            return false;
        }
        advance();
        // A reserved function name is refused only directly before "("; elsewhere it is an
        // ordinary variable.
        if (is_reserved_function(name) && current().kind == TokenKind::Bracket && current().text == "(") {
            fail(token, fmt::format("Functions such as '{}' are not available.", name));
            return false;
        }
        // Registered before the brackets are parsed, so in a[b] the name a gets index 0 and b
        // index 1, although the operations come out as b first and then Element for a.
        auto const variable = variable_index(name);
        if (current().kind == TokenKind::Bracket && current().text == "[") {
            if (!parse_group())
                return false;
            emit(OpCode::Element, token, 0.0, variable);
            return true;
        }
        emit(OpCode::Variable, token, 0.0, variable);
        return true;
    }

    bool parse_all_or_any(OpCode code)
    {
        auto const& token = current();
        advance();
        if (current().kind != TokenKind::Bracket || current().text != "(") {
            fail(token, fmt::format("'{}' needs its operands in brackets.", token.text));
            return false;
        }
        auto const& opening = current();
        advance();
        std::uint32_t count = 0;
        // Parses an operand before looking for a comma, so the count is at least 1 and mand()
        // fails at the closing bracket. Machine::all_or_any() relies on that.
        while (true) {
            if (!parse_expression(1))
                return false;
            ++count;
            if (current().kind != TokenKind::Comma)
                break;
            advance();
        }
        if (!expect_closing(')', opening))
            return false;
        emit(code, token, 0.0, count);
        return true;
    }

    // 'text' like 'pattern', 'text' ilike 'pattern', 'part' in 'text': texts are constants, so the
    // comparison is made here.
    bool parse_text_comparison()
    {
        auto const& left = current();
        advance();
        auto const& op = current();
        if (op.kind != TokenKind::Symbol || !is_text_operator(op.text)) {
            fail(left, "A text may only be compared with like, ilike or in.");
            return false;
        }
        advance();
        auto const& right = current();
        if (right.kind != TokenKind::String) {
            fail(op, fmt::format("'{}' needs a text on its right.", op.text));
            return false;
        }
        advance();
        bool result = false;
        // With "in" the left text is looked for inside the right one, with regard to case; the
        // other two take the right text as the pattern. 'abc' like 'a*' and 'b' in 'abc' both
        // hold.
        if (equal_ignoring_case(op.text, "in"))
            result = right.text.find(left.text) != std::string::npos;
        else
            result = wildcard_match(left.text, right.text, equal_ignoring_case(op.text, "ilike"));
        // The outcome is an ordinary boolean constant, so the evaluator has no texts to handle.
        emit(OpCode::Boolean, left, result ? 1.0 : 0.0);
        return true;
    }

    // Not changed while parsing, so references obtained from current() stay valid after advance().
    std::vector<FormulaToken> tokens_;
    std::size_t index_ = 0;
    std::size_t depth_ = 0;
    FormulaProgram program_;
    std::optional<Error> error_;
};

// Text after ";" that is more than whitespace or comments would be a second statement.
std::optional<Error> second_statement(std::string_view text, FormulaToken const& end)
{
    // An End token with a length stands for a ";" in the text, one without for the real end.
    if (end.length == 0)
        return std::nullopt;
    auto const rest = tokenize_formula(text.substr(end.position + 1));
    // A single End token of length 0 means that nothing followed. A second ";" would give it a
    // length and is refused as well.
    if (rest.size() == 1 && rest.front().length == 0)
        return std::nullopt;
    return Error{.code = static_cast<std::int32_t>(Formula::ErrorCode::Syntax),
                 .position = static_cast<std::int32_t>(end.position),
                 .message = "A formula is a single expression; nothing may follow ';'.",
                 .length = 1};
}

} // namespace

std::expected<FormulaProgram, Error> compile_formula(std::string_view text, int max_statements)
{
    // A wrong max_statements is a mistake of the calling code and throws, while faults in the text
    // come back as Error values.
    if (max_statements != 1)
        throw std::invalid_argument(fmt::format("A formula holds exactly one statement, not {}", max_statements));
    // Refused before the text is split into tokens; position and length mark the part beyond the
    // limit.
    if (text.size() > Formula::max_text_length)
        return std::unexpected(Error{.code = static_cast<std::int32_t>(Formula::ErrorCode::TooLong),
                                     .position = static_cast<std::int32_t>(Formula::max_text_length),
                                     .message = fmt::format("The formula is longer than {} characters.",
                                                            Formula::max_text_length),
                                     .length = text.size() - Formula::max_text_length});
    auto tokens = tokenize_formula(text);
    // Copied now because the tokens are moved into the parser on the next line.
    auto const end = tokens.back();
    auto program = Parser(std::move(tokens)).run();
    // Looks behind the ";" only after the formula itself has compiled, so an error in the formula
    // comes first.
    if (program) {
        if (auto error = second_statement(text, end))
            return std::unexpected(std::move(*error));
    }
    return program;
}

} // namespace osr::foundation::math::detail
