// The readout controller over the application's objects as start-up makes them, with simulated
// readers answering at once (and made-up readers where a test needs a reader the bench has not).

#include "../../device/fake_device.h"
#include "application_objects.h"
#include "log_capture.h"
#include "controllers/protocol/protocol_components.h"

#include "data/assay/view/plate_result_model.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/errors/protocol_error.h"
#include "data/well_data/unknown_well_data_table_model.h"
#include "data/well_data/well_data_component_model.h"
#include "device/typed_device_model.h"
#include "readout/base_workflow.h"
#include "readout/jobs/job.h"

#include "devices/simulation/miravex_reader.h"
#include "devices/simulation/pelquin_reader.h"
#include "foundation/plot/plot.h"
#include "wait_for.h"

#include <boost/uuid/uuid_io.hpp>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using controllers::readout::ReadoutController;

namespace {

namespace protocol = data::protocol;
using kivo::test::FakeDevice;
using osr::devices::Device;
using osr::devices::FluorescenceMeasurement_filterset;
using osr::devices::simulation::Model;
using protocol::miravex::MiravexProtocol;
using protocol::pelquin::PelquinProtocol;

// Lets posted events, deferred deletions among them, run.
void let_posted_events_and_deletions_run()
{
    // A plain call leaves deferred deletions pending when no event loop runs, so the second call
    // asks for them by type. The order matters: a posted event handled first may itself call
    // deleteLater, and that deletion is then still carried out by the second call.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string id_text(boost::uuids::uuid const& id) { return boost::uuids::to_string(id); }

// Each test gets a fresh fixture: its own temporary folder, application objects built on it, and a
// controller shared with them. The tests put readers on the simulated bench through listed(), or
// hand the controller a FakeDevice directly, and then check the controller's getters, its signals
// and its log lines.
class ReadoutControllerTest : public testing::Test {
protected:
    // The members are built before this body runs, so the application objects are complete here.
    // An EXPECT is used because the ASSERT macros return from their function and cannot be used in
    // a constructor.
    ReadoutControllerTest() { EXPECT_TRUE(app.loaded()); }

    // A reader of the bench, once the controller's reader list shows it.
    std::shared_ptr<osr::devices::simulation::SimulatedReader> listed(Model model)
    {
        // The row count is read before the reader is added, so the wait is for one row more than
        // there was: 1 for the first reader, 2 for the second. Reading it afterwards could count
        // the new row already and wait for one that does not come.
        auto const* devices = controller->devices();
        auto const count = devices->rowCount() + 1;
        auto reader = app.readers.bench->add(model);
        // After ten seconds without the row the test is marked as failed but goes on, and the
        // caller still gets its reader.
        EXPECT_TRUE(kivo::test::wait_for([devices, count] { return devices->rowCount() == count; }, 10000));
        return reader;
    }

    // Records the signal by its name when it comes.
    QMetaObject::Connection connect_by_name(std::string const& name)
    {
        // The name is captured by copy, as callers pass a temporary string that is gone long
        // before the signal comes. All connections share the one vector, so it shows the order
        // across different signals as well as how often each came.
        auto const record = [this, name] { emitted.push_back(name); };
        if (name == "current_device_changed")
            return QObject::connect(controller.get(), &ReadoutController::current_device_changed, &recorder, record);
        if (name == "current_workflow_changed")
            return QObject::connect(controller.get(), &ReadoutController::current_workflow_changed, &recorder, record);
        if (name == "current_protocol_changed")
            return QObject::connect(controller.get(), &ReadoutController::current_protocol_changed, &recorder, record);
        if (name == "current_protocol_errors_list_changed")
            return QObject::connect(controller.get(), &ReadoutController::current_protocol_errors_list_changed, &recorder,
                                    record);
        if (name == "current_kinetic_plot_changed")
            return QObject::connect(controller.get(), &ReadoutController::current_kinetic_plot_changed, &recorder, record);
        if (name == "plate_result_model_changed")
            return QObject::connect(controller.get(), &ReadoutController::plate_result_model_changed, &recorder, record);
        // A name without a branch above gives an empty connection and records nothing, so a
        // further signal needs its own branch here before a test can expect it.
        return {};
    }

    // A protocol held by a shared pointer, as the protocol lists hold theirs.
    static std::shared_ptr<PelquinProtocol> pelquin_protocol(int wavelength)
    {
        // Tests often pass the result straight on with .get(). The temporary pointer then ends
        // with that statement, and the protocol lives on through the share the controller takes.
        auto made = std::make_shared<PelquinProtocol>();
        made->set_wavelength(wavelength);
        return made;
    }

    // The order of these members matters, as they are destroyed from the last to the first. The
    // folder outlasts the application objects that use its path, and the recorder, whose end cuts
    // its connections, goes before the controller and the application, so signals sent while those
    // are torn down do not reach the vector that is already gone.
    QTemporaryDir folder;
    kivo::test::ApplicationObjects app{folder.path()};
    std::shared_ptr<ReadoutController> controller = app.readout_controller;
    QObject recorder;
    std::vector<std::string> emitted;
};

// Nobody calls set_current_device here: the controller takes the first reader by itself while it
// has none. The second reader is still listed, at row 1, without becoming current.
TEST_F(ReadoutControllerTest, TheFirstListedReaderBecomesCurrentAndALaterOneDoesNotReplaceIt)
{
    EXPECT_EQ(controller->current_device(), nullptr);
    auto const first = listed(Model::Pelquin);
    EXPECT_EQ(controller->current_device(), first.get());
    auto const second = listed(Model::Miravex);
    EXPECT_EQ(controller->current_device(), first.get());
    EXPECT_EQ(device::device_at(controller->devices()->index(1, 0)), second.get());
}

TEST_F(ReadoutControllerTest, AnotherReaderDropsTheProtocolEvenOfTheSameModel)
{
    kivo::test::LogCapture log;
    auto const first = listed(Model::Pelquin);
    auto const second = listed(Model::Pelquin);
    // This wavelength gives the error list an entry, so that dropping the protocol has a list to
    // empty and the signal for it is expected below.
    controller->set_current_protocol(pelquin_protocol(999).get());
    ASSERT_FALSE(controller->current_protocol_errors_list().isEmpty()) << "the reader offers no 999 nm";
    connect_by_name("current_device_changed");
    connect_by_name("current_workflow_changed");
    connect_by_name("current_protocol_changed");
    connect_by_name("current_protocol_errors_list_changed");

    // Choosing the reader that is current already must do nothing at all: no signal, no log line
    // and, as the protocol is still there to be dropped below, no loss of the protocol.
    controller->set_current_device(first.get());
    EXPECT_TRUE(emitted.empty()) << "the reader is current already";
    EXPECT_FALSE(log.contains("Currently active device changed: PLQ-SIM#PLQ-SIM-0001 -> PLQ-SIM#PLQ-SIM-0001"));

    controller->set_current_device(second.get());
    // The whole vector is compared, so each signal must come exactly once and in this order. The
    // protocol and its errors are gone before the new reader is announced, and a listener to the
    // device signal does not find the old reader's protocol.
    EXPECT_EQ(emitted, (std::vector<std::string>{"current_protocol_changed", "current_protocol_errors_list_changed",
                                                 "current_device_changed", "current_workflow_changed"}));
    EXPECT_EQ(controller->current_device(), second.get());
    EXPECT_EQ(controller->current_protocol_ptr(), nullptr);
    EXPECT_TRUE(controller->current_protocol_errors_list().isEmpty());
    // Both readers are of one model, so the serials are what tells them apart in the line. The
    // count of one covers the whole test, as the capture began before the first reader was listed.
    EXPECT_EQ(log.count("Currently active device changed: " + first->name().toStdString() + "#"
                        + first->serial().toStdString() + " -> " + second->name().toStdString() + "#"
                        + second->serial().toStdString()),
              1U);
}

TEST_F(ReadoutControllerTest, ProtocolsOfTheCurrentReadersModelAreListed)
{
    // The protocols are put into the registry's own list before a reader is there. The
    // controller's list must then pick them up when the reader becomes current.
    auto& pelquins = app.protocol_registry->manager<protocol::pelquin::PelquinProtocolManager>()->list_model();
    pelquins.emplace(0)->set_name("Nitrite");
    pelquins.emplace(0)->set_name("Phosphate");
    auto const reader = listed(Model::Pelquin);
    auto* protocols = controller->protocols();
    ASSERT_EQ(protocols->rowCount(), 2);
    // The capitals are deliberate: the filter has to find "Nitrite" whatever the case, and leave
    // out "Phosphate".
    protocols->set_filter(QStringLiteral("NITR"));
    ASSERT_EQ(protocols->rowCount(), 1);
    EXPECT_EQ(protocols->index(0, 0).data(260).toString(), QStringLiteral("Nitrite"));
    // The second reader does not become current by itself, so it is set here. The filter is still
    // in place, but "Nitrite" passed it a moment ago, so the count of 0 comes from the change of
    // model.
    controller->set_current_device(listed(Model::Miravex).get());
    EXPECT_EQ(protocols->rowCount(), 0);
}

// The reader's findings follow the protocol's own; an edit that leaves them as they were is not
// announced, and a protocol with findings does not start.
TEST_F(ReadoutControllerTest, AProtocolWithErrorsListsItsOwnFirstAndDoesNotStart)
{
    kivo::test::LogCapture log;
    auto const reader = listed(Model::Pelquin);
    auto const run = pelquin_protocol(999);
    // Two separate faults are set up: this analysis gives a finding of the protocol's own, and 999
    // nm gives one that depends on the reader. Each can then be cured without the other.
    run->set_analysis(protocol::Analysis::Regression);
    controller->set_current_protocol(run.get());
    // The expected texts come from the detection functions themselves, so the test fixes which
    // findings are listed and in what order, not their wording. Both lists must have entries, or
    // the order in the comparison below would show nothing.
    auto const own = protocol::errors::detect_protocol_errors(*run).values();
    ASSERT_FALSE(own.isEmpty());
    auto const against_reader = protocol::errors::detect_protocol_device_errors(*run, reader).values();
    ASSERT_FALSE(against_reader.isEmpty());
    EXPECT_EQ(controller->current_protocol_errors_list(), own + against_reader);
    EXPECT_TRUE(controller->current_protocol_error_ptr()->has_errors());

    QSignalSpy const changed(controller.get(), &ReadoutController::current_protocol_errors_list_changed);
    // A new name changes the protocol but no finding, so the list stays equal and the signal must
    // stay away.
    run->set_name("Renamed");
    EXPECT_EQ(changed.count(), 0);
    // The reader offers 405 nm, so its finding goes and one signal comes. The controller has to
    // follow edits to the protocol it holds, as set_current_protocol is not called again.
    run->set_wavelength(405);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(controller->current_protocol_errors_list(), own);

    // The protocol's own finding is still there, and that alone is enough to refuse the start. The
    // missing job shows that the refusal comes before anything is created for the reader.
    controller->start_workflow();
    EXPECT_TRUE(log.contains("ReadoutController::start_workflow was called with an error-laden protocol"));
    EXPECT_EQ(app.job_manager->job(*reader), nullptr);
}

TEST_F(ReadoutControllerTest, StartingIsRefusedWithoutProtocolOrOpenReader)
{
    kivo::test::LogCapture log;
    controller->start_workflow();
    EXPECT_TRUE(log.contains("ReadoutController::start_workflow was called with a nullptr protocol!"));
    // There is no reader yet, and the refusal is worded as for a disconnected one: a missing
    // reader and a closed one share the same message.
    controller->set_current_protocol(pelquin_protocol(405).get());
    controller->start_workflow();
    EXPECT_TRUE(log.contains("ReadoutController::start_workflow was called while the current device is disconnected"));
    auto const reader = listed(Model::Pelquin);
    // The protocol is set again because the arrival of the first reader changed the current
    // device, and a change of device drops the protocol. Without one, the start would be refused
    // for the wrong reason.
    controller->set_current_protocol(pelquin_protocol(405).get());
    app.readers.bench->unplug(*reader);
    // The same message was logged above for the missing reader, so the log is emptied; otherwise
    // the next check would pass on the old line.
    log.clear();
    controller->start_workflow();
    EXPECT_TRUE(log.contains("ReadoutController::start_workflow was called while the current device is disconnected"));
    EXPECT_EQ(controller->current_device(), reader.get()) << "a reader that goes stays current";
}

// A protocol QML made (owned by no shared pointer) is copied; one of a list is taken as it is.
TEST_F(ReadoutControllerTest, AProtocolOwnedByNoSharedPointerIsCopied)
{
    PelquinProtocol made_by_qml;
    made_by_qml.set_wavelength(450);
    // This protocol lives on the stack and ends with the test body, before the fixture's
    // controller. Keeping its address would leave the controller with a dangling pointer, hence
    // the check for a different object with the same wavelength.
    controller->set_current_protocol(&made_by_qml);
    ASSERT_NE(controller->current_protocol_ptr(), nullptr);
    EXPECT_NE(controller->current_protocol_ptr(), &made_by_qml);
    EXPECT_EQ(qobject_cast<PelquinProtocol*>(controller->current_protocol_ptr())->wavelength(), 450);
    auto const listed_protocol = pelquin_protocol(405);
    controller->set_current_protocol(listed_protocol.get());
    EXPECT_EQ(controller->current_protocol_ptr(), listed_protocol.get());
}

TEST_F(ReadoutControllerTest, TheDefaultProtocolOfASingleCuvetteReaderMeasuresAtItsFirstWavelength)
{
    // A FakeDevice does not come from the bench and is not listed, so it has to be made current by
    // hand. It lets the test choose what the reader offers.
    auto const reader = FakeDevice::make(QStringLiteral("com.ostrel.pelquin.usb"));
    reader->offer_wavelengths({340, 405, 450});
    controller->set_current_device(reader.get());
    QSignalSpy const changed(controller.get(), &ReadoutController::current_protocol_changed);
    controller->set_default_device_protocol();
    // One signal means that the default arrives ready made, with no empty protocol announced
    // first. The wavelength is then the first one offered, 340 of 340, 405 and 450.
    EXPECT_EQ(changed.count(), 1);
    auto const* made = qobject_cast<PelquinProtocol*>(controller->current_protocol_ptr());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->wavelength(), 340);
    EXPECT_EQ(app.protocol_registry->manager<protocol::pelquin::PelquinProtocolManager>()->list_model().rowCount(), 0)
        << "the default protocol is not stored";
}

TEST_F(ReadoutControllerTest, NoDefaultProtocolWithoutReaderOrForAReaderItCannotSetUp)
{
    kivo::test::LogCapture log;
    controller->set_default_device_protocol();
    EXPECT_TRUE(log.contains("ReadoutController::set_default_device_protocol was called while current_device is a nullptr!"));

    // Each case pairs a driver with the line expected in the log: two known drivers with nothing
    // to offer, and one the controller has no default for.
    struct Case {
        char const* driver;
        std::string message;
    };
    for (auto const& [driver, message] :
         {Case{"com.ostrel.pelquin.usb", "ReadoutController::set_default_device_protocol: device has no wavelengths!"},
          Case{"com.ostrel.miravex.usb", "ReadoutController::set_default_device_protocol: device has no wavelengths!"},
          Case{"com.other.reader", "ReadoutController::set_default_device_protocol: unsupported device type"}}) {
        auto const reader = FakeDevice::make(QString::fromLatin1(driver));
        reader->offer_wavelengths({});
        reader->offer_filter_sets({});
        controller->set_current_device(reader.get());
        // The protocol is set after the device, because changing the device would drop it. It must
        // still be there after the failed call: a default that cannot be made leaves the current
        // protocol alone.
        auto const kept = pelquin_protocol(405);
        controller->set_current_protocol(kept.get());
        // The first two cases expect the same text, so without this the second would pass on the
        // line logged by the first.
        log.clear();
        controller->set_default_device_protocol();
        EXPECT_TRUE(log.contains(message)) << driver;
        EXPECT_EQ(controller->current_protocol_ptr(), kept.get()) << driver;
    }
}

TEST_F(ReadoutControllerTest, TheDefaultPlateProtocolMakesEveryWellASampleThroughTheReadersFirstFilterSet)
{
    auto const reader = FakeDevice::make(QStringLiteral("com.ostrel.miravex.usb"));
    // Two sets are offered so that taking the first can be told from taking all or the last. The
    // result must hold one set with the bounds of the first, 480 to 490 and 520 to 530.
    reader->offer_filter_sets({FluorescenceMeasurement_filterset(3, 480, 490, 520, 530),
                               FluorescenceMeasurement_filterset(4, 530, 540, 590, 600)});
    controller->set_current_device(reader.get());
    controller->set_default_device_protocol();
    auto* made = qobject_cast<MiravexProtocol*>(controller->current_protocol_ptr());
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->filter_sets().size(), 1U);
    EXPECT_TRUE(protocol::miravex::same_bounds(made->filter_sets().front(),
                                             FluorescenceMeasurement_filterset(3, 480, 490, 520, 530)));
    ASSERT_EQ(made->unknown_components().size(), 1U);
    auto const& sample = *made->unknown_components().front();
    EXPECT_EQ(sample.name, "Sample");
    EXPECT_EQ(sample.label, "SP");
    ASSERT_EQ(sample.table.rows.size(), 96U);
    auto* table = made->unknown_components_model()->table_model_at(0);
    auto* layout = made->plate_layout_model();
    // The chosen wells are the ends of plate rows and of the plate. All of them belong to the one
    // sample, and each points to the table row with its own number, so well 12 uses row 12.
    for (int well : {0, 11, 12, 95}) {
        EXPECT_EQ(layout->index(well).data(protocol::plate::PlateLayoutModel::IdRole).toString().toStdString(), id_text(sample.id));
        EXPECT_EQ(layout->index(well).data(protocol::plate::PlateLayoutModel::RowIndexRole).toInt(), well);
    }
    // Column 0 of the sample's table holds the identifier. Wells are counted along the plate's
    // rows of twelve: row 11 is A12, row 12 starts the next letter with B1, and row 95 is 7 times
    // 12 plus 11, which gives H12.
    auto const identifier = [table](int row) {
        return table->index(row, 0).data(data::well_data::UnknownWellDataTableModel::IdRole).toString();
    };
    EXPECT_EQ(identifier(0), QStringLiteral("A1"));
    EXPECT_EQ(identifier(11), QStringLiteral("A12"));
    EXPECT_EQ(identifier(12), QStringLiteral("B1"));
    EXPECT_EQ(identifier(95), QStringLiteral("H12"));
    EXPECT_TRUE(controller->current_protocol_errors_list().isEmpty())
        << controller->current_protocol_errors_list().join(u'|').toStdString();
}

