// Formula texts come with imported protocols: compiling, evaluating and tokenising any text must end
// with a value or an error, never a crash, a hang or unbounded memory.

#include "foundation/math/formula.h"
#include "foundation/math/formula_token.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    using namespace osr::foundation::math;
    std::string_view const text(reinterpret_cast<char const*>(bytes), size);
    auto const tokens = tokenize_formula(text);
    if (tokens.empty() || tokens.back().kind != FormulaToken::Kind::End)
        std::abort();
    Formula formula;
    formula.set_environment({{"BK", std::vector<double>{0.1, 0.2}}, {"OD", 1.5}, {"flag", true}, {"E", std::vector<double>{}}});
    if (formula.set_expression(text, 1) == formula.compile_error().has_value())
        std::abort();
    (void)formula.value();
    (void)formula.result_type();
    return 0;
}
