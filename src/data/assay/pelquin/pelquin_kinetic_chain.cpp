// The kinetic evaluation of a single-cuvette assay: per label category the time series as a table
// (number, elapsed time, reading, corrected reading) and as the assay's kinetic points.

#include "data/assay/base_assay.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_graph_p.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_helpers.h"
#include "data/assay/pelquin/pelquin_evaluable.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

namespace data::assay::pelquin::detail {

namespace flow = osr::foundation::flow;

// With a blank, both the Blanks and the Samples chain read the corrected series and also get the
// measured one for display. Without a blank, a lone Samples chain reads the measurements directly.
// Standards have no chain here.
void PelquinEvaluationGraphPrivate::create_kinetic_evaluation(MeasurementSource& measurements)
{
    auto const* processed = &measurements.output<0>();
    if (protocol()->with_blank()) {
        // The subtraction sits before the label filters because it needs the blank entries along
        // with the samples. Both chains share this one node.
        auto& subtraction = graph->add_node<flow::Transform<LabelledList, LabelledList>>(
            "Blank Substraction", make_single_blank_substracted_measurements);
        subtraction.input<0>().do_set_source(measurements.output<0>());
        processed = &subtraction.output<0>();
        add_kinetic_chain(*processed, measurements.output<0>(), "Blanks", well_data::LabelType::Blanks);
    }
    add_kinetic_chain(*processed, measurements.output<0>(), "Samples", well_data::LabelType::Samples);
}

// The processed port feeds the table and the plot points; the measured port is used only when the
// protocol has a blank. Without one, the caller passes the same port for both.
void PelquinEvaluationGraphPrivate::add_kinetic_chain(MeasurementPort const& processed, MeasurementPort const& measured,
                                                      std::string_view name, well_data::LabelType type)
{
    auto& filter = add_filter(processed, name, type);
    auto const results_name = fmt::format("{}: Results", name);
    flow::OutputPort<Rows> const* rows = nullptr;
    if (protocol()->with_blank()) {
        // Once processed holds corrected readings, the table needs a separate path to the original
        // ones, filtered by the same label type so that both lists describe the same entries.
        auto& measured_filter = add_filter(measured, name, type);
        // The corrected list comes first in the inputs, although its column comes last in the
        // table. Swapping the two connections would still compile, as both have the same type, but
        // would exchange the columns. A reading of 0.50 with a first blank reading of 0.05 belongs
        // in the table as value 0.50 and corrected 0.45.
        auto& results = graph->add_node<flow::Transform<Rows, LabelledList, LabelledList>>(
            results_name, [](LabelledList const& corrected, LabelledList raw) {
                return make_kinetic_result_table(corrected, std::move(raw));
            });
        results.input<0>().do_set_source(filter.output<0>());
        results.input<1>().do_set_source(measured_filter.output<0>());
        rows = &results.output<0>();
    } else {
        // Without a blank the single list supplies the value column, and the empty optional leaves
        // out the corrected one.
        auto& results = graph->add_node<flow::Transform<Rows, LabelledList>>(
            results_name, [](LabelledList const& entries) { return make_kinetic_result_table(entries, std::nullopt); });
        results.input<0>().do_set_source(filter.output<0>());
        rows = &results.output<0>();
    }
    auto& results_sink = graph->add_node<flow::Sink<Rows>>(
        [this, type](Rows const& table) {
            // Three columns without a blank, four with one. The blank setting is read again when
            // the sink runs, while the row layout was chosen during construction, so header and
            // rows agree as long as the protocol keeps that setting.
            std::vector<std::string> header{"number", "time", "value"};
            if (protocol()->with_blank())
                header.emplace_back("corrected");
            assay->set_result(type, header, table);
        },
        fmt::format("{}: Results Sink", name));
    // The plot shows the samples' series: with a blank, only the samples chain keeps its points,
    // so the blank's series never replaces it.
    if (type == well_data::LabelType::Samples) {
        // The points come from the processed entries, so with a blank the plotted series is the
        // corrected one.
        auto& points = graph->add_node<flow::Transform<Points, LabelledList>>(fmt::format("{}: KineticPoints", name),
                                                                             make_kinetic_points);
        points.input<0>().do_set_source(filter.output<0>());
        auto& points_sink = graph->add_node<flow::Sink<Points>>(
            [this](Points const& series) { evaluable->set_kinetic_result(series); },
            fmt::format("{}: Kinetic Points Sink", name));
        points_sink.input<0>().do_set_source(points.output<0>());
    }
    results_sink.input<0>().do_set_source(*rows);
}

} // namespace data::assay::pelquin::detail
