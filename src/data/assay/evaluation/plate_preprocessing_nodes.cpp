// The preprocessing nodes of the plate graph: blank subtraction, B0 percentages, first readings,
// replicate values and variation, the standard curve with its inverse, and concentrations.

#include "data/assay/assay_log.h"
#include "data/assay/fit_failure.h"
#include "data/assay/evaluation/detail/plate_evaluation_graph_p.h"
#include "data/assay/plate_assay.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/plate/plate_protocol.h"
#include "foundation/flow/fitter.h"
#include "foundation/flow/function_generator.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <fmt/ranges.h>

namespace data::assay::evaluation::detail {

namespace math = osr::foundation::math;
using Parameters = std::vector<math::FittingParameter>;
using Points = std::vector<math::Point2D>;

// The function takes its wells by value and so lowers a copy; other nodes on the same input port
// still see the raw readings.
WellsNode& PlateEvaluationGraphPrivate::add_subtraction_node(WellsPort const& wells)
{
    auto& node = graph->add_node<WellsNode>("Subtraction", subtract_blanks);
    node.input<0>().do_set_source(wells);
    return node;
}

// The percentages refer to the wells of the given port: connected behind the subtraction, both the
// readings and the B0 mean are already lowered by the blank.
WellsNode& PlateEvaluationGraphPrivate::add_b0_adjustment_node(WellsPort const& wells)
{
    auto& node = graph->add_node<WellsNode>("B0 Percentage", to_b0_percentages);
    node.input<0>().do_set_source(wells);
    return node;
}

// The result has one entry per well, NaN included, and so keeps the well order. The grouping and
// variation nodes rely on this, as they look values up by well index.
ValuesNode& PlateEvaluationGraphPrivate::add_take_first_measurement_node(WellsPort const& wells)
{
    auto& node = graph->add_node<ValuesNode>("Take First Measurement",
                                             [](PlateWells const& input) { return first_values(input); });
    node.input<0>().do_set_source(wells);
    return node;
}

// `values` must cover the same wells as `groups`: a member index beyond the list is skipped
// without notice, which leaves that group with fewer values.
GroupedNode& PlateEvaluationGraphPrivate::add_grouped_duplicates_node(GroupsPort const& groups, ValuesPort const& values)
{
    auto& node = graph->add_node<GroupedNode>("Grouped Duplicates", [](PlateGroups const& g, std::vector<double> const& v) {
        return grouped_values(g, v);
    });
    node.input<0>().do_set_source(groups);
    node.input<1>().do_set_source(values);
    return node;
}

// Works on whatever values the port delivers. Replicates of 90 and 110 have a mean of 100 and a
// population deviation of 10, hence a variation of 10 %.
VariationNode& PlateEvaluationGraphPrivate::add_variation_node(GroupsPort const& groups, ValuesPort const& values)
{
    auto& node = graph->add_node<VariationNode>(
        "Variation Concentration", [](PlateGroups const& g, std::vector<double> const& v) { return variations(g, v); });
    node.input<0>().do_set_source(groups);
    node.input<1>().do_set_source(values);
    return node;
}

// Builds the path from wells to the inverse of the standard curve. The parameters come either from
// the protocol or from a fit to the standards, and in both cases go to the generator and back into
// the assay. Which path exists is settled when the graph is built, so a protocol that changes
// between the two needs a new graph.
InversePort const& PlateEvaluationGraphPrivate::add_backfit_inverse(WellsPort const& raw, WellsPort const& processed)
{
    auto& method = graph->add_node<flow::Source<math::FittingAlgorithm>>("Fitting Method");
    method.set_function([this] { return assay->effective_fitting_algorithm(); });
    auto& options = graph->add_node<flow::Source<math::FittingOptions>>("Fitting Options");
    options.set_function([this] { return math::FittingOptions{.weight_mode = assay->effective_fitting_weight_mode()}; });
    auto& generator = graph->add_node<flow::FunctionGenerator>("Image Function Generator");
    auto& parameter_sink = graph->add_node<flow::Sink<Parameters>>(
        [this](Parameters const& parameters) {
            app_log()->debug("Fitting Parameter: {}", parameters);
            assay->fitting_parameters()->set_parameters(parameters);
        },
        "Parameter Sink");
    // Serves both paths with different meaning: with predefined parameters these values are the
    // curve itself, otherwise they are the constraints of the fit.
    auto const effective_parameters = [this] { return assay->effective_fitting_parameters(); };
    if (assay->plate_protocol()->predefined_parameters()) {
        auto& given = graph->add_node<flow::Source<Parameters>>("Fitting Parameters");
        given.set_function(effective_parameters);
        generator.parameters().do_set_source(given.output<0>());
        parameter_sink.input<0>().do_set_source(given.output<0>());
        // A given curve has no standards to tell the size of the readings' rounding; the blank
        // they were lowered by does.
        auto& blank = graph->add_node<flow::Transform<double, PlateWells>>("Blank", first_blank);
        // Needs the raw wells: in the processed ones the blanks have been lowered too, and a
        // single blank group would come out at about 0.
        blank.input<0>().do_set_source(raw);
        generator.blank().do_set_source(blank.output<0>());
    } else {
        auto& standards = graph->add_node<WellsNode>("Standards Filter",
                                                     [](PlateWells const& input) { return kept_standards(input); });
        standards.input<0>().do_set_source(processed);
        // Replicates enter the fit one by one: readings of 0.8 and 0.9 at concentration 10 become
        // the points (10, 0.8) and (10, 0.9).
        auto& points = graph->add_node<flow::Transform<Points, PlateWells>>(
            "Fitting Points", [](PlateWells const& input) { return standards_points(input); });
        points.input<0>().do_set_source(standards.output<0>());
        auto& constraints = graph->add_node<flow::Source<Parameters>>("Fitting Constraints");
        constraints.set_function(effective_parameters);
        auto& fitter = graph->add_node<flow::Fitter>("Fitter");
        fitter.constraints().do_set_source(constraints.output<0>());
        fitter.algorithm().do_set_source(method.output<0>());
        fitter.options().do_set_source(options.output<0>());
        fitter.samples().do_set_source(points.output<0>());
        generator.parameters().do_set_source(fitter.parameters());
        parameter_sink.input<0>().do_set_source(fitter.parameters());
        // The optional is handed on even when it is empty, so the assay also hears of a fit
        // without failure. This sink exists only beside a fitter.
        auto& failure_sink = graph->add_node<flow::Sink<std::optional<math::FitFailure>>>(
            [this](std::optional<math::FitFailure> const& failure) {
                data::assay::set_evaluated_fit_failure(*assay, failure);
            },
            "Fit Failure Sink");
        failure_sink.input<0>().do_set_source(fitter.failure());
    }
    // The generator must get the algorithm the fitter used, since parameters have a meaning only
    // for the curve they were fitted to.
    generator.algorithm().do_set_source(method.output<0>());
    return generator.inverse_image_function();
}

// With predefined parameters the range is `no_standards` even if the plate carries standards, as
// they did not shape the curve. Otherwise it comes from the kept standards that have a reading,
// the same selection the fit uses.
RangePort const& PlateEvaluationGraphPrivate::add_standard_range_node(WellsPort const& wells)
{
    auto const predefined = assay->plate_protocol()->predefined_parameters();
    auto& node = graph->add_node<flow::Transform<StandardRange, PlateWells>>(
        "Standard Range", [predefined](PlateWells const& input) {
            return predefined ? no_standards : standard_range(standards_points(kept_standards(input)));
        });
    node.input<0>().do_set_source(wells);
    return node.output<0>();
}

// Yields one value per well in well order. A sample read off the curve as 5 with dilution 10
// becomes 50 if `use_dilution` is set; an empty function makes every value NaN.
ConcentrationNode& PlateEvaluationGraphPrivate::add_concentration_node(WellsPort const& wells,
                                                                       InversePort const& inverse, bool use_dilution)
{
    auto& node = graph->add_node<ConcentrationNode>(
        "Concentration", [use_dilution](PlateWells const& input, InverseFunction const& function) {
            return concentrations(input, function, use_dilution);
        });
    node.input<0>().do_set_source(wells);
    node.input<1>().do_set_source(inverse);
    return node;
}

} // namespace data::assay::evaluation::detail
