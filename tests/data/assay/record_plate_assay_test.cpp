// The 96-well assays of both plate readers: what a new one holds, when it is empty, its fitting
// parameters, its regression plot, its copies for an evaluation and its replacement in place.

#include "data/assay/view/regression_plot.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/zorvane/zorvane_assay.h"
#include "foundation/json/codec.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plot_curve.h"
#include "log_capture.h"

#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QThread>

#include <chrono>
#include <memory>
#include <thread>

namespace kivo::test::assay {
namespace {

using data::assay::PlateMeasurement;
namespace module = osr::foundation::data::module;

// What tells the families apart.
struct Zorvane {
    using Assay = data::assay::zorvane::ZorvaneAssay;
    using Protocol = data::protocol::zorvane::ZorvaneProtocol;
    // Expected in the common data of a new assay. The constants are written out here and not taken
    // from the code under test, so a changed stored value shows up as a failure.
    static constexpr int type = 1;
    static constexpr char const* creator = "Early Access Zorvane";
    // Checked in two places: the y axis of the kinetic plot and that of the regression plot.
    static constexpr char const* unit = "OD";
    static constexpr char const* document_type = "osr.zrv.data.assay.assay";
    static constexpr char const* gradient = "";
};

// Has the same member names as Zorvane, because the typed tests reach them through TypeParam. A
// member missing from one family stops the whole suite from compiling.
struct Miravex {
    using Assay = data::assay::miravex::MiravexAssay;
    using Protocol = data::protocol::miravex::MiravexProtocol;
    static constexpr int type = 4;
    static constexpr char const* creator = "Miravex";
    static constexpr char const* unit = "RFU";
    static constexpr char const* document_type = "osr.mvx.data.assay.assay";
    static constexpr char const* gradient = "Radon";
};

// Spares the tests the "typename" that a type nested in a template parameter needs. Going one
// level deeper, as in AssayOf<TypeParam>::Data, still requires it.
template<class Family>
using AssayOf = typename Family::Assay;
template<class Family>
using ProtocolOf = typename Family::Protocol;

// The fixture holds no state; it exists so that each typed test below is built and run once per
// family. A further family needs its own struct and an entry in the type list.
template<class Family>
class RecordPlateAssayTest : public testing::Test {};
using Families = testing::Types<Zorvane, Miravex>;
TYPED_TEST_SUITE(RecordPlateAssayTest, Families);

// One plate with a single reading, in the stored form of the record. The tests use it where it
// matters that a plate exists, not what it says.
module::v1::PlateMeasurement stored_plate(double value)
{
    return {{{.value = {value, std::nullopt}, .timestamp = {}, .quantity = "OD405"}}};
}

TYPED_TEST(RecordPlateAssayTest, ANewAssayIsAnEmptyZorvaneDocumentOverACopyOfItsProtocol)
{
    ProtocolOf<TypeParam> const protocol;
    // The assay has to be owned by a shared pointer here, because the test also asks it for a
    // shared pointer to itself and expects the same object.
    auto const assay = std::make_shared<AssayOf<TypeParam>>(protocol);

    EXPECT_TRUE(assay->is_empty());
    EXPECT_EQ(assay->common_data().type, TypeParam::type);
    EXPECT_EQ(assay->creator_name(), TypeParam::creator);
    EXPECT_EQ(assay->creator_version(), "2026.9.3");
    EXPECT_FALSE(assay->id().is_nil());
    EXPECT_EQ(assay->name(), "");
    EXPECT_EQ(assay->document_type(), TypeParam::document_type);
    EXPECT_EQ(assay->heatmap_gradient_type(), TypeParam::gradient);
    EXPECT_FALSE(assay->data().fitting_parameters);
    EXPECT_FALSE(assay->data().evaluation_overrides);
    EXPECT_EQ(assay->data().protocol, protocol.data());
    // The protocol's data is equal but the object is another one, so later changes to the caller's
    // protocol do not reach the assay.
    EXPECT_NE(assay->protocol().get(), &protocol);
    EXPECT_EQ(assay->kinetic_plot_y_unit(), TypeParam::unit);
    EXPECT_EQ(assay->shared_ptr(), assay);
    // The text is the name, a space and the id in braces. The name of a new assay is empty, so the
    // text starts with the space; the doubled braces in the format string stand for literal ones.
    EXPECT_EQ(fmt::format("{}", *assay), fmt::format(" {{{}}}", boost::uuids::to_string(assay->id())));
}

TYPED_TEST(RecordPlateAssayTest, EmptinessFollowsTheStoredReadings)
{
    struct Case {
        std::optional<module::v1::EndpointData> endpoint;
        std::optional<module::v1::KineticData> kinetic;
        bool empty;
    };
    // What counts is a stored plate, not the presence of a data block: endpoint or kinetic data
    // without plates still leaves the assay empty, and one plate in either makes it non-empty.
    std::vector<Case> const cases{
        {module::v1::EndpointData{}, std::nullopt, true},
        {module::v1::EndpointData{{stored_plate(0.5)}}, std::nullopt, false},
        {std::nullopt, module::v1::KineticData{{{.scheduled_start = {}, .measurements = {stored_plate(0.5)}}}}, false},
        {std::nullopt, module::v1::KineticData{}, true},
    };
    for (auto const& entry : cases) {
        typename AssayOf<TypeParam>::Data data;
        data.endpoint = entry.endpoint;
        data.kinetic = entry.kinetic;
        EXPECT_EQ(AssayOf<TypeParam>(std::move(data)).is_empty(), entry.empty);
    }
}

TYPED_TEST(RecordPlateAssayTest, TheFittingParametersAreMadeOnTheFirstMutableAccess)
{
    AssayOf<TypeParam> assay{ProtocolOf<TypeParam>()};
    // The const reference selects the overload that only looks. Called on the assay itself, the
    // other overload would create the parameters and spoil the next check.
    auto const& constant = assay;
    EXPECT_FALSE(constant.assay_fitting_parameters_ref());
    // This first non-const call creates the parameters with an id of their own. The second call
    // must find that same id, which shows that they are created once and then kept.
    auto const id = assay.assay_fitting_parameters_ref()->get().id;
    EXPECT_FALSE(id.is_nil());
    EXPECT_EQ(assay.assay_fitting_parameters_ref()->get().id, id);
    ASSERT_TRUE(constant.assay_fitting_parameters_ref());
    EXPECT_TRUE(constant.assay_fitting_parameters_ref()->get().parameters.empty());
    EXPECT_TRUE(assay.data().fitting_parameters);
}

// Names come back in the order in which findChildren lists the curves, and the tests compare that
// order too. The curves belong to the plot, so their names are copied out.
std::vector<QString> curve_names(osr::foundation::plot::Plot const& plot)
{
    std::vector<QString> names;
    for (auto const* curve : plot.findChildren<osr::foundation::plot::PlotCurve*>())
        names.push_back(curve->name());
    return names;
}

TYPED_TEST(RecordPlateAssayTest, TheRegressionPlotShowsTheStandardsOnlyWhenTheyAreMeasured)
{
    ProtocolOf<TypeParam> direct;
    // Has to exist before the call whose message it is to catch.
    LogCapture log;
    // A protocol left at its defaults has no regression analysis, so the result is a null pointer
    // and a log message instead of an empty plot.
    EXPECT_EQ(data::assay::view::make_regression_plot(AssayOf<TypeParam>(direct)), nullptr);
    EXPECT_TRUE(log.contains("Cannot make a regression plot for a non-regression assay."));

    ProtocolOf<TypeParam> regression;
    regression.set_analysis(data::protocol::Analysis::Regression);
    // The assay is a temporary that is gone after this statement, yet the plot is still read
    // below. It must therefore not need the assay for its curve names and unit.
    auto const measured = data::assay::view::make_regression_plot(AssayOf<TypeParam>(regression));
    ASSERT_TRUE(measured);
    EXPECT_EQ(curve_names(*measured),
              (std::vector<QString>{"legend-concentration-curve", "legend-samples", "legend-standards"}));
    EXPECT_EQ(measured->yUnit(), TypeParam::unit);

    // With predefined parameters no standards are measured, so their curve is left out altogether
    // instead of being added empty.
    regression.set_predefined_parameters(true);
    auto const predefined = data::assay::view::make_regression_plot(AssayOf<TypeParam>(regression));
    ASSERT_TRUE(predefined);
    EXPECT_EQ(curve_names(*predefined), (std::vector<QString>{"legend-concentration-curve", "legend-samples"}));
}

TYPED_TEST(RecordPlateAssayTest, TheRegressionPlotFollowsTheFittingResultsOfItsCategories)
{
    ProtocolOf<TypeParam> regression;
    regression.set_analysis(data::protocol::Analysis::Regression);
    // A named assay this time, because the plot has to follow changes made to it after the plot
    // was built.
    AssayOf<TypeParam> assay{regression};
    auto const plot = data::assay::view::make_regression_plot(assay);
    // The "template" keyword is needed because the type of the plot depends on TypeParam here;
    // without it the "<" would be read as a comparison.
    auto const curves = plot->template findChildren<osr::foundation::plot::PlotCurve*>();
    ASSERT_EQ(curves.size(), 3);

    // Index 1 is the samples curve and index 2 the standards curve, in the order checked in the
    // previous test. Two points set for the samples must arrive as two samples.
    assay.set_fitting_result(data::well_data::LabelType::Samples, {{1.0, 0.5}, {2.0, 0.9}});
    EXPECT_EQ(curves[1]->samples().size(), 2U);
    // Blanks have no curve in this plot, so their result must not end up in the standards curve.
    assay.set_fitting_result(data::well_data::LabelType::Blanks, {{1.0, 0.5}});
    EXPECT_EQ(curves[2]->samples().size(), 0U);
}

TYPED_TEST(RecordPlateAssayTest, AnEvaluationCloneHasItsOwnRecordProtocolAndTheTransientReading)
{
    auto const assay = std::make_shared<AssayOf<TypeParam>>(ProtocolOf<TypeParam>());
    assay->set_transient_measurement(PlateMeasurement{{{0.7, {}, "OD405"}}});
    auto const clone = std::dynamic_pointer_cast<AssayOf<TypeParam>>(assay->clone_for_evaluation());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->id(), assay->id());
    EXPECT_NE(clone->protocol(), assay->protocol());
    EXPECT_TRUE(clone->has_transient_measurement());
    clone->add_endpoint_measurement(PlateMeasurement{{{0.8, {}, "OD405"}}});
    // Holds for two reasons: the reading added to the clone stays out of the original's record,
    // and the original's own transient reading does not count as stored.
    EXPECT_TRUE(assay->is_empty());
}

// A running kinetic readout's last cycle is still being read: an evaluation of it takes the cycle
// as it stands, the plate being read beside it, not filled up as a stored run's is.
TYPED_TEST(RecordPlateAssayTest, AnEvaluationCloneTakesTheCycleBeingReadAsItStands)
{
    auto const assay = std::make_shared<AssayOf<TypeParam>>(ProtocolOf<TypeParam>());
    auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    auto const later = start + std::chrono::seconds(10);
    // The first two plates share a start time and so form one cycle with two quantities. The third
    // starts ten seconds later and opens a second cycle that has only OD405 so far; its OD450
    // plate is the transient one.
    assay->add_kinetic_measurement(start, PlateMeasurement{{{0.7, {}, "OD405"}}});
    assay->add_kinetic_measurement(start, PlateMeasurement{{{0.9, {}, "OD450"}}});
    assay->add_kinetic_measurement(later, PlateMeasurement{{{0.8, {}, "OD405"}}});
    assay->set_transient_measurement(later, PlateMeasurement{{{0.5, {}, "OD450"}}});
    auto const clone = std::dynamic_pointer_cast<AssayOf<TypeParam>>(assay->clone_for_evaluation());
    ASSERT_TRUE(clone);
    // Equality with the original shows that no substitute was put in for the second cycle's
    // missing OD450 plate.
    EXPECT_EQ(clone->kinetic_measurements(), assay->kinetic_measurements());
    EXPECT_EQ(clone->kinetic_plate_times().size(), 4U) << "three plates read and the one being read";
}

// The clone's evaluation makes its tables anew, so they are not copied; everything else the
// record holds is.
TYPED_TEST(RecordPlateAssayTest, AnEvaluationCloneHasTheWholeRecordButTheTablesTheEvaluationMakes)
{
    using data::well_data::LabelType;
    auto const assay = std::make_shared<AssayOf<TypeParam>>(ProtocolOf<TypeParam>());
    // Two wells, so that the well at index 1 exists and can be excluded below.
    assay->add_endpoint_measurement(PlateMeasurement{{{0.7, {}, "OD405"}, {0.9, {}, "OD405"}}});
    assay->set_well_excluded(1, true);
    assay->set_result_row_name(LabelType::Samples, 0, "Renamed");
    assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Finished);
    // A table that no evaluation writes. It has to survive the cloning, unlike the outputs set
    // further down.
    module::v4::Table input;
    input.urn = "osr.tst.data.assay.assay.input";
    assay->common_data().tables->push_back(input);
    // A copy taken before the evaluation outputs are set, so it holds what the clone should hold.
    // Moving it below those calls would put the output tables into the expectation.
    auto expected = assay->data();
    ASSERT_GE(expected.common.tables->size(), 2U) << "the input and the internal meta data";

