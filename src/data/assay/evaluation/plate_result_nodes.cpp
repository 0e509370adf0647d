// The result nodes of the plate graph: the samples, standards, blanks and B0 tables and the
// per-well tables, each computed by a transform and written into the assay by a sink.

#include "data/assay/evaluation/detail/plate_evaluation_graph_p.h"
#include "data/assay/plate_assay.h"
#include "data/protocol/plate/plate_protocol.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

namespace data::assay::evaluation::detail {

namespace {

using LabelTableNode = flow::Transform<ResultTable, PlateGroups, GroupedValues, GroupedValues, std::vector<double>,
                                       std::vector<double>, GroupedValues, Variations, Variations, std::vector<double>,
                                       std::vector<double>, StandardRange>;
using ControlTableNode = flow::Transform<ResultTable, PlateGroups, GroupedValues, GroupedValues, std::size_t>;
using PlateWellNode = flow::Transform<PlateWellTables, PlateWells, PlateWells>;

// Any type other than Samples reads as "Standard". The word goes into the names of the table node
// and of its sink, so the nodes of the two tables can be told apart in the graph.
char const* kind_word(well_data::LabelType type)
{
    return type == well_data::LabelType::Samples ? "Sample" : "Standard";
}

char const* control_word(well_data::ControlLabelType kind)
{
    return kind == well_data::ControlLabelType::B0 ? "B0" : "Blanks";
}

} // namespace

// Adds the table node, wires its eleven inputs from `ports` and hangs a sink on its output. The
// output port is also returned, so that a further node, such as the one from
// add_column_count_node, can read the same table.
TablePort const& PlateEvaluationGraphPrivate::add_result_for_label_node(well_data::LabelType type, bool with_rows,
                                                                        LabelTablePorts const& ports)
{
    auto const protocol = assay->plate_protocol();
    // The settings are read from the protocol once, while the graph is built, and copied into the
    // transform. A later change of unit, plate layout or components does not reach this node,
    // whereas reading_format is asked again on each run.
    LabelTableSettings const settings{.type = type,
                                      .with_rows = with_rows,
                                      .concentration_unit = protocol->q_standards_unit().toStdString(),
                                      .columns = protocol->plate_layout_column_count(),
                                      .use_dilution = !protocol->unknown_components().empty()};
    // The lambda's parameters, the type arguments of LabelTableNode and the input numbers below
    // must keep one order. Several inputs share a type (1, 2 and 5, for instance, or 3, 4, 8 and
    // 9), so two swapped wires would still compile and put values under the wrong column.
    auto& table = graph->add_node<LabelTableNode>(
        fmt::format("Result Table {}", kind_word(type)),
        [settings, assay = assay](PlateGroups const& groups, GroupedValues const& readings,
                                  GroupedValues const& corrected, std::vector<double> const& means,
                                  std::vector<double> const& mean_b0, GroupedValues const& b0,
                                  Variations const& corrected_variation, Variations const& concentration_variation,
                                  std::vector<double> const& /*per well, wired for the graph's shape*/,
                                  std::vector<double> const& concentrations, StandardRange const& range) {
            // LabelTableInputs holds references and is filled by position, in the order of its
            // members. It lives only for this call, and the table that comes back holds its own
            // cells.
            return make_label_result_table(
                settings, reading_format(*assay),
                {groups, readings, corrected, means, mean_b0, b0, corrected_variation, concentration_variation,
                 concentrations, range});
        });
    table.input<0>().do_set_source(ports.groups);
    table.input<1>().do_set_source(ports.readings);
    table.input<2>().do_set_source(ports.corrected);
    table.input<3>().do_set_source(ports.means);
    table.input<4>().do_set_source(ports.mean_b0);
    table.input<5>().do_set_source(ports.b0);
    table.input<6>().do_set_source(ports.corrected_variation);
    table.input<7>().do_set_source(ports.concentration_variation);
    // Input 8 has one value per well and the lambda leaves it unread. The table looks up
    // concentrations by group index, so it must get those of input 9.
    table.input<8>().do_set_source(ports.well_concentrations);
    table.input<9>().do_set_source(ports.concentrations);
    table.input<10>().do_set_source(ports.range);
    add_result_sink(table.output<0>(), type, fmt::format("Result Sink {}", kind_word(type)));
    return table.output<0>();
}

// The width comes in through a port instead of a fixed number, because the control table is cut or
// padded to the header of another table, which is known only once that table has been computed.
void PlateEvaluationGraphPrivate::add_result_for_control_label_node(well_data::ControlLabelType kind,
                                                                    CountPort const& columns, GroupsPort const& groups,
                                                                    GroupedPort const& readings,
                                                                    GroupedPort const& corrected)
{
    auto const plate_columns = assay->plate_protocol()->plate_layout_column_count();
    auto& table = graph->add_node<ControlTableNode>(
        fmt::format("Result Table {}", control_word(kind)),
        [kind, plate_columns, assay = assay](PlateGroups const& g, GroupedValues const& r, GroupedValues const& c,
                                             std::size_t count) {
            return make_control_result_table(kind, reading_format(*assay), plate_columns, g, r, c, count);
        });
    table.input<0>().do_set_source(groups);
    table.input<1>().do_set_source(readings);
    table.input<2>().do_set_source(corrected);
    table.input<3>().do_set_source(columns);
    // The assay files its results under LabelType, so the control kind is translated here. As in
    // control_word, whatever is not B0 counts as blanks.
    auto const type = kind == well_data::ControlLabelType::B0 ? well_data::LabelType::B0 : well_data::LabelType::Blanks;
    add_result_sink(table.output<0>(), type, fmt::format("Result Sink {}", control_word(kind)));
}

// Counts the header keys, not the rows. A table with the keys name, well, readout, dilution and
// concentration gives 5 even when it was built without rows.
CountPort const& PlateEvaluationGraphPrivate::add_column_count_node(TablePort const& table, std::string_view name)
{
    auto& node = graph->add_node<flow::Transform<std::size_t, ResultTable>>(
        name, [](ResultTable const& input) { return input.first.size(); });
    node.input<0>().do_set_source(table);
    return node.output<0>();
}

void PlateEvaluationGraphPrivate::add_result_sink(TablePort const& table, well_data::LabelType type,
                                                  std::string_view name)
{
    // `type` is captured by value because the sink runs after this function has returned. `this`
    // is captured as well, so the object has to exist for as long as the graph can run.
    auto& sink = graph->add_node<flow::Sink<ResultTable>>(
        [this, type](ResultTable const& result) { assay->set_result(type, result.first, result.second); },
        name);
    sink.input<0>().do_set_source(table);
}

void PlateEvaluationGraphPrivate::add_plate_well_result_sink(WellsPort const& raw, WellsPort const& processed)
{
    // Here the format is fixed while the graph is built and copied into the transform, unlike in
    // the label and control tables.
    auto const format = reading_format(*assay);
    auto& table = graph->add_node<PlateWellNode>(
        "Plate Well Result", [format](PlateWells const& r, PlateWells const& p) {
            return make_plate_well_tables(format, r, p);
        });
    table.input<0>().do_set_source(raw);
    table.input<1>().do_set_source(processed);
    auto& sink = graph->add_node<flow::Sink<PlateWellTables>>(
        [this](PlateWellTables const& tables) {
            // The pair nests as header, then raw rows, then processed rows. Both row sets have the
            // same type, so the compiler would not notice an exchange.
            assay->set_plate_well_result(tables.first, tables.second.first, tables.second.second);
        },
        "Plate Well Result Sink");
    sink.input<0>().do_set_source(table.output<0>());
}

} // namespace data::assay::evaluation::detail
