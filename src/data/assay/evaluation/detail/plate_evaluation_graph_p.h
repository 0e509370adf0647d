#pragma once

// The builders of the plate evaluation graph. Every node is made in the base graph and owned by
// its node list; a builder keeps raw pointers to nodes and ports only. Node functions that write
// into the assay (the sinks and the curve's sources) hold a pointer to this private part, which
// lives as long as the graph; the table transforms hold the assay. What shapes the graph (the
// analysis, predefined parameters, dilution, column count, kinetic or not) is read while building.

#include "data/assay/evaluation/base_evaluation_graph.h"
#include "data/assay/evaluation/plate_result_tables.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace data::assay {
class PlateAssay;
}

namespace data::assay::evaluation {
class PlateEvaluationGraph;

namespace detail {

namespace flow = osr::foundation::flow;

using MeasurementSource = flow::Source<PlateWells>;
using WellsPort = flow::OutputPort<PlateWells>;
using GroupsPort = flow::OutputPort<PlateGroups>;
using ValuesPort = flow::OutputPort<std::vector<double>>;
using GroupedPort = flow::OutputPort<GroupedValues>;
using VariationPort = flow::OutputPort<Variations>;
using InversePort = flow::OutputPort<InverseFunction>;
using RangePort = flow::OutputPort<StandardRange>;
using TablePort = flow::OutputPort<ResultTable>;
using CountPort = flow::OutputPort<std::size_t>;
using Schedule = std::vector<std::chrono::system_clock::time_point>;
using SchedulePort = flow::OutputPort<Schedule>;

using WellsNode = flow::Transform<PlateWells, PlateWells>;
using ValuesNode = flow::Transform<std::vector<double>, PlateWells>;
using GroupedNode = flow::Transform<GroupedValues, PlateGroups, std::vector<double>>;
using VariationNode = flow::Transform<Variations, PlateGroups, std::vector<double>>;
using ConcentrationNode = flow::Transform<std::vector<double>, PlateWells, InverseFunction>;
using PointsNode = flow::Transform<std::vector<osr::foundation::math::Point2D>, PlateWells, std::vector<double>>;

// The eleven inputs of a samples or standards table, in the order the table node takes them.
struct LabelTablePorts {
    GroupsPort const& groups;
    GroupedPort const& readings;
    GroupedPort const& corrected;
    ValuesPort const& means;
    ValuesPort const& mean_b0;
    GroupedPort const& b0;
    VariationPort const& corrected_variation;
    VariationPort const& concentration_variation;
    ValuesPort const& well_concentrations;
    ValuesPort const& concentrations;
    RangePort const& range;
};

class PlateEvaluationGraphPrivate {
public:
    PlateEvaluationGraphPrivate(std::shared_ptr<PlateAssay> assay, PlateEvaluationGraph* graph);

    void add_regression_graph(MeasurementSource& measurements);
    void add_no_evaluation_graph(MeasurementSource& measurements);

    // Preprocessing.
    WellsNode& add_subtraction_node(WellsPort const& wells);
    WellsNode& add_b0_adjustment_node(WellsPort const& wells);
    ValuesNode& add_take_first_measurement_node(WellsPort const& wells);
    GroupedNode& add_grouped_duplicates_node(GroupsPort const& groups, ValuesPort const& values);
    VariationNode& add_variation_node(GroupsPort const& groups, ValuesPort const& values);
    // The inverse of the curve fitted to the standards among `processed` (the blank-corrected
    // readings of `raw`), or of the curve given by the protocol's parameters.
    InversePort const& add_backfit_inverse(WellsPort const& raw, WellsPort const& processed);
    // The concentrations of the standards the curve is fitted to; none for a given curve.
    RangePort const& add_standard_range_node(WellsPort const& wells);
    ConcentrationNode& add_concentration_node(WellsPort const& wells, InversePort const& inverse, bool use_dilution);

    // Results.
    TablePort const& add_result_for_label_node(well_data::LabelType type, bool with_rows, LabelTablePorts const& ports);
    void add_result_for_control_label_node(well_data::ControlLabelType kind, CountPort const& columns,
                                           GroupsPort const& groups, GroupedPort const& readings,
                                           GroupedPort const& corrected);
    CountPort const& add_column_count_node(TablePort const& table, std::string_view name);
    void add_plate_well_result_sink(WellsPort const& raw, WellsPort const& processed);

    // The fitting results of the regression.
    WellsNode& add_filter_node(WellsPort const& wells, well_data::LabelType type);
    ValuesNode& add_known_concentrations_node(WellsPort const& wells);
    PointsNode& add_backfit_node(WellsPort const& wells, ValuesPort const& concentrations, well_data::LabelType type);
    void add_fitting_result_sink(PointsNode& points, well_data::LabelType type);

    // Without evaluation.
    void add_no_evaluation_endpoint_graph(MeasurementSource& measurements, GroupsPort const& groups,
                                          WellsPort const& subtracted, int columns);
    TablePort const& add_no_evaluation_endpoint_result_table(MeasurementSource& measurements, GroupsPort const& groups,
                                                             WellsPort const& subtracted, int columns);
    void add_no_evaluation_kinetic_graph(GroupsPort const& raw_groups, GroupsPort const& groups);
    void add_no_evaluation_kinetic_result_table(GroupsPort const& groups, SchedulePort const& schedule, int columns);
    void add_no_evaluation_kinetic_control_result_table(well_data::ControlLabelType kind, well_data::LabelType type,
                                                        std::string_view table_name, std::string_view sink_name,
                                                        GroupsPort const& raw_groups, GroupsPort const& groups,
                                                        SchedulePort const& schedule, int columns);

    // A sink writing the table under `type` every time it runs, also without rows, so that no
    // table of an earlier evaluation outlives this one.
    void add_result_sink(TablePort const& table, well_data::LabelType type, std::string_view name);

    BaseEvaluationGraph* graph;
    std::shared_ptr<PlateAssay> assay;
};

} // namespace detail

} // namespace data::assay::evaluation