TEST_F(ReadoutControllerTest, TheQuickPlateSetUpKeepsTheFirstSampleGroupsRowsAndAddsNone)
{
    MiravexProtocol plate;
    auto component = controllers::protocol::detail::sample_component();
    component.name = "Serum";
    // Two rows stand for what a user has entered already. They differ in identifier and value, so
    // that a lost, swapped or overwritten row would show.
    component.table.rows = {{std::string("P-17"), 1.0}, {std::string("P-18"), 2.0}};
    plate.add_unknown_component(component);
    plate.add_unknown_component(controllers::protocol::detail::sample_component());
    // Well 40 starts out on row 1 of the serum. The set-up has to move it to row 40, so an
    // existing assignment does not survive although the existing rows do.
    plate.plate_layout_model()->set_assignment(40, QString::fromStdString(id_text(component.id)), 1);

    controllers::readout::detail::fill_plate_with_unknown_labels(&plate);

    // The count stays at two: the set-up uses the first group and adds no third. That group grows
    // from 2 rows to 96, and the added rows are named after their wells, so row 2, the first new
    // one, is A3.
    ASSERT_EQ(plate.unknown_components().size(), 2U);
    auto const& serum = *plate.unknown_components().front();
    ASSERT_EQ(serum.table.rows.size(), 96U);
    EXPECT_EQ(std::get<std::string>(*serum.table.rows[0][0]), "P-17");
    EXPECT_EQ(std::get<std::string>(*serum.table.rows[1][0]), "P-18");
    EXPECT_EQ(std::get<std::string>(*serum.table.rows[2][0]), "A3");
    EXPECT_EQ(std::get<double>(*serum.table.rows[1][1]), 2.0);
    for (int well : {0, 1, 40, 95})
        EXPECT_EQ(plate.plate_layout_model()->index(well).data(protocol::plate::PlateLayoutModel::RowIndexRole).toInt(), well);
}

