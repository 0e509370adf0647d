/*
 * Wires the calculation steps for a plate into the base's flow graph; building only connects
 * ports, and values move when the graph is settled. The measurement source feeds blank
 * subtraction, whose output feeds the replicate groups, and both branches read on from there. With
 * a regression, the groups and the inverse curve lead to concentrations, tables and back-fitted
 * points; otherwise the groups go to endpoint or kinetic tables. Nodes belong to the base's node
 * list, so the port references held here stay valid while the list grows.
 */
#include "data/assay/evaluation/plate_evaluation_graph.h"

#include "data/assay/evaluation/detail/plate_evaluation_graph_p.h"
#include "data/assay/plate_assay.h"
#include "data/protocol/plate/plate_protocol.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

namespace data::assay::evaluation {

namespace detail {

PlateEvaluationGraphPrivate::PlateEvaluationGraphPrivate(std::shared_ptr<PlateAssay> assay,
                                                         PlateEvaluationGraph* graph)
    : graph(graph), assay(std::move(assay))
{
    // The node's function needs `this->assay`, because the parameter of the same name was already
    // moved from in the initialiser.
    auto& measurements = graph->add_node<MeasurementSource>("Measurements");
    measurements.set_function([assay = this->assay] { return assay->measurements(); });
    if (this->assay->plate_protocol()->analysis() == protocol::Analysis::Regression)
        add_regression_graph(measurements);
    else
        add_no_evaluation_graph(measurements);
    // The validation reads the measurement source itself, not the blank-subtracted wells.
    graph->add_assay_validation_to_graph(measurements);
}

void PlateEvaluationGraphPrivate::add_regression_graph(MeasurementSource& measurements)
{
    auto const& raw = measurements.output<0>();
    auto const& processed = add_subtraction_node(raw).output<0>();
    // The groups refer to their wells by index. The same groups can therefore collect raw,
    // corrected and B0 values alike, as long as each of those lists keeps one entry per well in
    // the same order.
    auto const& groups = graph->add_reduce_duplicates_node(processed, "Duplicate Reduction").output<0>();
    auto const& reduced = graph->add_reduced_to_label_node(groups, "Reduced To Label").output<0>();
    auto const& well_b0 = add_b0_adjustment_node(processed).output<0>();
    // The percentages are worked out twice: above from each well's reading, here from each group's
    // reduced entry.
    auto const& group_b0 = add_b0_adjustment_node(reduced).output<0>();
    auto const& first_well_b0 = add_take_first_measurement_node(well_b0).output<0>();
    auto const& first_group_b0 = add_take_first_measurement_node(group_b0).output<0>();
    auto const& grouped_b0 = add_grouped_duplicates_node(groups, first_well_b0).output<0>();
    auto const& first_for_variation = add_take_first_measurement_node(processed).output<0>();
    auto const& corrected_variation = add_variation_node(groups, first_for_variation).output<0>();
    auto const& inverse = add_backfit_inverse(raw, processed);
    auto const& first_raw = add_take_first_measurement_node(raw).output<0>();
    auto const& first_corrected = add_take_first_measurement_node(processed).output<0>();
    auto const& first_group = add_take_first_measurement_node(reduced).output<0>();
    auto const& grouped_raw = add_grouped_duplicates_node(groups, first_raw).output<0>();
    auto const& grouped_corrected = add_grouped_duplicates_node(groups, first_corrected).output<0>();

    auto const protocol = assay->plate_protocol();
    // Dilution factors count only when the protocol names unknown components; all three
    // concentration nodes below must get the same flag, or tables and points would disagree.
    auto const use_dilution = !protocol->unknown_components().empty();
    auto const predefined = protocol->predefined_parameters();
    auto const& well_concentrations = add_concentration_node(processed, inverse, use_dilution).output<0>();
    auto const& concentration_variation = add_variation_node(groups, well_concentrations).output<0>();
    // A group's concentration comes from its reduced reading put through the inverse curve. It is
    // not the mean of the wells' concentrations, which differs when the curve is not a straight
    // line.
    auto const& group_concentrations = add_concentration_node(reduced, inverse, use_dilution).output<0>();

    auto const& range = add_standard_range_node(processed);

    // The order must match the fields of LabelTablePorts. Several neighbours have the same type,
    // such as `first_group` and `first_group_b0`, so a swap would compile and fill the wrong
    // columns.
    LabelTablePorts const ports{groups,           grouped_raw,         grouped_corrected,     first_group,
                                first_group_b0,   grouped_b0,          corrected_variation,   concentration_variation,
                                well_concentrations, group_concentrations, range};
    auto const& samples_table = add_result_for_label_node(well_data::LabelType::Samples, true, ports);
    // The control tables at the end take their column count from the samples table, so that table
    // has to be built before them.
    auto const& columns = add_column_count_node(samples_table, "Result Table Column Count");
    auto& samples = add_filter_node(processed, well_data::LabelType::Samples);
    // Concentrations are computed anew from the filtered wells, since points are paired with wells
    // by position and `well_concentrations` still counts every well of the plate.
    auto& sample_concentrations = add_concentration_node(samples.output<0>(), inverse, use_dilution);
    add_fitting_result_sink(
        add_backfit_node(samples.output<0>(), sample_concentrations.output<0>(), well_data::LabelType::Samples),
        well_data::LabelType::Samples);

    // With predefined parameters the standards table is still added, but built without rows.
    add_result_for_label_node(well_data::LabelType::Standards, !predefined, ports);
    auto& standards = add_filter_node(processed, well_data::LabelType::Standards);
    // For standards the concentration of a point is the one on the label, whereas samples use the
    // one read from the curve.
    auto& known = add_known_concentrations_node(standards.output<0>());
    add_fitting_result_sink(add_backfit_node(standards.output<0>(), known.output<0>(), well_data::LabelType::Standards),
                            well_data::LabelType::Standards);

    for (auto const kind : {well_data::ControlLabelType::Subtraction, well_data::ControlLabelType::B0})
        add_result_for_control_label_node(kind, columns, groups, grouped_raw, grouped_corrected);
    add_plate_well_result_sink(raw, processed);
}

void PlateEvaluationGraphPrivate::add_no_evaluation_graph(MeasurementSource& measurements)
{
    auto const& raw = measurements.output<0>();
    auto const& processed = add_subtraction_node(raw).output<0>();
    auto const& groups = graph->add_reduce_duplicates_node(processed, "No-Eval Duplicate Reduction").output<0>();
    auto const columns = assay->plate_protocol()->plate_layout_column_count();
    if (assay->is_kinetic()) {
        // Only the kinetic tables need groups of the uncorrected wells, so this second reduction
        // is made in this branch alone.
        auto const& raw_groups = graph->add_reduce_duplicates_node(raw, "No-Eval Raw Duplicate Reduction").output<0>();
        add_no_evaluation_kinetic_graph(raw_groups, groups);
    } else {
        add_no_evaluation_endpoint_graph(measurements, groups, processed, columns);
    }
    add_plate_well_result_sink(raw, processed);
}

} // namespace detail

// The base takes a copy of the pointer and is complete before the body runs. That order matters,
// because the private part adds nodes through `this` from within its own constructor.
PlateEvaluationGraph::PlateEvaluationGraph(std::shared_ptr<PlateAssay> assay) : BaseEvaluationGraph(assay)
{
    d = std::make_unique<detail::PlateEvaluationGraphPrivate>(std::move(assay), this);
}

// Defined here because destroying the unique_ptr needs the complete private type, which the header
// only declares.
PlateEvaluationGraph::~PlateEvaluationGraph() = default;

} // namespace data::assay::evaluation
