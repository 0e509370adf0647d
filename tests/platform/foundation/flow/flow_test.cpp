/*
 * Checks the data flow graph, in which nodes compute outputs from inputs connected to other nodes'
 * outputs. settle() runs the nodes that are out of date, sources before their consumers;
 * mark_dirty() makes one node out of date, invalidate() the whole graph. Many node functions read
 * variables of the test, which the graph cannot watch, so a test that changes one must mark it
 * before settling again. The later tests use ready-made nodes on the same graph: two formula
 * evaluators and a curve fitter.
 */
#include "foundation/flow/batch_evaluator.h"
#include "foundation/flow/fitter.h"
#include "foundation/flow/graph.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace flow = osr::foundation::flow;
using osr::foundation::math::Formula;
using osr::foundation::math::FormulaEnvironment;
using Ints = std::vector<int>;

// Nodes are owned by the test; the graph outlives them.
struct Fixture : testing::Test {
    flow::Graph graph;
    std::vector<std::unique_ptr<flow::NodeBase>> nodes;

    // Makes a node in the graph and keeps it until the end of the test. The returned reference
    // stays valid while the vector grows, because only the owning pointers move.
    template<typename T, typename... Args>
    T& make(Args&&... args)
    {
        auto node = std::make_unique<T>(graph, std::forward<Args>(args)...);
        auto& result = *node;
        nodes.push_back(std::move(node));
        return result;
    }

    // Sinks take their function before their name. With T::Function as the parameter type a lambda
    // is converted at the call, where plain forwarding would pass on the lambda itself.
    template<typename T, typename... Args>
    T& make_sink(typename T::Function function, std::string_view name)
    {
        auto node = std::make_unique<T>(graph, std::move(function), name);
        auto& result = *node;
        nodes.push_back(std::move(node));
        return result;
    }

    ~Fixture() override
    {
        // Destroys the nodes in reverse order of making; the vector's own destructor promises no
        // order.
        while (!nodes.empty())
            nodes.pop_back();
    }
};

using Flow = Fixture;

TEST_F(Flow, NamesPortsAfterTheirPositions)
{
    auto& source = make<flow::Source<int>>("Source");
    auto& one = make<flow::Transform<int, int>>("One", [](int v) { return v; });
    auto& two = make<flow::Transform<int, int, int>>("Two", [](int a, int b) { return a + b; });
    auto& sink = make_sink<flow::Sink<int>>([](int) {}, "Sink");
    EXPECT_EQ(source.output<0>().name(), "Value");
    EXPECT_EQ(one.input<0>().name(), "In 0");
    EXPECT_EQ(one.output<0>().name(), "Out 0");
    EXPECT_EQ(two.input<1>().name(), "In 1");
    EXPECT_EQ(sink.input<0>().name(), "In 0");
    EXPECT_EQ(source.name(), "Source");
    // Nothing was added by hand: making a node with the graph registers it.
    EXPECT_EQ(graph.nodes().size(), 4U);
}

TEST_F(Flow, SettlesInDependencyOrderWhateverTheOrderOfMaking)
{
    std::vector<std::string> order;
    auto& sum = make<flow::Transform<int, int, int>>("Sum", [&order](int a, int b) {
        order.push_back("Sum");
        return a + b;
    });
    auto& b = make<flow::Source<int>>("b");
    auto& a = make<flow::Source<int>>("a");
    int seen = 0;
    auto& sink = make_sink<flow::Sink<int>>([&](int v) {
        order.push_back("Sink");
        seen = v;
    }, "Sink");
    a.set_function([&order] {
        order.push_back("a");
        return 2;
    });
    b.set_function([&order] {
        order.push_back("b");
        return 3;
    });
    // Connected from the end backwards, with Sum made before its sources: the order of settling
    // must come from the connections. b and a do not depend on each other; b runs first here, and
    // was made first, although a feeds input 0.
    sink.input<0>().do_set_source(sum.output<0>());
    sum.input<0>().do_set_source(a.output<0>());
    sum.input<1>().do_set_source(b.output<0>());
    graph.settle();
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "Sum", "Sink"}));

    order.clear();
    graph.settle();
    EXPECT_TRUE(order.empty()) << "nothing changed";

    // Marks everything out of date, so all four functions run again although the sources return
    // the same numbers.
    graph.invalidate();
    graph.settle();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "Sum", "Sink"}));
}

