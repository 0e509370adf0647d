// The direct evaluation of a single-cuvette assay: the protocol's formula evaluated once per
// cuvette, one result table per label category.

#include "data/assay/base_assay.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_graph_p.h"
#include "data/assay/pelquin/detail/pelquin_evaluation_helpers.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/flow/batch_evaluator.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

namespace data::assay::pelquin::detail {

namespace flow = osr::foundation::flow;

// Adds three parallel chains that share one formula and one readout count, so each category is
// computed with the same text. The Blanks and Standards chains are built whatever the protocol's
// blank and standard settings are; the filters decide which entries reach each one.
void PelquinEvaluationGraphPrivate::create_direct_evaluation(MeasurementSource& measurements)
{
    auto& readout_count = graph->add_node<flow::Source<std::size_t>>("Readout Count");
    auto& formula = graph->add_node<flow::Source<std::string>>("Formula");
    // Both sources ask the protocol when they run, so they deliver its current count and formula,
    // unlike the switches below that shape the wiring.
    readout_count.set_function([this] { return readout_columns(protocol()->readout_count()); });
    formula.set_function([this] { return protocol()->evaluation_formula(); });

    add_formula_evaluation_chain(readout_count, measurements, formula.output<0>(), "Blanks", well_data::LabelType::Blanks);
    add_formula_evaluation_chain(readout_count, measurements, formula.output<0>(), "Standards",
                                 well_data::LabelType::Standards);
    add_formula_evaluation_chain(readout_count, measurements, formula.output<0>(), "Samples", well_data::LabelType::Samples);
}

// Data runs from the measurements through an optional blank subtraction into one environment per
// row, then through the formula and an optional dilution step into a table, which the sink stores
// under the label type. The nodes are created first and partly connected at the end.
void PelquinEvaluationGraphPrivate::add_formula_evaluation_chain(flow::Source<std::size_t>& readout_count,
                                                                 MeasurementSource& measurements,
                                                                 flow::OutputPort<std::string> const& formula,
                                                                 std::string_view name, well_data::LabelType type)
{
    // Read once while building: it decides which nodes and ports exist, and the sink captures the
    // same value so that its header fits the table. A later change of the setting needs a new
    // graph.
    auto const auto_blank = protocol()->evaluation_formula_with_auto_blank();
    auto& filter = add_filter(measurements.output<0>(), name, type);
    // Pointers rather than references, because the branch below has to redirect them. By default
    // the base environment gets the unfiltered measurements of all categories, while the rows come
    // from this chain's filter.
    auto const* environment_input = &measurements.output<0>();
    auto const* selected = &filter.output<0>();
    flow::Transform<LabelledList, LabelledList>* corrected_filter = nullptr;
    if (auto_blank) {
        // Subtraction works on the unfiltered list. After the label filter, the Samples and
        // Standards chains would no longer hold the blank entries that are to be subtracted.
        auto& subtraction = graph->add_node<flow::Transform<LabelledList, LabelledList>>(
            "Blank Substraction", make_blank_substracted_measurements);
        subtraction.input<0>().do_set_source(measurements.output<0>());
        // A second filter with the same label type, so the corrected entries are the counterpart
        // of the raw ones. The raw filter stays in use, since the table shows raw readings beside
        // corrected ones.
        corrected_filter = &add_filter(subtraction.output<0>(), name, type);
        // Base environment and rows must switch together; otherwise the formula would mix
        // corrected row values with an uncorrected base.
        environment_input = &subtraction.output<0>();
        selected = &corrected_filter->output<0>();
    }
    auto& base = graph->add_node<flow::Transform<FormulaEnvironment, LabelledList>>(
        "Build Base Environment", [](LabelledList const& entries) { return evaluation::BaseEvaluationGraph::make_base_environment(entries); });
    base.input<0>().do_set_source(*environment_input);
    // Combines the shared base with this category's entries into the list of environments over
    // which the evaluator runs the formula.
    auto& environments = graph->add_node<flow::Transform<std::vector<FormulaEnvironment>, FormulaEnvironment, LabelledList>>(
        fmt::format("{}: Environments", name),
        [](FormulaEnvironment const& environment, LabelledList const& entries) {
            return make_row_environments(environment, entries);
        });
    // The default source of the result values; the pointer moves on to the dilution node if that
    // step is added.
    auto& evaluator = graph->add_node<flow::EnvironmentBatchEvaluator<double>>(fmt::format("{}: Evaluator", name));
    auto const* values = &evaluator.output<0>();
    if (protocol()->evaluation_formula_with_auto_dilution()) {
        // The values, not the text, are multiplied: a text ending in a comment or ";" stays the
        // formula the user wrote.
        auto& diluted = graph->add_node<flow::Transform<FormulaResults, FormulaResults, std::vector<FormulaEnvironment>>>(
            fmt::format("{}: Dilution", name), make_diluted_results);
        // The dilution step gets the very environments the formula was evaluated with, so each
        // result can be paired with its own row.
        diluted.input<0>().do_set_source(evaluator.output<0>());
        diluted.input<1>().do_set_source(environments.output<0>());
        values = &diluted.output<0>();
    }
    // Shared by both results nodes below, which copy it. It logs formula failures before building
    // the table, and takes the dilution flag and unit from the protocol at that moment. An empty
    // optional for the corrected entries stands for a table without blank correction.
    auto const table = [this](std::size_t count, LabelledList const& raw, FormulaResults const& results,
                              std::optional<LabelledList> const& corrected) {
        auto const protocol = this->protocol();
        log_formula_failures(protocol->evaluation_formula(), raw, results);
        return make_evaluated_result_table(protocol->with_dilution(), count, raw, results, protocol->evaluation_unit(),
                                           corrected);
    };
    auto const results_name = fmt::format("{}: Results", name);
    flow::OutputPort<Rows> const* rows = nullptr;
    if (auto_blank) {
        // A node's inputs are fixed by its template arguments, so the table with corrected entries
        // needs a node type of its own with four inputs. The corrected list is taken by value so
        // that it can be moved into the optional.
        auto& results = graph->add_node<flow::Transform<Rows, std::size_t, LabelledList, LabelledList, FormulaResults>>(
            results_name, [table](std::size_t count, LabelledList const& raw, LabelledList corrected,
                                  FormulaResults const& values) { return table(count, raw, values, std::move(corrected)); });
        results.input<0>().do_set_source(readout_count.output<0>());
        results.input<1>().do_set_source(filter.output<0>());
        results.input<2>().do_set_source(corrected_filter->output<0>());
        results.input<3>().do_set_source(*values);
        rows = &results.output<0>();
    } else {
        // Three inputs suffice here: without automatic blank correction the filtered raw entries
        // are also what the formula saw.
        auto& results = graph->add_node<flow::Transform<Rows, std::size_t, LabelledList, FormulaResults>>(
            results_name, [table](std::size_t count, LabelledList const& raw, FormulaResults const& values) {
                return table(count, raw, values, std::nullopt);
            });
        results.input<0>().do_set_source(readout_count.output<0>());
        results.input<1>().do_set_source(filter.output<0>());
        results.input<2>().do_set_source(*values);
        rows = &results.output<0>();
    }
    auto& sink = graph->add_node<flow::Sink<Rows>>(
        [this, auto_blank, type](Rows const& table_rows) {
            // The header has to follow the table's column order. With two readout columns,
            // automatic blank and dilution, samples get name, readout_0, readout_1, corrected_0,
            // corrected_1, dilution and result: seven columns.
            std::vector<std::string> header{"name"};
            auto const count = readout_columns(protocol()->readout_count());
            for (std::size_t i = 0; i < count; ++i)
                header.push_back(fmt::format("readout_{}", i));
            if (auto_blank)
                for (std::size_t i = 0; i < count; ++i)
                    header.push_back(fmt::format("corrected_{}", i));
            // Blanks and standards keep the column but leave its heading empty, so the three
            // categories have equally many columns.
            if (protocol()->with_dilution())
                header.emplace_back(type == well_data::LabelType::Samples ? "dilution" : "");
            header.emplace_back("result");
            assay->set_result(type, header, table_rows);
        },
        fmt::format("{}: Results Sink", name));

    environments.input<0>().do_set_source(base.output<0>());
    // Here the choice made above takes effect: the rows are the corrected entries with automatic
    // blank, the raw ones without.
    environments.input<1>().do_set_source(*selected);
    evaluator.input<0>().do_set_source(formula);
    evaluator.input<1>().do_set_source(environments.output<0>());
    sink.input<0>().do_set_source(*rows);
}

} // namespace data::assay::pelquin::detail
