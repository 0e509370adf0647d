#pragma once

// The builders of the single-cuvette evaluation graph. Node functions that need the assay hold a
// pointer to this private part, which lives as long as the graph and so as long as its nodes, and
// read the protocol when they run; flags that shape the graph are read while building.

#include "data/assay/evaluation/base_evaluation_graph.h"
#include "data/assay/extrapolation.h"
#include "data/well_data/labels.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace osr::foundation::flow {
class FunctionGenerator;
}

namespace data::protocol::pelquin {
class PelquinProtocol;
}

namespace data::assay::pelquin {

class PelquinEvaluable;
class PelquinEvaluationGraph;

namespace detail {

using MeasurementSource = osr::foundation::flow::Source<LabelledList>;
using MeasurementPort = osr::foundation::flow::OutputPort<LabelledList>;

class PelquinEvaluationGraphPrivate {
public:
    PelquinEvaluationGraphPrivate(std::shared_ptr<BaseAssay> assay, std::shared_ptr<PelquinEvaluable> evaluable,
                                  PelquinEvaluationGraph* graph);

    [[nodiscard]] std::shared_ptr<protocol::pelquin::PelquinProtocol> protocol() const;

    void create_kinetic_evaluation(MeasurementSource& measurements);
    void add_kinetic_chain(MeasurementPort const& processed, MeasurementPort const& measured, std::string_view name,
                           well_data::LabelType type);
    void create_direct_evaluation(MeasurementSource& measurements);
    void add_formula_evaluation_chain(osr::foundation::flow::Source<std::size_t>& readout_count,
                                      MeasurementSource& measurements,
                                      osr::foundation::flow::OutputPort<std::string> const& formula,
                                      std::string_view name, well_data::LabelType type);
    void create_regression_evaluation(MeasurementSource& measurements);
    // `range`: the concentrations of the standards the curve was fitted to, which mark the
    // back-fitted concentrations beyond them.
    void add_backfit_evaluation_chain(MeasurementPort const& processed, MeasurementPort const& measured,
                                      osr::foundation::flow::FunctionGenerator& generator,
                                      osr::foundation::flow::OutputPort<StandardRange> const& range,
                                      std::string_view name, well_data::LabelType type);
    void add_simple_chain(MeasurementPort const& input, std::string_view name, well_data::LabelType type,
                          std::size_t extra_columns);

    // A transform keeping the entries of `type`, reading `input`.
    osr::foundation::flow::Transform<LabelledList, LabelledList>& add_filter(MeasurementPort const& input,
                                                                          std::string_view name,
                                                                          well_data::LabelType type);

    evaluation::BaseEvaluationGraph* graph;
    std::shared_ptr<BaseAssay> assay;
    std::shared_ptr<PelquinEvaluable> evaluable;
};

} // namespace detail

} // namespace data::assay::pelquin
