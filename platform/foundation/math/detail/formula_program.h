#pragma once

// A compiled formula: its operations in postfix order, run on a value stack.

#include "foundation/math/formula.h"

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::math::detail {

enum class OpCode : std::uint8_t {
    Number,   // pushes `number`
    Boolean,  // pushes `number` != 0 as a truth value
    Variable, // pushes variable `operand`
    Element,  // pops an index; pushes element of vector variable `operand`, or the variable times it
    Negate,
    Not,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Power,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Equal,
    NotEqual,
    And,
    Or,
    Xor,
    Nand,
    Nor,
    Xnor,
    AllOf, // mand: pops `operand` values
    AnyOf, // mor: pops `operand` values
};

struct FormulaOp {
    OpCode code = OpCode::Number;
    std::uint32_t operand = 0;
    double number = 0.0;
    // The characters of the formula text the operation comes from, for error messages.
    std::uint32_t position = 0;
    std::uint32_t length = 0;
};

// One value on the evaluation stack; a vector is either borrowed from the environment or owned.
struct FormulaSlot {
    enum class Kind : std::uint8_t { Number, Boolean, Vector } kind = Kind::Number;
    double number = 0.0;
    std::vector<double> const* borrowed = nullptr;
    std::vector<double> owned;
};

class FormulaProgram {
public:
    std::vector<FormulaOp> ops;
    std::vector<std::string> variables;
    // The evaluation stack, kept between evaluations so that scalar formulas allocate nothing.
    mutable std::vector<FormulaSlot> stack;
};

std::expected<FormulaProgram, Formula::Error> compile_formula(std::string_view text, int max_statements);

// `bindings` holds one entry per variable of the program: its value, or null when the environment
// lacks it.
std::expected<FormulaValue, Formula::Error> evaluate_formula(FormulaProgram const& program,
                                                             std::span<FormulaValue const* const> bindings);

Formula::ResultType formula_result_type(FormulaProgram const& program,
                                        std::span<FormulaValue const* const> bindings);

} // namespace osr::foundation::math::detail