TEST_F(Flow, ResettlingComputesOnlyWhatDependsOnAChangedNode)
{
    int left_value = 1;
    auto& left = make<flow::Source<int>>("left");
    auto& right = make<flow::Source<int>>("right");
    left.set_function([&] { return left_value; });
    right.set_function([] { return 10; });
    int left_runs = 0;
    int right_runs = 0;
    auto& left_double = make<flow::Transform<int, int>>("left x2", [&](int v) {
        ++left_runs;
        return v * 2;
    });
    auto& right_double = make<flow::Transform<int, int>>("right x2", [&](int v) {
        ++right_runs;
        return v * 2;
    });
    left_double.input<0>().do_set_source(left.output<0>());
    right_double.input<0>().do_set_source(right.output<0>());
    graph.settle();
    left_value = 5;
    // The graph cannot see that left_value changed. Marking the source reruns it and its consumer:
    // 5 * 2 gives 10, while the right branch stays at one run.
    left.mark_dirty();
    graph.settle();
    EXPECT_EQ(left_runs, 2);
    EXPECT_EQ(right_runs, 1);
    EXPECT_EQ(left_double.output<0>().value(), 10);
}

TEST_F(Flow, AnEmptySourceGivesDefaultValuesDownstream)
{
    auto& source = make<flow::Source<Ints>>("Empty");
    // Optional, to tell a function that was never called from one that was called with an empty
    // vector.
    std::optional<Ints> received;
    // The first template argument is the output type; the input types follow.
    auto& size = make<flow::Transform<std::size_t, Ints>>("Size", [&](Ints v) {
        received = v;
        return v.size();
    });
    size.input<0>().do_set_source(source.output<0>());
    EXPECT_FALSE(size.input<0>().has_value());
    graph.settle();
    EXPECT_FALSE(source.output<0>().has_value());
    EXPECT_EQ(received, Ints{});
    EXPECT_EQ(size.output<0>().value(), 0U);
}

TEST_F(Flow, ADirtyFirstInputMakesTheNodeDirtyWithoutAskingTheSecond)
{
    auto& a = make<flow::Source<int>>("a");
    auto& b = make<flow::Source<int>>("b");
    a.set_function([] { return 1; });
    b.set_function([] { return 2; });
    auto& sum = make<flow::Transform<int, int, int>>("Sum", [](int x, int y) { return x + y; });
    sum.input<0>().do_set_source(a.output<0>());
    sum.input<1>().do_set_source(b.output<0>());
    graph.settle();
    EXPECT_FALSE(sum.dirty());
    a.mark_dirty();
    // Computes `a` alone, outside settle(), so that its new value is waiting at input 0 while Sum
    // has not run yet. Input 1 is still up to date; one dirty input is enough for the node.
    a.compute();
    EXPECT_TRUE(sum.input<0>().dirty());
    EXPECT_FALSE(sum.input<1>().dirty());
    EXPECT_TRUE(sum.dirty());
}

TEST_F(Flow, ExceptionsLeaveSettleAndTheOutputKeepsItsValue)
{
    bool fail = false;
    auto& source = make<flow::Source<int>>("s");
    source.set_function([] { return 1; });
    auto& transform = make<flow::Transform<int, int>>("t", [&](int v) {
        if (fail)
            throw std::runtime_error("broken");
        return v + 1;
    });
    transform.input<0>().do_set_source(source.output<0>());
    graph.settle();
    fail = true;
    source.mark_dirty();
    // The exception passes through settle(). The output still holds the earlier 1 + 1, and the
    // node stays dirty, so its missed computation is not forgotten.
    EXPECT_THROW(graph.settle(), std::runtime_error);
    EXPECT_EQ(transform.output<0>().value(), 2);
    EXPECT_TRUE(transform.dirty());

    auto& empty = make<flow::Transform<int, int>>("empty", flow::Transform<int, int>::Function{});
    empty.input<0>().do_set_source(source.output<0>());
    // Switched off first, so that the exception left is the one std::function throws when an empty
    // one is called.
    fail = false;
    EXPECT_THROW(graph.settle(), std::bad_function_call);
}

