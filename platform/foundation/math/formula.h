#pragma once

// A formula the user wrote, compiled once and evaluated in any number of environments.
//
// The language is a pure expression: numbers, variables (numbers, truth values or vectors of
// numbers), vector elements written name[index], + - * / % ^, comparisons (< <= > >= = == <> !=),
// the logic words and, or, not, xor, nand, nor, xnor, mand(...), mor(...), true, false ("&" and "|"
// read as and and or), and like, ilike and in over quoted texts. Precedence, lowest first: or-words,
// and-words, comparisons, + -, * / %, unary - +, ^ (right-associative). There are no functions,
// assignments, loops or other statements. Arithmetic on a vector works element by element; a
// comparison with a vector holds when it holds for every element. An operation that turns finite
// numbers into a non-finite one (1/0, 0/0, 5%0, 0^-1, (-8)^0.5, an overflow) is an evaluation error:
// such a result is no value to show, and a condition on it never holds. A missing value (NaN, a
// reading that is not there) is an error wherever it is used: in any calculation, also one whose
// result would not depend on it (X^0, 1^X, X*0), as an index, compared, taken as true or false
// (whatever operator or "not" stands around it), or as the formula's value; so nothing computed
// from it is a value or a passed condition. Keywords and variable names are matched without regard
// to case (an exact match wins).
//
// Formula texts come from imported files, so compiling is safe on any text: a text over 10,000
// bytes or nested deeper than 100 levels is refused, and compiling and evaluating use no recursion
// beyond that bound.
//
// Not for concurrent use: one formula object belongs to one thread at a time.

#include "foundation/math/formula_environment.h"

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::math {

namespace detail {
class FormulaProgram;
}

class Formula {
public:
    enum class ResultType : int { Unknown = 0, Numeric = 1, Boolean = 2 };

    enum class ErrorCode : std::int32_t {
        WrongType = 1,       // the caller needed another kind of result (made by the caller)
        Syntax = 2,          // the text is not a formula
        TooLong = 3,         // over max_text_length bytes
        TooDeep = 4,         // nested deeper than max_nesting
        UnknownVariable = 5, // a name the environment does not hold
        Evaluation = 6,      // an index outside its vector, vectors of different lengths, ...
        NoExpression = 7,    // value() before an expression compiled
        MissingValue = 8,    // a missing value (NaN) calculated with, compared, as a condition or the value
        NoFiniteValue = 9,   // finite numbers that give none: 1/0, 0/0, (-8)^0.5, an overflow
    };

    struct Error {
        std::int32_t code = 0;
        // The byte position in the formula text the error is about, -1 when none.
        std::int32_t position = -1;
        std::string message;
        // How many bytes from `position` the error is about.
        std::uint64_t length = 0;

        bool operator==(Error const&) const = default;
    };

    static constexpr std::size_t max_text_length = 10'000;
    static constexpr std::size_t max_nesting = 100;

    Formula();
    ~Formula();
    Formula(Formula&&) noexcept;
    Formula& operator=(Formula&&) noexcept;
    Formula(Formula const&) = delete;
    Formula& operator=(Formula const&) = delete;

    // Compiles `text`; true when it is a formula. `max_statements` is how many statements the text
    // may hold; only 1 (a single expression, optionally ended by ";") is supported, anything else is
    // a programming error (std::invalid_argument). The environment stays as it is.
    bool set_expression(std::string_view text, int max_statements);

    // The environment the next value() reads its variables from.
    void set_environment(FormulaEnvironment environment);
    void clear_environment();

    // The value of the compiled expression in the current environment, or why there is none.
    [[nodiscard]] std::expected<FormulaValue, Error> value() const;

    // The kind of value the expression gives in the current environment: Boolean for a comparison
    // or logic result, Numeric for a number or a vector; names the environment lacks count as
    // numbers. Unknown while no expression compiled.
    [[nodiscard]] ResultType result_type() const;

    // Why the last set_expression failed; empty after a success.
    [[nodiscard]] std::optional<Error> const& compile_error() const;

    // The distinct variable names the expression reads, in order of first use.
    [[nodiscard]] std::vector<std::string> variables() const;

private:
    std::unique_ptr<detail::FormulaProgram> program_;
    std::optional<Error> compile_error_;
    FormulaEnvironment environment_;
    // For each variable of the program, the environment's value or null.
    std::vector<FormulaValue const*> bindings_;

    void bind();
};

} // namespace osr::foundation::math
