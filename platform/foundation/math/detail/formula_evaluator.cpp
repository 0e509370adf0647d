// Runs compiled formulas on a value stack, without recursion. Scalar formulas allocate nothing once
// the stack has grown; vector results are as long as the vectors they come from.

#include "foundation/math/detail/formula_program.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace osr::foundation::math::detail {

namespace {

using Error = Formula::Error;
using SlotKind = FormulaSlot::Kind;

std::unexpected<Error> evaluation_error(FormulaOp const& op, std::string message,
                                        Formula::ErrorCode code = Formula::ErrorCode::Evaluation)
{
    return std::unexpected(Error{.code = static_cast<std::int32_t>(code),
                                 .position = static_cast<std::int32_t>(op.position),
                                 .message = std::move(message),
                                 .length = op.length});
}

// A set borrowed pointer takes precedence over owned, so code that fills owned must null it first.
// The span must not be used after the slot changes.
std::span<double const> elements(FormulaSlot const& slot)
{
    return slot.borrowed ? std::span<double const>(*slot.borrowed) : std::span<double const>(slot.owned);
}

// A boolean slot keeps 1 or 0 in the same field, so true + true adds up to 2 without a conversion.
double number(FormulaSlot const& slot)
{
    return slot.number;
}

void set_number(FormulaSlot& slot, double value)
{
    slot.kind = SlotKind::Number;
    slot.number = value;
    slot.borrowed = nullptr;
    slot.owned.clear();
}

void set_boolean(FormulaSlot& slot, bool value)
{
    slot.kind = SlotKind::Boolean;
    slot.number = value ? 1.0 : 0.0;
    slot.borrowed = nullptr;
    slot.owned.clear();
}

// Takes the vector by value so that the caller can build the result first and move it in, even
// when the slot being overwritten was one of the operands.
void set_vector(FormulaSlot& slot, std::vector<double> values)
{
    slot.kind = SlotKind::Vector;
    slot.borrowed = nullptr;
    slot.owned = std::move(values);
}

// A scalar is copied into the slot, while a vector is only pointed at, so reading a long vector
// variable costs no copy. The binding must therefore stay alive and unchanged until the run has
// finished.
void load(FormulaSlot& slot, FormulaValue const& value)
{
    if (auto const* scalar = std::get_if<double>(&value)) {
        set_number(slot, *scalar);
    } else if (auto const* truth = std::get_if<bool>(&value)) {
        set_boolean(slot, *truth);
    } else {
        slot.kind = SlotKind::Vector;
        slot.borrowed = &std::get<std::vector<double>>(value);
        slot.owned.clear();
    }
}

// Computes by the floating-point rules without checking anything; combine() tests the operands
// before and the result after. std::fmod keeps the sign of the dividend, so -7 % 3 gives -1. The
// default branch serves Power.
double arithmetic(OpCode code, double a, double b)
{
    switch (code) {
    case OpCode::Add: return a + b;
    case OpCode::Subtract: return a - b;
    case OpCode::Multiply: return a * b;
    case OpCode::Divide: return a / b;
    case OpCode::Modulo: return std::fmod(a, b);
    default: return std::pow(a, b);
    }
}

// An operation that turns finite numbers into no number or an infinite one (1/0, 0/0, 5%0, 0^-1,
// (-8)^0.5, an overflow) has no value a result could show or a criterion could pass on. An infinity
// it is given passes through, up to the comparison or condition that would decide on it; a NaN never
// reaches it (see missing_operand).
bool leaves_the_numbers(double a, double b, double result)
{
    return !std::isfinite(result) && std::isfinite(a) && std::isfinite(b);
}

std::string non_finite_message(OpCode code, double a, double b)
{
    if ((code == OpCode::Divide || code == OpCode::Modulo) && b == 0.0)
        return fmt::format("{} divided by zero has no value.", a);
    return fmt::format("{} and {} give no finite number.", a, b);
}

// A missing value (NaN) is neither greater, smaller nor equal, nor true or false: by the rules of
// the numbers every comparison with it is false (and != true), and "not" would turn that into a
// passed criterion.
constexpr char const* missing_comparison = "A missing value (not a number) cannot be compared.";
constexpr char const* missing_condition = "A missing value (not a number) is neither true nor false.";
// Nor does a calculation with it give a number: by the rules of the numbers most do give NaN, but
// NaN^0 and 1^NaN give 1, which "X^0 = 1" would pass on. So the first calculation that meets a
// missing value stops the formula, whatever follows; a formula without one (a reading alone) is
// stopped by its result.
constexpr char const* missing_calculation = "A calculation with a missing value (not a number) has no value.";
constexpr char const* missing_result = "The formula's value is missing (not a number).";

bool missing_operand(double a, double b)
{
    return std::isnan(a) || std::isnan(b);
}

// Callers must have ruled out NaN, as != would answer true for it. Equality is exact, without a
// tolerance: 0.1 + 0.2 = 0.3 is false. The default branch serves NotEqual.
bool comparison(OpCode code, double a, double b)
{
    switch (code) {
    case OpCode::Less: return a < b;
    case OpCode::LessEqual: return a <= b;
    case OpCode::Greater: return a > b;
    case OpCode::GreaterEqual: return a >= b;
    case OpCode::Equal: return a == b;
    default: return a != b;
    }
}

bool logic(OpCode code, bool a, bool b)
{
    switch (code) {
    case OpCode::And: return a && b;
    case OpCode::Or: return a || b;
    case OpCode::Xor: return a != b;
    case OpCode::Nand: return !(a && b);
    case OpCode::Nor: return !(a || b);
    default: return a == b;
    }
}

// Tests a range of enumerators, so the arithmetic codes must stay together in OpCode with Add
// first and Power last. A code placed between them would be sent to arithmetic(), whose default
// computes a power.
bool is_arithmetic(OpCode code)
{
    return code >= OpCode::Add && code <= OpCode::Power;
}

bool is_comparison(OpCode code)
{
    return code >= OpCode::Less && code <= OpCode::NotEqual;
}

// Executes the postfix operations in order: operands are pushed, and an operation replaces the
// slots it consumes by its result. For 1 + 2 * 3 the height goes 1, 2, 3, then 2 after the product
// (1, 6) and 1 after the sum (7). The stack belongs to the program and is reused between runs, so
// two runs of the same program must not overlap.
class Machine {
public:
    Machine(FormulaProgram const& program, std::span<FormulaValue const* const> bindings)
        : program_(program), bindings_(bindings), stack_(program.stack)
    {
    }