TEST_F(Flow, DestroyingANodeDisconnectsItsConsumers)
{
    auto source = std::make_unique<flow::Source<int>>(graph, "s");
    source->set_function([] { return 7; });
    auto& copy = make<flow::Transform<int, int>>("copy", [](int v) { return v; });
    copy.input<0>().do_set_source(source->output<0>());
    graph.settle();
    EXPECT_EQ(copy.output<0>().value(), 7);
    source.reset();
    EXPECT_FALSE(copy.input<0>().has_source());
    // Losing its source also makes `copy` run again: it gets a default int and overwrites the 7.
    graph.settle();
    EXPECT_EQ(copy.output<0>().value(), 0) << "a disconnected input reads a default value";
}

TEST_F(Flow, ACycleIsAProgrammingError)
{
    auto& a = make<flow::Transform<int, int>>("a", [](int v) { return v; });
    auto& b = make<flow::Transform<int, int>>("b", [](int v) { return v; });
    a.input<0>().do_set_source(b.output<0>());
    b.input<0>().do_set_source(a.output<0>());
    // Connecting the cycle is accepted; it is settle() that refuses it.
    EXPECT_THROW(graph.settle(), std::logic_error);
}

using Texts = std::vector<std::string>;
using Environments = std::vector<FormulaEnvironment>;

TEST_F(Flow, BatchEvaluatorPairsFormulasWithEnvironments)
{
    // Formula i is evaluated in environment i. x = 0 makes "x<1" true and x = 2 makes "x>1" true;
    // the third formula has no partner, so its x is unknown.
    Texts texts{"x<1", "x>1", "x=5"};
    Environments environments{{{"x", 0.0}}, {{"x", 2.0}}};
    auto& formulas = make<flow::Source<Texts>>("Formulas");
    auto& inputs = make<flow::Source<Environments>>("Environments");
    formulas.set_function([&] { return texts; });
    inputs.set_function([&] { return environments; });
    auto& evaluator = make<flow::BatchEvaluator<bool>>("Evaluator");
    EXPECT_EQ(evaluator.input<0>().name(), "Formulas");
    EXPECT_EQ(evaluator.input<1>().name(), "Environments");
    EXPECT_EQ(evaluator.output<0>().name(), "Results");
    evaluator.input<0>().do_set_source(formulas.output<0>());
    evaluator.input<1>().do_set_source(inputs.output<0>());
    graph.settle();
    auto const& first = *evaluator.output<0>().value();
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[0], true);
    EXPECT_EQ(first[1], true);
    ASSERT_FALSE(first[2].has_value()) << "formula 2 has no environment yet";
    EXPECT_EQ(first[2].error().code, static_cast<std::int32_t>(Formula::ErrorCode::UnknownVariable));

    // Now x = 5 makes "x=5" true. There are as many results as formulas, so the fourth environment
    // adds none.
    environments = {{{"x", 5.0}}, {{"x", 5.0}}, {{"x", 5.0}}, {{"x", 9.0}}};
    graph.invalidate();
    graph.settle();
    auto const second = *evaluator.output<0>().value();
    ASSERT_EQ(second.size(), 3U) << "surplus environments are ignored";
    EXPECT_EQ(second[2], true);

    // Only formula 0 keeps an environment. The earlier true for formula 2 must give way to an
    // error again.
    environments = {{{"x", 0.0}}};
    graph.invalidate();
    graph.settle();
    auto const third = *evaluator.output<0>().value();
    ASSERT_FALSE(third[2].has_value()) << "formula 2 lost its environment with the fewer environments";
    EXPECT_EQ(third[2].error().code, static_cast<std::int32_t>(Formula::ErrorCode::UnknownVariable));

    // A formula that yields a number is an error for the bool evaluator, even though x is known.
    texts = {"x+1"};
    graph.invalidate();
    graph.settle();
    auto const& wrong = *evaluator.output<0>().value();
    ASSERT_EQ(wrong.size(), 1U);
    EXPECT_EQ(wrong[0].error(), (Formula::Error{1, -1, {}, 0}));

    texts.clear();
    graph.invalidate();
    graph.settle();
    EXPECT_TRUE(evaluator.output<0>().value()->empty());
}