// Start-up's wiring: the page starts the reader's readout, sees its workflow, and an abort ends it;
// QML may read the ended workflow until it has been told, and not longer.
TEST_F(ReadoutControllerTest, StartingShowsTheWorkflowAndAbortingEndsItAndDropsTheProtocol)
{
    auto const reader = listed(Model::Pelquin);
    controller->set_default_device_protocol();
    ASSERT_TRUE(controller->current_protocol_errors_list().isEmpty());
    // The spy is connected before the start, as the signal comes during the call.
    QSignalSpy const heat_map(controller.get(), &ReadoutController::plate_result_model_changed);
    controller->start_workflow();
    auto* workflow = controller->current_workflow();
    ASSERT_NE(workflow, nullptr);
    // The controller hands out the workflow of the reader's job, not one of its own, so the page
    // and the job manager see the same object.
    EXPECT_EQ(workflow, app.job_manager->job(*reader)->workflow());
    EXPECT_EQ(heat_map.count(), 1) << "announced also when no heat map comes";
    EXPECT_EQ(controller->plate_result_model(), nullptr);
    EXPECT_EQ(controller->current_kinetic_plot(), nullptr);
    EXPECT_NE(controller->current_protocol_ptr(), nullptr) << "the protocol stays while its readout runs";

    // The QPointer turns null when the workflow is destroyed, which lets the test ask whether it
    // still exists without touching a deleted object.
    QPointer<readout::BaseWorkflow> const announced(workflow);
    bool alive_when_told = false;
    // Both halves must hold at the moment of the signal: the old workflow still exists, and the
    // controller no longer hands it out. QML bindings that are evaluated again then read null,
    // while those still holding the old object are not left with a deleted one.
    QObject::connect(controller.get(), &ReadoutController::current_workflow_changed, &recorder,
                     [&] { alive_when_told = !announced.isNull() && controller->current_workflow() == nullptr; });
    controller->abort_current_workflow();
    EXPECT_TRUE(alive_when_told);
    // No events are run between the abort and this check, so the workflow has to be destroyed
    // within the call itself. A readout that finishes by itself is different: its test has to
    // wait.
    EXPECT_TRUE(announced.isNull()) << "the aborted workflow ends at once";
    EXPECT_EQ(controller->current_workflow(), nullptr);
    EXPECT_EQ(controller->current_protocol_ptr(), nullptr);
    EXPECT_FALSE(app.job_manager->has_job(*reader));

    // With no workflow left, a second abort must be silent; the spy starts here so that it does
    // not count the signal of the first.
    QSignalSpy const workflow_changed(controller.get(), &ReadoutController::current_workflow_changed);
    controller->abort_current_workflow();
    EXPECT_EQ(workflow_changed.count(), 0) << "nothing to abort";
}

