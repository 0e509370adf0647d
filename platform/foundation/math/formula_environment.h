#pragma once

// The variables a formula is evaluated with, and the values a formula gives.

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace osr::foundation::math {

// A number, a truth value or a vector of numbers.
using FormulaValue = std::variant<double, bool, std::vector<double>>;

// A formula's variables by name.
using FormulaEnvironment = std::unordered_map<std::string, FormulaValue>;

} // namespace osr::foundation::math
