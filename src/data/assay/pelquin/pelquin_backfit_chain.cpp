// The back-fit of one label category of a single-cuvette assay: concentrations read off the
// standard curve's inverse (times the dilution for samples), as curve points and a result table.

#include "data/assay/base_assay.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_graph_p.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_helpers.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/flow/function_generator.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

namespace data::assay::pelquin::detail {

namespace flow = osr::foundation::flow;
using Values = std::vector<double>;

// Wires the nodes for one label category: filter, back-fit, an optional dilution step, then two
// branches that end in sinks writing the curve points and the result table into the assay. The
// switches read here fix which nodes exist, while the table and header lambdas read the protocol
// again when they run, so both agree only while those switches stay unchanged. The lambdas hold
// this, so the graph must not run after this object is gone.
void PelquinEvaluationGraphPrivate::add_backfit_evaluation_chain(MeasurementPort const& processed,
                                                                 MeasurementPort const& measured,
                                                                 flow::FunctionGenerator& generator,
                                                                 flow::OutputPort<StandardRange> const& range,
                                                                 std::string_view name, well_data::LabelType type)
{
    auto& labels = add_filter(processed, name, type);
    auto& backfitter = graph->add_node<flow::Transform<Values, flow::ImageFunction, LabelledList>>(
        fmt::format("{}: Backfitter", name), [](flow::ImageFunction const& inverse, LabelledList const& entries) {
            return make_backfit_values(inverse, entries);
        });
    // The inverse function comes from the generator's output, so the back-fit depends on the curve
    // as well as on the filtered readings.
    backfitter.input<0>().do_set_source(generator.inverse_image_function());
    backfitter.input<1>().do_set_source(labels.output<0>());
    // Marks the output that holds the final concentrations and moves on to the dilution node if
    // one is added. This relies on nodes keeping their address while more are added.
    auto const* values = &backfitter.output<0>();
    if (type == well_data::LabelType::Samples && protocol()->with_dilution()) {
        auto& dilution = graph->add_node<flow::Transform<Values, Values, LabelledList>>(
            fmt::format("{}: Dilution", name),
            [](Values const& undiluted, LabelledList const& entries) { return make_undiluted_values(undiluted, entries); });
        dilution.input<0>().do_set_source(*values);
        dilution.input<1>().do_set_source(labels.output<0>());
        values = &dilution.output<0>();
    }
    auto& points = graph->add_node<flow::Transform<Points, Values, LabelledList>>(
        fmt::format("{}: BackfitPoints", name),
        [](Values const& fitted, LabelledList const& entries) { return make_backfit_points(fitted, entries); });
    // Reads through values, so the points and the table below use the same concentrations, with
    // dilution applied where it is in use.
    points.input<0>().do_set_source(*values);
    points.input<1>().do_set_source(labels.output<0>());
    auto& curve_sink = graph->add_node<flow::Sink<Points>>(
        [this, type](Points const& curve) { assay->set_fitting_result(type, curve); },
        fmt::format("{}: Curve Points Sink", name));
    curve_sink.input<0>().do_set_source(points.output<0>());

    // Shared by both table variants; raw is empty when the protocol has no blank.
    auto const table = [this](LabelledList const& entries, Values const& fitted, StandardRange const& standards,
                              std::optional<LabelledList> const& raw) {
        // The explicit this is needed because the local variable hides the member function of the
        // same name.
        auto const protocol = this->protocol();
        return make_backfit_result_table_with_optional_raw(entries, fitted, protocol->with_dilution(),
                                                           protocol->with_standard(), protocol->evaluation_unit(),
                                                           standards, raw);
    };
    auto const results_name = fmt::format("{}: Results", name);
    // Exactly one of the two branches sets this, so it is not null where the sink is connected.
    flow::OutputPort<Rows> const* rows = nullptr;
    if (protocol()->with_blank()) {
        // Applies the same label filter to the measured port, so the table receives those readings
        // next to the processed ones.
        auto& raw_labels = add_filter(measured, name, type);
        auto& results = graph->add_node<flow::Transform<Rows, LabelledList, Values, StandardRange, LabelledList>>(
            results_name,
            [table](LabelledList const& entries, Values const& fitted, StandardRange const& standards, LabelledList raw) {
                return table(entries, fitted, standards, std::move(raw));
            });
        results.input<0>().do_set_source(labels.output<0>());
        results.input<1>().do_set_source(*values);
        // Input numbers follow the order of the Transform's type arguments after the result type,
        // which is also the lambda's parameter order.
        results.input<2>().do_set_source(range);
        results.input<3>().do_set_source(raw_labels.output<0>());
        rows = &results.output<0>();
    } else {
        auto& results = graph->add_node<flow::Transform<Rows, LabelledList, Values, StandardRange>>(
            results_name, [table](LabelledList const& entries, Values const& fitted, StandardRange const& standards) {
                return table(entries, fitted, standards, std::nullopt);
            });
        results.input<0>().do_set_source(labels.output<0>());
        results.input<1>().do_set_source(*values);
        results.input<2>().do_set_source(range);
        rows = &results.output<0>();
    }
    auto& sink = graph->add_node<flow::Sink<Rows>>(
        [this, type](Rows const& table_rows) {
            auto const protocol = this->protocol();
            // Titles must match the cells of each row in number and order. Samples with blank and
            // dilution give name, readout, corrected, dilution, concentration.
            std::vector<std::string> header{"name", "readout"};
            if (protocol->with_blank())
                header.emplace_back("corrected");
            // With standards but no dilution, samples get an untitled column, which keeps
            // concentration at the same index as in the standards' header: without a blank, both
            // have it at index 3.
            if (type == well_data::LabelType::Samples) {
                if (protocol->with_dilution())
                    header.emplace_back("dilution");
                else if (protocol->with_standard())
                    header.emplace_back();
            }
            if (type == well_data::LabelType::Standards)
                header.emplace_back("standard concentration");
            header.emplace_back("concentration");
            assay->set_result(type, header, table_rows);
        },
        fmt::format("{}: Results Sink", name));
    sink.input<0>().do_set_source(*rows);
}

} // namespace data::assay::pelquin::detail