// A readout that ends by itself: its job goes in a later turn, and the page is told before.
TEST_F(ReadoutControllerTest, AFinishedReadoutIsAnnouncedBeforeItsWorkflowGoes)
{
    // The cast to the concrete reader is needed for insert(), which the test calls to bring the
    // readout forward.
    auto const reader = std::dynamic_pointer_cast<osr::devices::simulation::PelquinReader>(listed(Model::Pelquin));
    controller->set_default_device_protocol();
    controller->start_workflow();
    QPointer<readout::BaseWorkflow> const announced(controller->current_workflow());
    ASSERT_FALSE(announced.isNull());
    bool alive_when_told = false;
    QObject::connect(controller.get(), &ReadoutController::current_workflow_changed, &recorder,
                     [&] { alive_when_told = !announced.isNull() && controller->current_workflow() == nullptr; });
    reader->insert();
    // The simulated reader answers through the event loop, so the step becomes available only
    // after some turns. Taking it earlier would not be the path a user follows.
    ASSERT_TRUE(kivo::test::wait_for([&] { return announced->next_step_available(); }, 5000));
    announced->next_step();
    // The wait ends when the workflow is destroyed. The signal must have come by then, while the
    // object was still there, which the flag recorded.
    ASSERT_TRUE(kivo::test::wait_for([&] { return announced.isNull(); }, 5000));
    EXPECT_TRUE(alive_when_told);
    EXPECT_EQ(controller->current_workflow(), nullptr);
    EXPECT_NE(controller->current_protocol_ptr(), nullptr) << "a finished readout keeps its protocol";
}

