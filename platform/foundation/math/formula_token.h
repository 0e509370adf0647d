#pragma once

// The tokens of a formula text, as the formula engine reads them and as the formula display shows
// them.
//
// Lexing skips whitespace and comments ("#" and "//" to the end of the line, "/*" to "*/"). A symbol
// starts with a letter and goes on with letters, digits, "_" and "." (a dot only before a letter,
// digit or "_"); a number has digits with at most one "." and an optional exponent. Lexing stops at
// the first error token or at ";", which ends the input.
//
// After lexing, "+-" and "-+" join to "-" and "--" to "+", and a "*" is inserted for an implied
// multiplication: after a number before a symbol or an opening bracket, between a symbol and a
// number, after a closing bracket before a number or a symbol, between two symbols and between a
// symbol and "(" or "{" (never beside a logic word such as "and" or "true"). A symbol followed by
// "[" is left to the parser: an element of a vector variable, or a product for any other name.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::math {

struct FormulaToken {
    enum class Kind {
        Number,
        Symbol,      // a name; also "&" and "|", which read as "and" and "or"
        String,      // a quoted text, only an operand of like, ilike and in
        Operator,    // + - * / % ^ < <= > >= = == <> != and the refused ones (:= += <=> << ...)
        Bracket,     // ( ) [ ] { }
        Comma,
        End,         // the end of the text, or ";"
        Error,       // anything the lexer cannot read, an unterminated "/*" comment
        NumberError, // a number with a second "." or a broken exponent
        SymbolError, // a name starting with "_"
        StringError, // a quoted text without its closing quote
    };

    Kind kind = Kind::End;
    // What the token means: the joined operator ("+" for "--"), a number's or name's characters.
    std::string text;
    // Where it stands in the formula text, in bytes, and how many bytes it covers; an inserted "*"
    // covers none.
    std::size_t position = 0;
    std::size_t length = 0;
    // True for a "*" of an implied multiplication, which has no character in the text.
    bool inserted = false;

    bool operator==(FormulaToken const&) const = default;
};

// The tokens of `text` after joining and inserting, always ending with one End token (the last one,
// unless an error token stopped the lexer: then that error token comes right before End).
std::vector<FormulaToken> tokenize_formula(std::string_view text);

// Whether `name` is a word of the formula language (and, or, not, xor, nand, nor, xnor, mand, mor,
// true, false, in, like, ilike, "&", "|"), in any case.
bool is_formula_keyword(std::string_view name);

} // namespace osr::foundation::math