    assay->set_result(LabelType::Samples, {"name"}, {{std::string("S1")}});
    assay->set_fitting_result(LabelType::Standards, {{1.0, 0.5}});
    assay->set_validation_result({"status"}, {{"pass"}});
    using Cell = data::table::ResultTableCell;
    assay->set_plate_well_result({"A1"}, {{Cell(std::string("0.7"))}}, {{Cell(std::string("0.6"))}});
    auto const clone = std::dynamic_pointer_cast<AssayOf<TypeParam>>(assay->clone_for_evaluation());
    ASSERT_TRUE(clone);
    // The calls since the snapshot may have moved the modification times on, so both are taken
    // from the assay as it is now. Everything else must match the snapshot.
    expected.common.last_user_modified = assay->data().common.last_user_modified;
    expected.common.last_system_modified = assay->data().common.last_system_modified;
    // Comparing the written JSON covers the whole record at once, including fields added later,
    // provided that they are written.
    EXPECT_EQ(osr::foundation::json::write(clone->data()), osr::foundation::json::write(expected));
}

// A stored assay carries no protocol object until one is asked for; each assay then has its own.
TYPED_TEST(RecordPlateAssayTest, AStoredAssayMakesItsOwnProtocolFromItsRecordWhenFirstAsked)
{
    ProtocolOf<TypeParam> stored;
    stored.set_name("As run");
    typename AssayOf<TypeParam>::Data record;
    record.protocol = stored.data();
    auto copy = record;
    AssayOf<TypeParam> first{std::move(record)};
    AssayOf<TypeParam> second{std::move(copy)};

    std::shared_ptr<data::protocol::BaseProtocol> made_elsewhere;
    // The first request comes from another thread on purpose. The join makes sure that the pointer
    // is set before this thread reads it.
    std::thread([&] { made_elsewhere = first.protocol_base(); }).join();
    ASSERT_TRUE(made_elsewhere);
    // A QObject belongs to the thread that creates it. The protocol must nevertheless end up on
    // the assay's thread, or its queued signals and events would be bound to a thread that has
    // already ended.
    EXPECT_EQ(made_elsewhere->thread(), first.thread());
    EXPECT_EQ(first.protocol(), made_elsewhere);
    EXPECT_EQ(first.protocol()->name(), "As run");

    first.protocol()->set_name("Edited in the first result");
    EXPECT_NE(second.protocol(), first.protocol());
    EXPECT_EQ(second.protocol()->name(), "As run");
    // The records are still equal, so the new name lives in the first assay's protocol object and
    // has reached neither its own record nor the second assay.
    EXPECT_EQ(first.data().protocol, second.data().protocol);
}

TYPED_TEST(RecordPlateAssayTest, AssignmentReplacesTheRecordButKeepsTheProtocolObject)
{
    AssayOf<TypeParam> target{ProtocolOf<TypeParam>()};
    auto const protocol = target.protocol();
    typename AssayOf<TypeParam>::Data data;
    data.endpoint = module::v1::EndpointData{{stored_plate(0.5)}};
    // Read before the data is moved away. A default record already has an id, and the assignment
    // is expected to carry it over.
    auto const id = data.common.id;
    target = AssayOf<TypeParam>(std::move(data));
    EXPECT_EQ(target.id(), id);
    EXPECT_FALSE(target.is_empty());
    // Code that holds the protocol pointer keeps a valid object across the assignment, even though
    // the record behind the assay is a new one.
    EXPECT_EQ(target.protocol(), protocol);

    // Moving into a new assay hands over both the record and the protocol object; the target is
    // not used after this.
    AssayOf<TypeParam> moved{std::move(target)};
    EXPECT_EQ(moved.id(), id);
    EXPECT_EQ(moved.protocol(), protocol);
}

} // namespace
} // namespace kivo::test::assay
