/*
 * Builds the wiring that turns a single-cuvette assay's measurements into its stored results.
 * Constructing the public graph creates the private part, whose constructor adds a measurement
 * source, picks one kind of evaluation from the assay and its protocol, and hands the source to
 * the validation last. The branches are taken once, during construction, while node functions ask
 * the assay or protocol again when they run. Results leave through sinks that write back into the
 * assay.
 */
#include "data/assay/pelquin/pelquin_evaluation_graph.h"

#include "data/assay/base_assay.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_graph_p.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_helpers.h"
#include "data/assay/pelquin/pelquin_evaluable.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

namespace data::assay::pelquin {

namespace detail {

PelquinEvaluationGraphPrivate::PelquinEvaluationGraphPrivate(std::shared_ptr<BaseAssay> assay,
                                                             std::shared_ptr<PelquinEvaluable> evaluable,
                                                             PelquinEvaluationGraph* graph)
    : graph(graph), assay(std::move(assay)), evaluable(std::move(evaluable))
{
    // The members are initialised before this body runs, which matters because add_node is called
    // through the graph member's target straight away.
    auto& measurements = graph->add_node<MeasurementSource>("Measurements");
    // The constructor parameters have been moved from by now, so this-> is needed to reach the
    // members that hold the assay. The same goes for the calls below.
    measurements.set_function([assay = this->assay] { return assay->measurements(); });

    auto const protocol = this->protocol();
    // Kinetic is asked first, so a kinetic assay takes this path whatever evaluation or analysis
    // its protocol names.
    if (this->assay->is_kinetic()) {
        create_kinetic_evaluation(measurements);
    } else if (protocol->evaluation() == data::protocol::Evaluation::Quantitative) {
        if (protocol->analysis() == data::protocol::Analysis::Direct)
            create_direct_evaluation(measurements);
        else if (protocol->analysis() == data::protocol::Analysis::Regression)
            create_regression_evaluation(measurements);
    } else {
        // Zero extra columns: these tables hold just the name and the readouts.
        if (protocol->with_blank())
            add_simple_chain(measurements.output<0>(), "Blanks", well_data::LabelType::Blanks, 0);
        add_simple_chain(measurements.output<0>(), "Samples", well_data::LabelType::Samples, 0);
    }
    graph->add_assay_validation_to_graph(measurements);
}

std::shared_ptr<protocol::pelquin::PelquinProtocol> PelquinEvaluationGraphPrivate::protocol() const
{
    return evaluable->protocol();
}

// The type is captured by value, so the filter stays valid after this call. The returned reference
// lets callers wire further nodes to the filter's output.
osr::foundation::flow::Transform<LabelledList, LabelledList>& PelquinEvaluationGraphPrivate::add_filter(
    MeasurementPort const& input, std::string_view name, well_data::LabelType type)
{
    auto& filter = graph->add_node<osr::foundation::flow::Transform<LabelledList, LabelledList>>(
        fmt::format("{}: Filter", name),
        [type](LabelledList entries) { return filter_measurements_by_label_type(entries, type); });
    filter.input<0>().do_set_source(input);
    return filter;
}

} // namespace detail

PelquinEvaluationGraph::PelquinEvaluationGraph(std::shared_ptr<BaseAssay> assay,
                                               std::shared_ptr<PelquinEvaluable> evaluable)
    : evaluation::BaseEvaluationGraph(assay)
{
    // Created in the body because the private part adds nodes to this object, whose base must be
    // complete first. The base was given a copy of the pointer, so both arguments can be moved
    // here.
    d = std::make_unique<detail::PelquinEvaluationGraphPrivate>(std::move(assay), std::move(evaluable), this);
}

PelquinEvaluationGraph::~PelquinEvaluationGraph() = default;

bool PelquinEvaluationGraph::validation_use_single_blank_for_kinetic() const
{
    return true;
}

} // namespace data::assay::pelquin