    // Stops at the first operation that fails. The result is read from slot 0, so the program must
    // hold at least one operation and leave exactly one value, as a successfully parsed formula
    // does.
    std::expected<FormulaValue, Error> run()
    {
        height_ = 0;
        for (auto const& op : program_.ops) {
            if (auto result = step(op); !result)
                return std::unexpected(std::move(result.error()));
        }
        auto& top = stack_[0];
        switch (top.kind) {
        case SlotKind::Number:
            // Catches a NaN that no operation examined, such as a variable read alone, and one
            // that arose from infinite operands, as in infinity - infinity. The last operation
            // supplies the position.
            if (std::isnan(top.number))
                return evaluation_error(program_.ops.back(), missing_result, Formula::ErrorCode::MissingValue);
            return FormulaValue(top.number);
        case SlotKind::Boolean: return FormulaValue(top.number != 0.0);
        case SlotKind::Vector: {
            // Copies the values because the slot may only point into a binding, and the slot
            // itself is used again by the next run.
            auto const values = elements(top);
            return FormulaValue(std::vector<double>(values.begin(), values.end()));
        }
        }
        return FormulaValue(0.0);
    }

private:
    // Returns the slot with whatever it held before, so the caller must set it at once. Growing
    // the vector can move the slots, which is why no reference from top() may be kept across a
    // push.
    FormulaSlot& push()
    {
        if (height_ == stack_.size())
            stack_.emplace_back();
        return stack_[height_++];
    }

    FormulaSlot& top(std::size_t below = 0) { return stack_[height_ - 1 - below]; }

    // The height grows by one for a number, boolean or variable, stays the same for Element,
    // Negate and Not, and falls by one for a binary operation. formula_result_type() repeats these
    // effects on kinds alone, so a new operation has to be added in both places.
    std::expected<void, Error> step(FormulaOp const& op)
    {
        switch (op.code) {
        case OpCode::Number: set_number(push(), op.number); return {};
        case OpCode::Boolean: set_boolean(push(), op.number != 0.0); return {};
        case OpCode::Variable: return variable(op);
        case OpCode::Element: return element(op);
        case OpCode::Negate: return negate(op);
        case OpCode::Not: {
            auto const truth = truth_of(op, top());
            if (!truth)
                return std::unexpected(truth.error());
            set_boolean(top(), !*truth);
            return {};
        }
        case OpCode::AllOf:
        case OpCode::AnyOf: return all_or_any(op);
        default: break;
        }
        if (is_arithmetic(op.code))
            return binary_arithmetic(op);
        if (is_comparison(op.code))
            return binary_comparison(op);
        return binary_logic(op);
    }