TEST_F(ReadoutControllerTest, AReadoutStartedForAnotherReaderMakesItCurrent)
{
    auto const first = listed(Model::Pelquin);
    auto const second = listed(Model::Pelquin);
    ASSERT_EQ(controller->current_device(), first.get());
    auto const run = pelquin_protocol(405);
    // The job is created through the job manager, past the controller, as another part of the
    // application could do. The controller has to notice it, switch from the first reader to the
    // second and show that job's workflow.
    ASSERT_NE(app.job_manager->create(*run, second), nullptr);
    EXPECT_EQ(controller->current_device(), second.get());
    ASSERT_NE(controller->current_workflow(), nullptr);
    EXPECT_EQ(controller->current_workflow(), app.job_manager->job(*second)->workflow());
}

// The heat map of a plate readout, in raw values; a replaced one goes once QML had its turn.
TEST_F(ReadoutControllerTest, APlateReadoutPublishesItsHeatMapAndReleasesItLater)
{
    listed(Model::Miravex);
    controller->set_default_device_protocol();
    ASSERT_TRUE(controller->current_protocol_errors_list().isEmpty())
        << controller->current_protocol_errors_list().join(u'|').toStdString();
    controller->start_workflow();
    // The heat map is there as soon as the start returns, with a row for each of the 96 wells and
    // before a value is measured.
    QPointer<data::assay::view::PlateResultModel> const heat_map(controller->plate_result_model());
    ASSERT_FALSE(heat_map.isNull());
    EXPECT_TRUE(heat_map->raw());
    EXPECT_EQ(heat_map->rowCount(), 96);

    controller->abort_current_workflow();
    // The controller lets go of the heat map at once, but the object itself is left to a deferred
    // deletion. It therefore still exists on the next line and goes when the posted deletions are
    // run.
    EXPECT_EQ(controller->plate_result_model(), nullptr);
    EXPECT_FALSE(heat_map.isNull()) << "QML may still read it in this turn";
    let_posted_events_and_deletions_run();
    EXPECT_TRUE(heat_map.isNull());
}