TEST_F(Flow, EnvironmentBatchEvaluatorEvaluatesOneFormulaEverywhere)
{
    std::string text = "OD[0]*2";
    // For "OD[0]*2" the list {1.0} gives 1 * 2 = 2, and the empty list has no element 0. With OD a
    // plain number the text reads as 2 * [0] * 2, hence 0.
    Environments environments{{{"OD", std::vector<double>{1.0}}}, {{"OD", std::vector<double>{}}}, {{"OD", 2.0}}};
    auto& formula = make<flow::Source<std::string>>("Formula");
    auto& inputs = make<flow::Source<Environments>>("Environments");
    formula.set_function([&] { return text; });
    inputs.set_function([&] { return environments; });
    auto& evaluator = make<flow::EnvironmentBatchEvaluator<double>>("Evaluator");
    EXPECT_EQ(evaluator.input<0>().name(), "Formula");
    evaluator.input<0>().do_set_source(formula.output<0>());
    evaluator.input<1>().do_set_source(inputs.output<0>());
    graph.settle();
    auto const& results = *evaluator.output<0>().value();
    ASSERT_EQ(results.size(), 3U);
    EXPECT_EQ(results[0], 2.0);
    EXPECT_EQ(results[1].error().code, static_cast<std::int32_t>(Formula::ErrorCode::Evaluation));
    EXPECT_EQ(results[2], 0.0) << "a number before [0] multiplies";

    text = "true";
    graph.invalidate();
    graph.settle();
    EXPECT_EQ((*evaluator.output<0>().value())[0].error(), (Formula::Error{1, -1, {}, 0}));

    environments.clear();
    graph.invalidate();
    graph.settle();
    EXPECT_TRUE(evaluator.output<0>().value()->empty());
}

} // namespace

namespace {

// Each fit's parameters and failure, as a Fitter gives them for the points.
struct FitterCase {
    std::vector<osr::foundation::math::Point2D> points;
    bool fitted;
    std::optional<osr::foundation::math::FitFailure> failure;
};

} // namespace

// A failed fit says why beside its empty parameters, so that the application can tell the user; a
// fit after it clears the reason.
TEST_F(Flow, TheFitterGivesWhyItFittedNoCurve)
{
    namespace math = osr::foundation::math;
    auto& points = make<flow::Source<std::vector<math::Point2D>>>("Points");
    auto& algorithm = make<flow::Source<math::FittingAlgorithm>>("Algorithm");
    algorithm.set_function([] { return math::FittingAlgorithm::Linear; });
    auto& fitter = make<flow::Fitter>("Fitter");
    fitter.samples().do_set_source(points.output<0>());
    fitter.algorithm().do_set_source(algorithm.output<0>());
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // The order matters: the two failures lie between two successes, so the last case shows that
    // the reason is cleared. A line needs two points, so one is too few and two are enough.
    std::vector<FitterCase> const cases{
        {{{1, 1}, {2, 2}, {3, 3}}, true, std::nullopt},
        {{{1, 1}, {nan, 2}, {3, 3}}, false, math::FitFailure::NotFinite},
        {{{1, 1}}, false, math::FitFailure::TooFewPoints},
        {{{1, 1}, {2, 2}}, true, std::nullopt},
    };
    for (auto const& [given, fitted, failure] : cases) {
        // Captures a copy, as the source keeps the function beyond this round of the loop. The
        // algorithm stays the same, so marking the points is enough.
        points.set_function([given] { return given; });
        points.mark_dirty();
        graph.settle();
        EXPECT_EQ(fitter.parameters().has_value(), fitted);
        // Two levels: the output holds a value after each settle, and that value is itself an
        // optional, empty when the fit succeeded.
        ASSERT_TRUE(fitter.failure().has_value());
        EXPECT_EQ(*fitter.failure().value(), failure);
    }
}