    // op.operand indexes both the bindings and the program's variable names, so the bindings need
    // one entry per variable in that same order. A null entry marks a name without a value.
    std::expected<FormulaValue const*, Error> binding(FormulaOp const& op) const
    {
        auto const* value = bindings_[op.operand];
        if (value == nullptr)
            return evaluation_error(op, fmt::format("Unknown variable '{}'.", program_.variables[op.operand]),
                                    Formula::ErrorCode::UnknownVariable);
        return value;
    }

    std::expected<void, Error> variable(FormulaOp const& op)
    {
        auto const value = binding(op);
        if (!value)
            return std::unexpected(value.error());
        load(push(), **value);
        return {};
    }

    // name[index]: an element of a vector variable; for any other variable the product of the two,
    // as an implied multiplication.
    std::expected<void, Error> element(FormulaOp const& op)
    {
        auto const value = binding(op);
        if (!value)
            return std::unexpected(value.error());
        // Whether the brackets mean indexing or multiplication depends on the kind of the bound
        // value, so it is decided here and not while parsing.
        auto const* vector = std::get_if<std::vector<double>>(*value);
        if (vector == nullptr) {
            auto& index = top();
            // The variable was not pushed, as the stack holds only the index, so a temporary slot
            // serves as the left operand. With a = 4, a[3] gives 12, and a vector in the brackets
            // is scaled element by element.
            FormulaSlot scalar;
            load(scalar, **value);
            return combine(op, scalar, index, index);
        }
        auto& index = top();
        if (index.kind == SlotKind::Vector)
            return evaluation_error(op, fmt::format("The index of '{}' must be a single number.",
                                                    program_.variables[op.operand]));
        if (std::isnan(index.number))
            return evaluation_error(op, fmt::format("The index of '{}' is a missing value (not a number).",
                                                    program_.variables[op.operand]),
                                    Formula::ErrorCode::MissingValue);
        // Fractions are cut off toward zero: 2.9 selects element 2, and -0.5 becomes -0, which
        // passes the test below and selects element 0.
        auto const position = std::trunc(index.number);
        // The range is tested on the double before the conversion, because converting a negative,
        // infinite or too large value to size_t is undefined. For an empty vector no index passes.
        if (!(position >= 0.0 && position < static_cast<double>(vector->size())))
            return evaluation_error(op, fmt::format("The index {} is outside '{}', which has {} values.", index.number,
                                                    program_.variables[op.operand], vector->size()));
        set_number(index, (*vector)[static_cast<std::size_t>(position)]);
        return {};
    }

    std::expected<void, Error> negate(FormulaOp const& op)
    {
        auto& slot = top();
        if (slot.kind != SlotKind::Vector) {
            if (std::isnan(slot.number))
                return evaluation_error(op, missing_calculation, Formula::ErrorCode::MissingValue);
            set_number(slot, -slot.number);
            return {};
        }
        auto const values = elements(slot);
        if (std::ranges::any_of(values, [](double value) { return std::isnan(value); }))
            return evaluation_error(op, missing_calculation, Formula::ErrorCode::MissingValue);
        // The values go to a new vector because the input may belong to a binding, which must stay
        // unchanged.
        std::vector<double> negated(values.size());
        std::ranges::transform(values, negated.begin(), std::negate<>());
        set_vector(slot, std::move(negated));
        return {};
    }