TEST_F(ReadoutControllerTest, AKineticReadoutPublishesItsPlot)
{
    listed(Model::Pelquin);
    auto const run = pelquin_protocol(405);
    // The measurement method decides that there is a plot: the readout with the default protocol,
    // in the test of starting and aborting, has none.
    run->set_measurement_method(protocol::MeasurementMethod::Kinetic);
    controller->set_current_protocol(run.get());
    ASSERT_TRUE(controller->current_protocol_errors_list().isEmpty());
    QSignalSpy const plot_changed(controller.get(), &ReadoutController::current_kinetic_plot_changed);
    controller->start_workflow();
    QPointer<osr::foundation::plot::Plot> const plot(controller->current_kinetic_plot());
    ASSERT_FALSE(plot.isNull());
    EXPECT_EQ(plot_changed.count(), 1);
    controller->abort_current_workflow();
    EXPECT_EQ(controller->current_kinetic_plot(), nullptr);
    // One signal for the plot's arrival and one for its removal. As with the heat map, the object
    // outlives the abort until the deferred deletions run.
    EXPECT_EQ(plot_changed.count(), 2);
    let_posted_events_and_deletions_run();
    EXPECT_TRUE(plot.isNull());
}

TEST_F(ReadoutControllerTest, TheDeviceManagerRequestNamesTheReader)
{
    // The reader is neither listed nor current, so the request must carry the reader it was given
    // and not the controller's own.
    auto const reader = FakeDevice::make(QStringLiteral("com.ostrel.pelquin.usb"));
    QSignalSpy const requested(controller.get(), &ReadoutController::device_manager_requested);
    controller->request_device_manager(reader.get());
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).value<Device*>(), reader.get());
}

