// The choice of an assay's evaluation graph, and a Pelquin result evaluated on a worker through
// the coordinator with the graph the factory builds.

#include "assay_fixture.h"
#include "test_pelquin_assay.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/assay/pelquin/pelquin_assay.h"
#include "data/assay/pelquin/pelquin_evaluation_graph.h"
#include "data/assay/evaluation/plate_evaluation_graph.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <tuple>

namespace kivo::test::assay {
namespace {

using data::assay::evaluation::factory::make_evaluation_graph;
using data::well_data::LabelType;

// Checks which graph the factory gives for different assays and follows one evaluation from the
// request to the stored tables. The first helper sets up a linear fit with standards and one
// validation criterion; regression_assay builds on it and records three readings. The second test
// passes make_evaluation_graph to the coordinator, which then builds the graph itself, and reads
// the assay after the finished signal.
std::shared_ptr<data::protocol::pelquin::PelquinProtocol> regression_protocol()
{
    auto protocol = std::make_shared<data::protocol::pelquin::PelquinProtocol>();
    protocol->set_analysis(data::protocol::Analysis::Regression);
    protocol->set_with_standard(true);
    protocol->set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
    data::protocol::BaseProtocol::Criterion criterion;
    criterion.enabled = true;
    criterion.name = "slope";
    // Holds for the readings recorded below, 0.4 > 0.2, so the validation row is a pass.
    criterion.formula.text = "S2[0] > S1[0]";
    protocol->add_validation_criteria(0, criterion);
    return protocol;
}

// Two standards on y = 0.2 x and a sample at 0.3, recorded as the readout records them.
std::shared_ptr<data::assay::pelquin::PelquinAssay> regression_assay()
{
    auto assay = std::make_shared<data::assay::pelquin::PelquinAssay>(*regression_protocol());
    // Both readings divided by their concentration give 0.2, so a line through them has slope 0.2
    // and passes through 0.
    for (auto const& [name, concentration, value] : {std::tuple{"S1", 1.0F, 0.2}, std::tuple{"S2", 2.0F, 0.4}})
        assay->add_measurement({value, {}, "OD"},
                               data::well_data::KnownLabel{.name = name, .short_name = name, .concentration = concentration});
    assay->add_measurement({0.3, {}, "OD"}, data::well_data::UnknownLabel{.name = "U1", .short_name = "U1"});
    return assay;
}

TEST(EvaluationGraphFactoryTest, EachKindOfAssayGetsItsGraph)
{
    // No assay gives no graph, as does an assay of an unsupported kind; callers have to be ready
    // for null.
    EXPECT_EQ(make_evaluation_graph(nullptr), nullptr);
    EXPECT_EQ(make_evaluation_graph(cuvette_assay()), nullptr) << "no device model's assay";
    EXPECT_NE(make_evaluation_graph(std::make_shared<TestPelquinAssay>(regression_protocol())), nullptr)
        << "any assay with the single-cuvette evaluation side";
    // The graph is a temporary that lives until the end of this statement, long enough for the
    // cast of its raw pointer.
    EXPECT_NE(dynamic_cast<data::assay::evaluation::PlateEvaluationGraph*>(make_evaluation_graph(plate_assay()).get()), nullptr)
        << "any plate assay";
    auto const graph = make_evaluation_graph(regression_assay());
    EXPECT_NE(dynamic_cast<data::assay::pelquin::PelquinEvaluationGraph*>(graph.get()), nullptr);
}

TEST(EvaluationGraphFactoryTest, ASingleCuvetteResultEvaluatesOnAWorkerThroughTheCoordinator)
{
    data::assay::evaluation::AssayEvaluationCoordinator coordinator(make_evaluation_graph);
    auto const assay = regression_assay();
    QSignalSpy finished(&coordinator, &data::assay::evaluation::AssayEvaluationCoordinator::evaluation_finished);
    coordinator.request(assay);
    // Runs the event loop for up to 10 seconds. The result comes back through that loop, so the
    // tables may be read only after this.
    ASSERT_TRUE(finished.wait(10000));
    auto const samples = assay->fitting_result(LabelType::Samples);
    ASSERT_EQ(samples.size(), 1U);
    // 0.3 / 0.2 = 1.5 on the fitted line.
    EXPECT_NEAR(samples[0].x, 1.5, 1e-6) << "readings are stored in single precision";
    EXPECT_EQ(assay->result(LabelType::Samples).size(), 1U);
    EXPECT_EQ(assay->result(LabelType::Standards).size(), 2U);
    EXPECT_EQ(assay->result_header(LabelType::Samples), (std::vector<std::string>{"name", "readout", "", "concentration"}));
    EXPECT_FALSE(assay->fitting_parameters()->parameters().empty()) << "the fitted line is stored";
    // One row for the one criterion: its blank correction is off, and the reason is empty because
    // it passed.
    EXPECT_EQ(assay->validation_result(), (std::vector<std::vector<std::string>>{{"pass", "slope", "S2[0] > S1[0]", "off", ""}}));
    // By the time the wait returns, the assay must no longer be marked as running.
    EXPECT_FALSE(assay->evaluation_running());
}

} // namespace
} // namespace kivo::test::assay
