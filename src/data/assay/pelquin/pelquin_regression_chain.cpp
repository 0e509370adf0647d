// The regression evaluation of a single-cuvette assay: the standard curve fitted to the standards
// (or given by the fitting parameters in force), its inverse, the back-fitted standards and
// samples, and the blanks table; also the plain result chain of assays without evaluation.

#include "data/assay/base_assay.h"
#include "data/assay/assay_log.h"
#include "data/assay/fit_failure.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_graph_p.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_helpers.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/flow/fitter.h"
#include "foundation/flow/function_generator.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace data::assay::pelquin::detail {

namespace flow = osr::foundation::flow;
namespace math = osr::foundation::math;
using Parameters = std::vector<math::FittingParameter>;

// Either fits a curve to the standards or takes it from given parameters; both ways feed the same
// function generator and parameter sink and yield a standard range. The back-fit chains then use
// the generator and that range, so the branch on standards must come before the Samples chain is
// added.
void PelquinEvaluationGraphPrivate::create_regression_evaluation(MeasurementSource& measurements)
{
    auto const& raw = measurements.output<0>();
    // Starts as the raw port and moves to the subtraction's output if there is a blank. Curve and
    // back-fit use this port, while raw stays at hand for showing the readings as measured.
    auto const* processed = &raw;
    if (protocol()->with_blank()) {
        auto& subtraction = graph->add_node<flow::Transform<LabelledList, LabelledList>>(
            "Blank Substraction", make_single_blank_substracted_measurements);
        subtraction.input<0>().do_set_source(raw);
        processed = &subtraction.output<0>();
    }
    // One source serves the fitter and the generator, so parameters are always read with the same
    // algorithm they were fitted with.
    auto& method = graph->add_node<flow::Source<math::FittingAlgorithm>>("Fitting Method");
    auto& options = graph->add_node<flow::Source<math::FittingOptions>>("Fitting Options");
    // Only the weight mode is set; the other options keep their defaults.
    options.set_function([this] { return math::FittingOptions{.weight_mode = assay->effective_fitting_weight_mode()}; });
    auto& generator = graph->add_node<flow::FunctionGenerator>("Image Function Generator");
    // Stores the parameters in force back in the assay, whether they come from the fitter or were
    // given.
    auto& parameter_sink = graph->add_node<flow::Sink<Parameters>>(
        [this](Parameters const& parameters) {
            data::assay::app_log()->debug("Fitting Parameter: {}", parameters);
            assay->fitting_parameters()->set_parameters(parameters);
        },
        "Parameter Sink");
    // Used in two roles: as constraints on the fit when there are standards, and as the curve's
    // parameters when there are none.
    auto const effective_parameters = [this] { return assay->effective_fitting_parameters(); };
    flow::OutputPort<StandardRange> const* range = nullptr;
    if (protocol()->with_standard()) {
        auto& standards = graph->add_node<flow::Transform<LabelledList, LabelledList>>(
            "Standards Filter", [](LabelledList const& entries) {
                return filter_measurements_by_label_type(entries, well_data::LabelType::Standards);
            });
        // Fit and standard range both use these points, so the range describes exactly the
        // standards the curve was fitted to, after blank correction if there is any.
        auto& points = graph->add_node<flow::Transform<Points, LabelledList>>("Build Fitting points",
                                                                             make_standards_points);
        auto& constraints = graph->add_node<flow::Source<Parameters>>("Fitting Constraints");
        constraints.set_function(effective_parameters);
        auto& fitter = graph->add_node<flow::Fitter>("Fitter");
        fitter.constraints().do_set_source(constraints.output<0>());
        standards.input<0>().do_set_source(*processed);
        points.input<0>().do_set_source(standards.output<0>());
        fitter.algorithm().do_set_source(method.output<0>());
        fitter.options().do_set_source(options.output<0>());
        fitter.samples().do_set_source(points.output<0>());
        // From here on the curve depends on the fit: the generator gets the fitted parameters, not
        // the constraints.
        generator.parameters().do_set_source(fitter.parameters());
        parameter_sink.input<0>().do_set_source(fitter.parameters());
        // The optional is passed on even when it is empty, so the assay is told about a fit
        // without a failure as well.
        auto& failure_sink = graph->add_node<flow::Sink<std::optional<math::FitFailure>>>(
            [this](std::optional<math::FitFailure> const& failure) {
                data::assay::set_evaluated_fit_failure(*assay, failure);
            },
            "Fit Failure Sink");
        failure_sink.input<0>().do_set_source(fitter.failure());
        auto& standard_range = graph->add_node<flow::Transform<StandardRange, Points>>(
            "Standard Range", [](Points const& standards) { return data::assay::standard_range(standards); });
        standard_range.input<0>().do_set_source(points.output<0>());
        range = &standard_range.output<0>();
        // Standards are back-fitted only in this branch, through the same curve and range as the
        // samples.
        add_backfit_evaluation_chain(*processed, raw, generator, *range, "Standards", well_data::LabelType::Standards);
    } else {
        auto& given = graph->add_node<flow::Source<Parameters>>("Fitting Parameter");
        given.set_function(effective_parameters);
        // No fitter exists in this branch, so the given parameters go straight to the generator
        // and the sink.
        generator.parameters().do_set_source(given.output<0>());
        parameter_sink.input<0>().do_set_source(given.output<0>());
        // A curve given by its parameters has no standards to extrapolate from.
        auto& standard_range = graph->add_node<flow::Source<StandardRange>>("Standard Range");
        standard_range.set_function([] { return no_standards; });
        range = &standard_range.output<0>();
    }
    method.set_function([this] { return assay->effective_fitting_algorithm(); });
    generator.algorithm().do_set_source(method.output<0>());

    auto const protocol = this->protocol();
    // Counts the empty columns that pad the blanks table: one in any case, one more with a blank,
    // and one shared by dilution and standards. Blank, dilution and standards together give 1 + 1
    // + 1 = 3; with none of them it is 1.
    std::size_t const extra = 1 + (protocol->with_blank() ? 1 : 0)
        + (protocol->with_dilution() || protocol->with_standard() ? 1 : 0);
    // Takes the raw port, so the blanks appear with their measured readings and not after
    // subtraction from themselves. It is added whatever the blank setting is.
    add_simple_chain(raw, "Blanks", well_data::LabelType::Blanks, extra);
    add_backfit_evaluation_chain(*processed, raw, generator, *range, "Samples", well_data::LabelType::Samples);
}

