#pragma once

// The formula evaluators of a flow graph. BatchEvaluator evaluates formula i in environment i (a
// formula beyond the environments has none, so an environment of an earlier run never answers for
// it); EnvironmentBatchEvaluator evaluates
// one formula in every environment. A formula is compiled again only when its text input changed.
// A value of another kind than Result (a number where a truth value is needed, a vector, ...) gives
// the error {1, -1, "", 0}; errors of the formula itself pass through.

#include "foundation/flow/node.h"
#include "foundation/math/formula.h"

#include <expected>
#include <string>
#include <vector>

namespace osr::foundation::flow {

namespace detail {

template<typename Result>
std::expected<Result, math::Formula::Error> typed_value(math::Formula const& formula)
{
    auto value = formula.value();
    if (!value)
        return std::unexpected(std::move(value.error()));
    if (auto const* result = std::get_if<Result>(&*value))
        return *result;
    return std::unexpected(math::Formula::Error{
        .code = static_cast<std::int32_t>(math::Formula::ErrorCode::WrongType), .position = -1, .message = {}, .length = 0});
}

} // namespace detail

template<typename Result>
using FormulaResults = std::vector<std::expected<Result, math::Formula::Error>>;

template<typename Result>
class BatchEvaluator
    : public Node<std::tuple<std::vector<std::string>, std::vector<math::FormulaEnvironment>>,
                  std::tuple<FormulaResults<Result>>> {
    using Base = Node<std::tuple<std::vector<std::string>, std::vector<math::FormulaEnvironment>>,
                      std::tuple<FormulaResults<Result>>>;

public:
    BatchEvaluator(Graph& graph, std::string_view name) : Base(graph, name)
    {
        this->template input<0>().set_name("Formulas");
        this->template input<1>().set_name("Environments");
        this->template output<0>().set_name("Results");
    }

    void compute() override
    {
        if (this->template input<0>().dirty()) {
            auto const& texts = this->template read<0>();
            formulas_.resize(texts.size());
            for (std::size_t i = 0; i < texts.size(); ++i)
                formulas_[i].set_expression(texts[i], 1);
        }
        if (this->template input<1>().dirty()) {
            auto const& environments = this->template read<1>();
            for (std::size_t i = 0; i < formulas_.size(); ++i) {
                if (i < environments.size())
                    formulas_[i].set_environment(environments[i]);
                else
                    formulas_[i].clear_environment();
            }
        }
        FormulaResults<Result> results;
        results.reserve(formulas_.size());
        for (auto const& formula : formulas_)
            results.push_back(detail::typed_value<Result>(formula));
        this->template store<0>(std::move(results));
    }

private:
    std::vector<math::Formula> formulas_;
};

template<typename Result>
class EnvironmentBatchEvaluator
    : public Node<std::tuple<std::string, std::vector<math::FormulaEnvironment>>, std::tuple<FormulaResults<Result>>> {
    using Base = Node<std::tuple<std::string, std::vector<math::FormulaEnvironment>>, std::tuple<FormulaResults<Result>>>;

public:
    EnvironmentBatchEvaluator(Graph& graph, std::string_view name) : Base(graph, name)
    {
        this->template input<0>().set_name("Formula");
        this->template input<1>().set_name("Environments");
        this->template output<0>().set_name("Results");
    }

    void compute() override
    {
        if (this->template input<0>().dirty())
            formula_.set_expression(this->template read<0>(), 1);
        formula_.clear_environment();
        auto const& environments = this->template read<1>();
        FormulaResults<Result> results;
        results.reserve(environments.size());
        for (auto const& environment : environments) {
            formula_.set_environment(environment);
            results.push_back(detail::typed_value<Result>(formula_));
        }
        this->template store<0>(std::move(results));
    }

private:
    math::Formula formula_;
};

} // namespace osr::foundation::flow
