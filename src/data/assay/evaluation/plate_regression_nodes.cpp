// The fitting results of the plate regression: the wells of the standards and of the samples, each
// paired with a concentration (the known one, the back-fitted one) as the points of the curve plot.

#include "data/assay/evaluation/detail/plate_evaluation_graph_p.h"
#include "data/assay/plate_assay.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

namespace data::assay::evaluation::detail {

namespace {

using Points = std::vector<osr::foundation::math::Point2D>;

} // namespace

// Excluded wells stay in, so the result can be longer than the list of standards used for the fit.
// Positions now count within the filtered list, no longer on the plate.
WellsNode& PlateEvaluationGraphPrivate::add_filter_node(WellsPort const& wells, well_data::LabelType type)
{
    auto& node = graph->add_node<WellsNode>(
        fmt::format("Filter {}", type == well_data::LabelType::Samples ? "Samples" : "Standards"),
        [type](PlateWells const& input) { return wells_of_type(input, type); });
    node.input<0>().do_set_source(wells);
    return node;
}

ValuesNode& PlateEvaluationGraphPrivate::add_known_concentrations_node(WellsPort const& wells)
{
    auto& node = graph->add_node<ValuesNode>("Known Concentrations",
                                             [](PlateWells const& input) { return known_concentrations(input); });
    node.input<0>().do_set_source(wells);
    return node;
}

// Pairs by position, so `concentrations` must have been computed from this same filtered list.
// Values for the whole plate would attach to the wrong wells without an error, because surplus
// entries are just left out.
PointsNode& PlateEvaluationGraphPrivate::add_backfit_node(WellsPort const& wells, ValuesPort const& concentrations,
                                                          well_data::LabelType type)
{
    auto& node = graph->add_node<PointsNode>(
        fmt::format("Backfit Points {}", type == well_data::LabelType::Samples ? "Sample" : "Standard"),
        [](PlateWells const& w, std::vector<double> const& c) { return backfit_points(w, c); });
    node.input<0>().do_set_source(wells);
    node.input<1>().do_set_source(concentrations);
    return node;
}

// `type` decides which of the assay's fitting results is replaced, so it must be the one the
// points were filtered by. The lambda captures `this`, which therefore has to outlive every run of
// the graph.
void PlateEvaluationGraphPrivate::add_fitting_result_sink(PointsNode& points, well_data::LabelType type)
{
    auto& sink = graph->add_node<flow::Sink<Points>>(
        [this, type](Points const& result) { assay->set_fitting_result(type, result); },
        fmt::format("Fitting Result Sink {}", type == well_data::LabelType::Samples ? "Sample" : "Standard"));
    sink.input<0>().do_set_source(points.output<0>());
}

} // namespace data::assay::evaluation::detail