// Filters one category and lists its readings without any computation. The regression uses it for
// its blanks, and the graph's constructor for protocols that are not quantitative. The same
// extra_columns goes to the table and the header, which keeps the two equally wide.
void PelquinEvaluationGraphPrivate::add_simple_chain(MeasurementPort const& input, std::string_view name,
                                                     well_data::LabelType type, std::size_t extra_columns)
{
    auto& filter = add_filter(input, name, type);
    auto& results = graph->add_node<flow::Transform<Rows, LabelledList>>(
        fmt::format("{}: Results", name),
        [extra_columns](LabelledList const& entries) { return make_simple_result_table(entries, extra_columns); });
    results.input<0>().do_set_source(filter.output<0>());
    auto& sink = graph->add_node<flow::Sink<Rows>>(
        [this, type, extra_columns](Rows const& rows) {
            auto const protocol = this->protocol();
            // A protocol that is not quantitative can still name the direct analysis, and then
            // each readout gets a column; otherwise there is one.
            auto const readouts = protocol->analysis() == data::protocol::Analysis::Direct
                ? readout_columns(protocol->readout_count())
                : 1;
            std::vector<std::string> header{"name"};
            for (std::size_t i = 0; i < readouts; ++i)
                header.push_back(fmt::format("readout_{}", i));
            // The padding columns have empty headings. One readout with three extra columns gives
            // name, readout_0 and three blank headings, five in all; with zero extra columns
            // nothing is inserted.
            header.insert(header.end(), extra_columns, std::string());
            assay->set_result(type, header, rows);
        },
        fmt::format("{}: Results Sink", name));
    sink.input<0>().do_set_source(results.output<0>());
}

} // namespace data::assay::pelquin::detail