    // Applies an arithmetic operation to two values, element by element where one is a vector, and
    // stores the result in `result`.
    std::expected<void, Error> combine(FormulaOp const& op, FormulaSlot const& left, FormulaSlot const& right,
                                       FormulaSlot& result)
    {
        // Element arrives here from element() when the variable is not a vector. It must become
        // Multiply first, as arithmetic() has no case for it and its default would compute a
        // power.
        auto const code = op.code == OpCode::Element ? OpCode::Multiply : op.code;
        if (left.kind != SlotKind::Vector && right.kind != SlotKind::Vector) {
            auto const a = number(left);
            auto const b = number(right);
            if (missing_operand(a, b))
                return evaluation_error(op, missing_calculation, Formula::ErrorCode::MissingValue);
            auto const value = arithmetic(code, a, b);
            if (leaves_the_numbers(a, b, value))
                return evaluation_error(op, non_finite_message(code, a, b), Formula::ErrorCode::NoFiniteValue);
            set_number(result, value);
            return {};
        }
        // The length comes from a side that is a vector, and a single number on the other side is
        // repeated: (1, 2, 3) * 2 gives (2, 4, 6). An empty vector skips the loop and gives an
        // empty result.
        auto const size = left.kind == SlotKind::Vector ? elements(left).size() : elements(right).size();
        if (left.kind == SlotKind::Vector && right.kind == SlotKind::Vector && elements(right).size() != size)
            return evaluation_error(op, fmt::format("Vectors of {} and {} values cannot be combined.", size,
                                                    elements(right).size()));
        // Results are collected apart because result may be the same slot as left or right, whose
        // values are still being read.
        std::vector<double> values(size);
        for (std::size_t i = 0; i < size; ++i) {
            auto const a = left.kind == SlotKind::Vector ? elements(left)[i] : left.number;
            auto const b = right.kind == SlotKind::Vector ? elements(right)[i] : right.number;
            if (missing_operand(a, b))
                return evaluation_error(op, missing_calculation, Formula::ErrorCode::MissingValue);
            values[i] = arithmetic(code, a, b);
            if (leaves_the_numbers(a, b, values[i]))
                return evaluation_error(op, non_finite_message(code, a, b), Formula::ErrorCode::NoFiniteValue);
        }
        set_vector(result, std::move(values));
        return {};
    }

    std::expected<void, Error> binary_arithmetic(FormulaOp const& op)
    {
        auto& right = top();
        auto& left = top(1);
        // The left slot receives the result, so dropping the right one afterwards leaves the
        // result on top.
        auto result = combine(op, left, right, left);
        --height_;
        return result;
    }

    // A comparison with a vector holds when it holds for every element.
    std::expected<void, Error> binary_comparison(FormulaOp const& op)
    {
        auto& right = top();
        auto& left = top(1);
        // The right slot keeps its contents although it now lies above the height, because nothing
        // is pushed before it is last read.
        --height_;
        if (left.kind != SlotKind::Vector && right.kind != SlotKind::Vector) {
            if (std::isnan(left.number) || std::isnan(right.number))
                return evaluation_error(op, missing_comparison, Formula::ErrorCode::MissingValue);
            set_boolean(left, comparison(op.code, left.number, right.number));
            return {};
        }
        auto const size = left.kind == SlotKind::Vector ? elements(left).size() : elements(right).size();
        if (left.kind == SlotKind::Vector && right.kind == SlotKind::Vector && elements(right).size() != size)
            return evaluation_error(op, fmt::format("Vectors of {} and {} values cannot be compared.", size,
                                                    elements(right).size()));
        // Without this test the loop would not run and the comparison would hold for no values at
        // all.
        if (size == 0)
            return evaluation_error(op, "A vector without values cannot be compared.");
        bool all = true;
        for (std::size_t i = 0; i < size; ++i) {
            auto const a = left.kind == SlotKind::Vector ? elements(left)[i] : left.number;
            auto const b = right.kind == SlotKind::Vector ? elements(right)[i] : right.number;
            if (std::isnan(a) || std::isnan(b))
                return evaluation_error(op, missing_comparison, Formula::ErrorCode::MissingValue);
            // The loop goes on after a false element so that a missing value further along is
            // still reported: (1, NaN) > 5 is an error, not false. For != each element must
            // differ, so (1, 2) != 1 is false.
            all = all && comparison(op.code, a, b);
        }
        set_boolean(left, all);
        return {};
    }

    // A number is true when it is not 0; a missing one is neither.
    static std::expected<bool, Error> truth_of(FormulaOp const& op, FormulaSlot const& slot)
    {
        if (slot.kind == SlotKind::Vector)
            return evaluation_error(op, "A vector cannot be true or false; compare it or take one of its values.");
        if (std::isnan(slot.number))
            return evaluation_error(op, missing_condition, Formula::ErrorCode::MissingValue);
        return slot.number != 0.0;
    }

