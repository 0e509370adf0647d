// The result nodes of a plate readout without evaluation: the samples, blanks and B0 tables of an
// endpoint readout (per reading position) or of a kinetic one (per plate read, headed with its
// cycle's time).

#include "data/assay/evaluation/detail/plate_evaluation_graph_p.h"
#include "data/assay/plate_assay.h"
#include "data/assay/evaluation/plate_kinetic_tables.h"
#include "data/protocol/plate/plate_protocol.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

namespace data::assay::evaluation::detail {

namespace {

using EndpointTableNode = flow::Transform<ResultTable, PlateGroups, PlateWells, PlateWells>;
using KineticTableNode = flow::Transform<ResultTable, PlateGroups, Schedule>;
using KineticControlNode = flow::Transform<ResultTable, PlateGroups, PlateGroups, Schedule>;

// Duration and quantities are read from the protocol each time a table is computed; only the
// schedule comes in through the graph.
KineticTiming timing_of(PlateAssay const& assay, Schedule const& schedule)
{
    return {schedule, assay.protocol_base()->kinetic_duration(), assay.plate_protocol()->plate_quantities()};
}

} // namespace

// Raw and blank-subtracted wells run through two parallel branches, each reduced to first readings
// and then grouped by the same groups, so that entry i of either branch belongs to group i. The
// samples table comes before the control nodes because its port feeds the column count that both
// of them take.
void PlateEvaluationGraphPrivate::add_no_evaluation_endpoint_graph(MeasurementSource& measurements,
                                                                   GroupsPort const& groups,
                                                                   WellsPort const& subtracted, int columns)
{
    auto const& first_raw = add_take_first_measurement_node(measurements.output<0>()).output<0>();
    auto const& first_corrected = add_take_first_measurement_node(subtracted).output<0>();
    auto const& grouped_raw = add_grouped_duplicates_node(groups, first_raw).output<0>();
    auto const& grouped_corrected = add_grouped_duplicates_node(groups, first_corrected).output<0>();
    auto const& table = add_no_evaluation_endpoint_result_table(measurements, groups, subtracted, columns);
    auto const& count = add_column_count_node(table, "Endpoint Result Table Column Count");
    // Both kinds are handed the raw and the corrected values alike; the kind is what tells the two
    // nodes apart.
    for (auto const kind : {well_data::ControlLabelType::Subtraction, well_data::ControlLabelType::B0})
        add_result_for_control_label_node(kind, count, groups, grouped_raw, grouped_corrected);
}

TablePort const& PlateEvaluationGraphPrivate::add_no_evaluation_endpoint_result_table(MeasurementSource& measurements,
                                                                                    GroupsPort const& groups,
                                                                                    WellsPort const& subtracted,
                                                                                    int columns)
{
    // The lambda holds its own copy of `assay` and asks for the reading format at each run, while
    // the column count is fixed when the graph is built.
    auto& table = graph->add_node<EndpointTableNode>(
        "Endpoint Results Table",
        [columns, assay = assay](PlateGroups const& g, PlateWells const& raw, PlateWells const& corrected) {
            return make_endpoint_result_table(reading_format(*assay), columns, g, raw, corrected);
        });
    // The order of the inputs must match the lambda's parameters. Raw and corrected wells have the
    // same type, so swapping inputs 1 and 2 would compile and exchange the two sets of readings.
    table.input<0>().do_set_source(groups);
    table.input<1>().do_set_source(measurements.output<0>());
    table.input<2>().do_set_source(subtracted);
    add_result_sink(table.output<0>(), well_data::LabelType::Samples, "Endpoint Results Sink");
    return table.output<0>();
}

// One schedule source feeds all three tables, so samples, blanks and B0 controls are titled from
// the same times. Samples get the corrected groups only; the control tables get both sets and
// choose by kind.
void PlateEvaluationGraphPrivate::add_no_evaluation_kinetic_graph(GroupsPort const& raw_groups, GroupsPort const& groups)
{
    auto const columns = assay->plate_protocol()->plate_layout_column_count();
    // One cycle start per plate, so that every column is headed with its own cycle's time.
    auto& schedule = graph->add_node<flow::Source<Schedule>>("Kinetic Schedule");
    // Asks the assay for its plate times when the source runs, not when the graph is built. The
    // order of the entries matters, since the tables pair entry i with reading i of each group.
    schedule.set_function([this] {
        Schedule starts;
        for (auto const& time : assay->kinetic_plate_times())
            starts.push_back(time.cycle_start);
        return starts;
    });
    add_no_evaluation_kinetic_result_table(groups, schedule.output<0>(), columns);
    add_no_evaluation_kinetic_control_result_table(well_data::ControlLabelType::Subtraction,
                                                   well_data::LabelType::Blanks, "Kinetic Blanks Table",
                                                   "Kinetic Blanks Sink", raw_groups, groups, schedule.output<0>(),
                                                   columns);
    add_no_evaluation_kinetic_control_result_table(well_data::ControlLabelType::B0, well_data::LabelType::B0,
                                                   "Kinetic B0 Table", "Kinetic B0 Sink", raw_groups, groups,
                                                   schedule.output<0>(), columns);
}

// The schedule arrives through a port rather than being fetched from the assay inside the lambda,
// so the table works on the same list of times as the control tables.
void PlateEvaluationGraphPrivate::add_no_evaluation_kinetic_result_table(GroupsPort const& groups,
                                                                         SchedulePort const& schedule, int columns)
{
    auto& table = graph->add_node<KineticTableNode>(
        "Kinetic Results Table", [columns, assay = assay](PlateGroups const& g, Schedule const& s) {
            return make_kinetic_samples_table(reading_format(*assay), columns, timing_of(*assay, s), g);
        });
    table.input<0>().do_set_source(groups);
    table.input<1>().do_set_source(schedule);
    add_result_sink(table.output<0>(), well_data::LabelType::Samples, "Kinetic Results Sink");
}

// `kind` chooses the rows and the set of groups inside the table, `type` only the result the sink
// stores it under. They must name the same control: Subtraction goes with Blanks, B0 with B0. A
// mismatched pair would compile and file one control's table under the other.
void PlateEvaluationGraphPrivate::add_no_evaluation_kinetic_control_result_table(
    well_data::ControlLabelType kind, well_data::LabelType type, std::string_view table_name,
    std::string_view sink_name, GroupsPort const& raw_groups, GroupsPort const& groups, SchedulePort const& schedule,
    int columns)
{
    auto& table = graph->add_node<KineticControlNode>(
        table_name, [kind, columns, assay = assay](PlateGroups const& raw, PlateGroups const& corrected, Schedule const& s) {
            return make_kinetic_control_table(
                kind, reading_format(*assay), columns, timing_of(*assay, s), raw, corrected);
        });
    // Raw groups go first, corrected ones second. Exchanged, the blanks would appear after their
    // own subtraction and the B0 controls before it.
    table.input<0>().do_set_source(raw_groups);
    table.input<1>().do_set_source(groups);
    table.input<2>().do_set_source(schedule);
    add_result_sink(table.output<0>(), type, sink_name);
}

} // namespace data::assay::evaluation::detail
