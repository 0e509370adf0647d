/*
 * Holds one compiled formula beside an environment and joins the two through a list of pointers,
 * one for each variable of the program. Compiling a text and replacing the environment both
 * rebuild that list, so the two may come in either order, and value() only hands the program and
 * the list on. The pointers aim into the environment the object owns, so a change to it must be
 * followed by bind().
 */
#include "foundation/math/formula.h"

#include "foundation/math/detail/formula_program.h"
#include "foundation/math/detail/formula_words.h"

namespace osr::foundation::math {

// Defined here, where FormulaProgram is complete, because the unique_ptr must be able to delete
// it.
Formula::Formula() = default;
Formula::~Formula() = default;
// Moving the map hands over its nodes, so the moved bindings still point at the right values.
Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(Formula&&) noexcept = default;

bool Formula::set_expression(std::string_view text, int max_statements)
{
    // Compiled before a member changes, so an exception from the compiler leaves the object as it
    // was.
    auto compiled = detail::compile_formula(text, max_statements);
    if (!compiled) {
        program_.reset();
        compile_error_ = std::move(compiled.error());
        bindings_.clear();
        return false;
    }
    program_ = std::make_unique<detail::FormulaProgram>(std::move(*compiled));
    compile_error_.reset();
    bind();
    return true;
}

void Formula::set_environment(FormulaEnvironment environment)
{
    // The assignment destroys the old values, so the bindings dangle until bind() has run.
    environment_ = std::move(environment);
    bind();
}

void Formula::clear_environment()
{
    environment_.clear();
    bind();
}

// An exact name wins; otherwise the one entry whose name differs only in case.
void Formula::bind()
{
    bindings_.clear();
    if (!program_)
        return;
    bindings_.reserve(program_->variables.size());
    for (auto const& name : program_->variables) {
        FormulaValue const* bound = nullptr;
        if (auto const exact = environment_.find(name); exact != environment_.end()) {
            bound = &exact->second;
        } else {
            for (auto const& [key, value] : environment_) {
                if (!detail::equal_ignoring_case(key, name))
                    continue;
                if (bound != nullptr) { // ambiguous: neither
                    bound = nullptr;
                    break;
                }
                bound = &value;
            }
        }
        // Null is stored too, so that entry i stays the binding of variable i.
        bindings_.push_back(bound);
    }
}

std::expected<FormulaValue, Formula::Error> Formula::value() const
{
    if (!program_) {
        return std::unexpected(compile_error_ ? *compile_error_
                                              : Error{.code = static_cast<std::int32_t>(ErrorCode::NoExpression),
                                                      .position = -1,
                                                      .message = "No formula is set.",
                                                      .length = 0});
    }
    return detail::evaluate_formula(*program_, bindings_);
}

Formula::ResultType Formula::result_type() const
{
    return program_ ? detail::formula_result_type(*program_, bindings_) : ResultType::Unknown;
}

std::optional<Formula::Error> const& Formula::compile_error() const
{
    return compile_error_;
}

std::vector<std::string> Formula::variables() const
{
    return program_ ? program_->variables : std::vector<std::string>{};
}

} // namespace osr::foundation::math