// The page's bindings: the published instance and what it hands out, typed as QML knows them.
TEST_F(ReadoutControllerTest, QmlReadsThePublishedInstance)
{
    listed(Model::Miravex);
    controller->set_default_device_protocol();
    // The readout is started before the QML is loaded, so that the workflow and the heat map exist
    // when the bindings are first evaluated; reading assay of a null workflow would be an error in
    // QML.
    controller->start_workflow();
    // The instance is registered before the engine loads the import, so that the QML name resolves
    // to this controller, as the comparison of pointers below requires.
    controller->register_qml_instance();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property var controller: ReadoutController
            property var workflow: ReadoutController.current_workflow
            property var assay: ReadoutController.current_workflow.assay
            property var heat_map: ReadoutController.plate_result_model
            property var errors: ReadoutController.currentProtocolErrorsList
            property int readers: ReadoutController.devices.rowCount()
            property bool loading: ReadoutController.loading
        })",
                      QUrl());
    // The object is declared after the engine and the component and is therefore destroyed before
    // them. A null result means the QML did not load, and the component's error text then says
    // why.
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("controller").value<QObject*>(), controller.get());
    EXPECT_EQ(object->property("workflow").value<QObject*>(), controller->current_workflow());
    EXPECT_NE(object->property("assay").value<QObject*>(), nullptr);
    EXPECT_EQ(object->property("heat_map").value<QObject*>(), controller->plate_result_model());
    EXPECT_EQ(object->property("readers").toInt(), 1);
    EXPECT_FALSE(object->property("loading").toBool());
    // The controller is held by shared pointers, so the JavaScript garbage collector must not own
    // it; with the other ownership the engine could delete it while C++ still uses it.
    EXPECT_EQ(QJSEngine::objectOwnership(controller.get()), QJSEngine::CppOwnership);
}

} // namespace