    std::expected<void, Error> binary_logic(FormulaOp const& op)
    {
        // Both sides have already been evaluated, so there is no short circuit: 0 and a missing
        // value give an error, not false. When both sides fail, the error of the left one is
        // reported.
        auto const right = truth_of(op, top());
        auto const left = truth_of(op, top(1));
        if (!left)
            return std::unexpected(left.error());
        if (!right)
            return std::unexpected(right.error());
        --height_;
        set_boolean(top(), logic(op.code, *left, *right));
        return {};
    }

    std::expected<void, Error> all_or_any(FormulaOp const& op)
    {
        auto const all = op.code == OpCode::AllOf;
        bool result = all;
        // Walks from the last operand to the first and goes on even when the outcome is settled,
        // so an unusable operand is still reported; of several, the rightmost one is.
        for (std::size_t i = 0; i < op.operand; ++i) {
            auto const truth = truth_of(op, top(i));
            if (!truth)
                return std::unexpected(truth.error());
            result = all ? (result && *truth) : (result || *truth);
        }
        // Collapses the operands into the slot of the first: three operands lower the height by 2.
        // The count must be at least 1, which parse_all_or_any() ensures, or the subtraction would
        // wrap around.
        height_ -= op.operand - 1;
        set_boolean(top(), result);
        return {};
    }

    FormulaProgram const& program_;
    std::span<FormulaValue const* const> bindings_;
    std::vector<FormulaSlot>& stack_;
    // Number of slots in use; the vector may be longer, and slots from this index on hold
    // leftovers.
    std::size_t height_ = 0;
};

} // namespace

std::expected<FormulaValue, Error> evaluate_formula(FormulaProgram const& program,
                                                    std::span<FormulaValue const* const> bindings)
{
    return Machine(program, bindings).run();
}

// Runs the program on kinds instead of values, so no arithmetic happens and no evaluation error
// appears. A formula that would fail, such as one adding vectors of different lengths, still gets
// a type.
Formula::ResultType formula_result_type(FormulaProgram const& program, std::span<FormulaValue const* const> bindings)
{
    // The kinds the values would have; a name the environment lacks is a number.
    std::vector<SlotKind> kinds;
    kinds.reserve(program.ops.size());
    auto const kind_of = [&bindings](std::uint32_t variable) {
        auto const* value = bindings[variable];
        if (value == nullptr || std::holds_alternative<double>(*value))
            return SlotKind::Number;
        return std::holds_alternative<bool>(*value) ? SlotKind::Boolean : SlotKind::Vector;
    };
    auto const pop = [&kinds] {
        auto const kind = kinds.back();
        kinds.pop_back();
        return kind;
    };
    for (auto const& op : program.ops) {
        switch (op.code) {
        case OpCode::Number: kinds.push_back(SlotKind::Number); break;
        case OpCode::Boolean: kinds.push_back(SlotKind::Boolean); break;
        case OpCode::Variable: kinds.push_back(kind_of(op.operand)); break;
        case OpCode::Element: {
            auto const index = pop();
            auto const variable = kind_of(op.operand);
            // Follows Machine::element(): an entry of a vector is a number, and otherwise the
            // product is a vector exactly when the index is one. With a vector on both sides
            // evaluation would fail, and Number is pushed all the same.
            kinds.push_back(variable != SlotKind::Vector && index == SlotKind::Vector ? SlotKind::Vector : SlotKind::Number);
            break;
        }
        case OpCode::Negate: kinds.back() = kinds.back() == SlotKind::Vector ? SlotKind::Vector : SlotKind::Number; break;
        case OpCode::Not: kinds.back() = SlotKind::Boolean; break;
        case OpCode::AllOf:
        case OpCode::AnyOf:
            kinds.resize(kinds.size() - op.operand);
            kinds.push_back(SlotKind::Boolean);
            break;
        default: {
            auto const right = pop();
            auto const left = pop();
            if (is_arithmetic(op.code))
                kinds.push_back(left == SlotKind::Vector || right == SlotKind::Vector ? SlotKind::Vector : SlotKind::Number);
            else
                kinds.push_back(SlotKind::Boolean);
        }
        }
    }
    // Vectors are reported as Numeric along with single numbers, so this answer does not tell the
    // two apart.
    return kinds.back() == SlotKind::Boolean ? Formula::ResultType::Boolean : Formula::ResultType::Numeric;
}

} // namespace osr::foundation::math::detail
