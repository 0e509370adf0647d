// The protocol controller over the application's real document side (data managers over a
// database of the test's own) and simulated readers.

#include "../../device/fake_device.h"
#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/base_assay.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/settings/application_settings.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/miravex/miravex_defaults.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_list_model.h"
#include "data/protocol/editing/protocol_type_container_model.h"
#include "data/protocol/undecided/undecided_protocol_manager.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "frame/data_managers.h"
#include "device/compatible_device_model.h"
#include "english_texts.h"
#include "log_capture.h"
#include "removed_behind.h"
#include "controllers/protocol/protocol_components.h"
#include "controllers/protocol/protocol_controller.h"
#include "controllers/protocol/protocol_filters.h"
#include "readout/base_workflow.h"
#include "readout/jobs/job.h"
#include "readout/jobs/job_manager.h"
#include "frame/readout_jobs_of.h"
#include "simulated_readers.h"
#include "frame/startup_file.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/data/database/database.h"
#include "foundation/logging/manager.h"
#include "foundation/util/data_location.h"
#include "foundation/logging/sinks.h"
#include "controllers/home_controller.h"
#include "update/software_update_handler.h"
#include "wait_for.h"

#include <boost/uuid/uuid_io.hpp>
#include <spdlog/details/os.h>
#include <spdlog/sinks/base_sink.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using controllers::AppNotification;
using controllers::HomeController;
using controllers::protocol::ProtocolController;
using controllers::protocol::ReadoutJobs;
using frame::load_from_argument;
using frame::readout_jobs_of;
using frame::register_data_managers;

namespace {

namespace protocol = data::protocol;
using osr::devices::Device;
using osr::devices::simulation::Model;
using protocol::miravex::MiravexProtocol;
using protocol::miravex::MiravexProtocolManager;
using protocol::pelquin::PelquinProtocol;
using protocol::pelquin::PelquinProtocolManager;
using protocol::undecided::UndecidedProtocol;
using protocol::undecided::UndecidedProtocolManager;
using Type = ProtocolController::Type;

// The switch of the current protocol, carried out in a later turn, runs.
void let_posted_events_run()
{
    // Delivers what is queued for this thread without entering an event loop. Deferred deletions
    // stay queued, which ThePublishedModelsFollowTheCurrentProtocol relies on when it looks at a
    // replaced model before and after asking for them.
    QCoreApplication::sendPostedEvents();
}

// The thread that logged a line, as spdlog names threads.
class LoggingThread final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Takes the complete text of the line to wait for; a message that merely contains it does not
    // count.
    explicit LoggingThread(std::string line) : line_(std::move(line)) {}
    [[nodiscard]] std::optional<std::size_t> thread()
    {
        // base_sink holds this mutex while it calls sink_it_, so taking it here lets the test's
        // thread read a value that another thread may be writing.
        std::lock_guard const lock(mutex_);
        return thread_;
    }

protected:
    // Runs on the logging thread with the sink's mutex already held, so it must not lock again. If
    // the line is logged several times, the last thread wins.
    void sink_it_(spdlog::details::log_msg const& message) override
    {
        if (std::string_view(message.payload.data(), message.payload.size()) == line_)
            thread_ = message.thread_id;
    }
    void flush_() override {}

private:
    std::string const line_;
    // Empty until the awaited line has been logged, which tells "never logged" apart from a thread
    // number.
    std::optional<std::size_t> thread_;
};

bool holds_component(protocol::plate::PlateProtocol::Components const& components, std::string const& name)
{
    return std::ranges::any_of(components, [&name](auto const& component) { return component->name == name; });
}

// Builds the document side, the simulated readers and a controller over them. The members depend
// on one another and are initialised in the order they are declared: settings cleared, folder,
// database, registries, registration, persistence, readers, settings, controller. Moving one can
// hand a later member something that is not ready yet; destruction runs the other way, so the
// controller goes before what it was given.
class ProtocolControllerTest : public testing::Test {
protected:
    // The registries load in the background, so the body waits until the protocols are there
    // before a test touches a list. EXPECT is used because googletest's ASSERT macros return,
    // which a constructor does not allow.
    ProtocolControllerTest()
    {
        protocol::ProtocolListModel::set_error_check(&protocol::errors::has_protocol_errors);
        EXPECT_TRUE(kivo::test::wait_for([this] { return !protocols->loading(); }, 10000));
    }
    ~ProtocolControllerTest() override
    {
        // The check is set on the class, not on one model, so it would outlive the fixture and act
        // in the next test if it were not taken back.
        protocol::ProtocolListModel::set_error_check(nullptr);
        QSettings().clear();
    }

    // Without an argument the controller gets no way to start readouts. Tests that need one assign
    // the result to the controller member, which replaces the default one. The settings are passed
    // as a bare pointer, so the fixture has to keep them alive.
    std::shared_ptr<ProtocolController> make_controller(ReadoutJobs jobs = {})
    {
        return std::make_shared<ProtocolController>(readers.manager, protocols, assays, std::move(jobs), files,
                                                    settings.get());
    }

    template<class Manager>
    auto& list()
    {
        // Returns the manager's own list by reference, so what a test adds here is what the
        // controller sees.
        return protocols->manager<Manager>()->list_model();
    }

    // A stored protocol of the manager's type, named, not new.
    template<class Manager>
    auto stored(std::string const& name)
    {
        // Row 0 is the top of the list, so of several protocols stored this way the one made last
        // comes first. That is why tests look for a new entry at rows().front().
        auto const created = list<Manager>().emplace(0);
        created->set_name(name);
        // A freshly added protocol counts as new until told otherwise or run; clearing the flag
        // makes it look like one kept from an earlier session.
        created->q_set_new(false);
        return created;
    }

    // Makes the protocol current and lets the switch run.
    void make_current(std::shared_ptr<protocol::BaseProtocol> const& made)
    {
        // The call only records the request, and the switch happens when the posted event runs.
        // Without the second step current_protocol() would still give the previous one. A null
        // pointer is a valid request and leaves no current protocol.
        controller->set_current_protocol(made);
        let_posted_events_run();
    }

    [[nodiscard]] QString file(QString const& name) const { return QDir(folder.path()).filePath(name); }

    // The protocols as the next start lists them: a new document side over the same database.
    [[nodiscard]] std::shared_ptr<osr::foundation::data::DataManagerRegistry> restarted() const
    {
        // Same name, modifier and folder as the fixture's database, so both work on the same
        // stored data while the first is still open.
        auto const reopened = std::make_shared<osr::foundation::data::Database>(
            "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"},
            std::filesystem::path(folder.path().toStdString()));
        auto const restarted_protocols = std::make_shared<osr::foundation::data::DataManagerRegistry>();
        // Registration needs a registry for the results too, but nobody reads it, so it lives only
        // as long as this function.
        osr::foundation::data::DataManagerRegistry restarted_assays;
        register_data_managers(*restarted_protocols, restarted_assays, reopened);
        // The returned registry must have finished loading, or a missing row could mean "not read
        // yet" instead of "deleted".
        EXPECT_TRUE(kivo::test::wait_for([&] { return !restarted_protocols->loading(); }, 10000));
        return restarted_protocols;
    }

    // The comma expression turns a function call into a member initialiser: the settings are
    // emptied here, before the ApplicationSettings member further down is constructed, and the
    // bool just carries the call.
    bool settings_cleared = (kivo::test::start_with_empty_settings(), true);
    // Declared ahead of the database, so the folder is removed after the fixture has let go of the
    // database in it.
    QTemporaryDir folder;
    std::shared_ptr<osr::foundation::data::Database> database = std::make_shared<osr::foundation::data::Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"}, std::filesystem::path(folder.path().toStdString()));
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    // Runs the registration between the creation of the registries and the members below that take
    // them; those would otherwise be built over registries without managers.
    bool registered = (register_data_managers(*protocols, *assays, database), true);
    std::shared_ptr<data::persistence::ProtocolPersistenceManager> files =
        data::persistence::create_protocol_persistence_manager(protocols);
    kivo::test::SimulatedReaders readers;
    std::shared_ptr<data::settings::ApplicationSettings> settings = std::make_shared<data::settings::ApplicationSettings>();
    // Last on purpose: make_controller reads the readers, both registries, the persistence and the
    // settings, which must all exist by now.
    std::shared_ptr<ProtocolController> controller = make_controller();
};

// The type numbers in the settings and the type that create_protocol is expected to pick from
// them.
struct CreateCase {
    QList<int> known_types;
    Type created;
};

class CreatedProtocol : public ProtocolControllerTest, public testing::WithParamInterface<CreateCase> {};

// A new protocol is of the one device model the user registered; with none or several the user
// chooses it later.
TEST_P(CreatedProtocol, HasTheOneRegisteredModel)
{
    // The numbers go in one by one, so an empty list leaves the settings as the fixture cleared
    // them, with no registered model.
    for (auto const type : GetParam().known_types)
        settings->add_protocol_type(type);
    controller->create_protocol();
    let_posted_events_run();

    auto const* created = controller->current_protocol();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->type(), GetParam().created);
    EXPECT_TRUE(created->q_is_new());
    // Counted over the lists of all protocol types, so a leftover undecided protocol beside the
    // typed one would show up as a second row.
    EXPECT_EQ(protocols->model()->rowCount(), 1);
}

// Type 0 alone gives Pelquin and type 4 alone gives Miravex, while both together or none give
// Undecided. Type 2 alone also ends as Undecided: a single registered number is not enough, the
// type has to be one that a protocol can be made of.
INSTANTIATE_TEST_SUITE_P(Table, CreatedProtocol,
                         testing::Values(CreateCase{{}, Type::Undecided}, CreateCase{{0, 4}, Type::Undecided},
                                         CreateCase{{0}, Type::Pelquin}, CreateCase{{4}, Type::Miravex},
                                         CreateCase{{2}, Type::Undecided}));

TEST_F(ProtocolControllerTest, ANewPlateProtocolStartsWithASampleGroupAndABlank)
{
    settings->add_protocol_type(4);
    controller->create_protocol();
    let_posted_events_run();

    auto const created = std::dynamic_pointer_cast<MiravexProtocol>(controller->current_protocol_ptr());
    // The cast fails if an undecided protocol was made, and the assertion then stops before the
    // components are read through a null pointer.
    ASSERT_TRUE(created);
    EXPECT_EQ(list<MiravexProtocolManager>().rows().front(), created);
    // The sizes are asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(created->unknown_components().size(), 1U);
    ASSERT_EQ(created->control_components().size(), 1U);
    auto const& sample = *created->unknown_components().front();
    auto const& blank = *created->control_components().front();
    EXPECT_EQ(sample.name, "Sample");
    EXPECT_EQ(sample.label, "SP");
    EXPECT_EQ(sample.table.column_names, (std::vector<std::string>{"id", "dilution"}));
    EXPECT_EQ(blank.name, "Blank");
    EXPECT_EQ(blank.label, "BK");
    EXPECT_EQ(blank.table.rows.size(), 1U);
    EXPECT_TRUE(created->use_blank_correction());
    EXPECT_TRUE(created->known_components().empty());
}

// Every Miravex protocol the user makes starts with the filter set the editor offers, the
// second of a session as the first and one typed from an undecided protocol too, and runs on the
// simulated reader.
TEST_F(ProtocolControllerTest, EveryNewMiravexProtocolHasItsFilterSetAndRuns)
{
    // The job manager stores its results through the fixture's results registry and evaluates them
    // with the application's own graph factory, so the run goes the whole way to a finished
    // result.
    auto const jobs = std::make_shared<readout::JobManager>(
        assays, nullptr, std::make_shared<data::assay::evaluation::AssayEvaluationCoordinator>(&data::assay::evaluation::factory::make_evaluation_graph));
    // The fixture's controller was made without readout jobs and could not start a run, so it is
    // replaced before anything is created through it.
    controller = make_controller(readout_jobs_of(jobs));
    auto const reader = readers.bench->add(Model::Miravex);
    controller->create_protocol();
    let_posted_events_run();
    // No model is registered yet, so the first protocol is undecided. It blocks every run until a
    // measurement type is chosen.
    ASSERT_NE(std::dynamic_pointer_cast<UndecidedProtocol>(controller->current_protocol_ptr()), nullptr);
    EXPECT_EQ(controller->current_compatible_devices()->blocker_tr_id(), QStringLiteral("run-blocked-no-measurement-type"));
    controller->set_current_protocol_type(Type::Miravex);
    let_posted_events_run();
    // The first of three: this one came by typing an undecided protocol. The two from the loop
    // below are created as Miravex at once, because type 4 is registered by then.
    std::vector<std::shared_ptr<MiravexProtocol>> made{
        std::dynamic_pointer_cast<MiravexProtocol>(controller->current_protocol_ptr())};
    settings->add_protocol_type(4);
    for (int i = 0; i < 2; ++i) {
        controller->create_protocol();
        let_posted_events_run();
        made.push_back(std::dynamic_pointer_cast<MiravexProtocol>(controller->current_protocol_ptr()));
    }
    for (auto const& protocol : made) {
        ASSERT_NE(protocol, nullptr);
        EXPECT_EQ(protocol->filter_sets(), std::vector{protocol::miravex::default_filter_set()});
    }

    // The reader measures only the wells that hold a label: the new protocol runs once one does.
    auto* devices = controller->current_compatible_devices();
    EXPECT_EQ(devices->blocker_tr_id(), QStringLiteral("protocol-error-no-plate-assignment"));
    auto const& current = made.back();
    ASSERT_FALSE(current->control_components().empty());
    // Gives the first position of the plate to the blank, named by its id as text. One assigned
    // well is enough to lift the blocker about the missing plate assignment.
    current->plate_layout_model()->set_assignment(
        0, QString::fromStdString(boost::uuids::to_string(current->control_components().front()->id)), 0);
    // Polled, because the reader and its compatibility are not taken for granted right after the
    // change; row 0 is the only reader on the bench.
    ASSERT_TRUE(kivo::test::wait_for([devices] { return devices->first_compatible_row_index() == 0; }, 10000));
    EXPECT_TRUE(devices->blocker_tr_id().isEmpty());
    QSignalSpy const job_started(controller.get(), &ProtocolController::job_started);
    controller->run_current_protocol(reader.get());
    ASSERT_EQ(job_started.count(), 1);
    // The signal carries a plain QObject pointer, so the job has to be cast back, and a null here
    // means that something else was sent.
    auto const* job = qobject_cast<readout::Job*>(job_started.at(0).at(0).value<QObject*>());
    ASSERT_NE(job, nullptr);
    // A guarded pointer turns null if the job deletes its workflow, and the wait below checks for
    // that before each call.
    QPointer<readout::BaseWorkflow> const workflow = job->workflow();
    // Shared ownership keeps the result alive even if the job is gone by the time its state is
    // read at the end.
    auto const assay = job->assay()->shared_ptr();
    // The reader waits for the plate, not on a filter set it lacks.
    ASSERT_TRUE(kivo::test::wait_for([&workflow] { return workflow && workflow->needs_confirmation(); }, 10000));
    EXPECT_FALSE(workflow->error());
    // The plate goes in before the prompt is confirmed, since the confirmation lets the readout go
    // on and it then expects to find the plate.
    reader->insert();
    workflow->confirm();
    EXPECT_TRUE(kivo::test::wait_for(
        [&assay] { return assay->workflow_state() == data::assay::BaseAssay::WorkflowState::Finished; }, 10000));
}

// The defaults come as a pair and hang on the samples: the first call adds a sample group and a
// blank, and after the blank is removed a second call adds nothing, since a sample is still there.
// A user who deletes the blank therefore does not get it back.
TEST_F(ProtocolControllerTest, DefaultComponentsAreLeftOutWhenThereAreSamplesAlready)
{
    auto const plate = stored<MiravexProtocolManager>("Plate");
    controllers::protocol::detail::ensure_default_plate_components(plate);
    plate->remove_control_component(0);
    controllers::protocol::detail::ensure_default_plate_components(plate);
    EXPECT_EQ(plate->unknown_components().size(), 1U);
    EXPECT_TRUE(plate->control_components().empty());
    // A null protocol is allowed and does nothing; reaching the end of the test is the check.
    controllers::protocol::detail::ensure_default_plate_components(nullptr);
}

TEST_F(ProtocolControllerTest, DuplicatesAreNamedAfterTheirOriginal)
{
    // The prefix is put before the current name each time, so a copy of "Copy of A" is called
    // "Copy of Copy of A"; nothing is counted or shortened.
    auto const original = stored<PelquinProtocolManager>("A");
    make_current(original);

    ASSERT_TRUE(controller->duplicate_current_protocol(false));
    let_posted_events_run();
    auto const copy = controller->current_protocol_ptr();
    EXPECT_EQ(copy->name(), "Copy of A");
    EXPECT_NE(copy->id(), original->id());
    EXPECT_EQ(list<PelquinProtocolManager>().rows().front(), copy);

    // The first copy has become the current protocol, so this call duplicates the copy and not the
    // original. The three rows at the end are the original and its two copies.
    ASSERT_TRUE(controller->duplicate_current_protocol(false));
    let_posted_events_run();
    EXPECT_EQ(controller->current_protocol()->name(), "Copy of Copy of A");
    EXPECT_EQ(list<PelquinProtocolManager>().rows().size(), 3);
}

// One way of duplicating a locked protocol and its outcome.
struct UnlockCase {
    bool unlock;
    char const* password;
    // The expected return value, which also decides whether a second row appears in the list.
    bool copied;
    // Looked at only when a copy is made, so its value says nothing in the row with the wrong
    // password.
    bool copy_locked;
};

class LockedDuplicate : public ProtocolControllerTest, public testing::WithParamInterface<UnlockCase> {};

// Only the password opens a locked protocol's copy; without it the copy stays locked.
TEST_P(LockedDuplicate, IsUnlockedOnlyWithThePassword)
{
    auto const original = stored<MiravexProtocolManager>("Locked");
    ASSERT_TRUE(original->lock("secret"));
    make_current(original);

    EXPECT_EQ(controller->duplicate_current_protocol(GetParam().unlock, QString::fromLatin1(GetParam().password)),
              GetParam().copied);
    let_posted_events_run();

    // Whatever happens to the copy, the original keeps its lock, even when the right password was
    // given.
    EXPECT_TRUE(original->locked());
    EXPECT_EQ(list<MiravexProtocolManager>().rows().size(), GetParam().copied ? 2 : 1);
    if (GetParam().copied) {
        EXPECT_NE(controller->current_protocol(), original.get());
        EXPECT_EQ(controller->current_protocol()->locked(), GetParam().copy_locked);
    }
}

// Asking to unlock with an empty password still gives a copy, but a locked one; a wrong password
// gives no copy at all and leaves one row. The right password opens the copy only if unlocking was
// asked for: with unlock false, "secret" has no effect.
INSTANTIATE_TEST_SUITE_P(Table, LockedDuplicate,
                         testing::Values(UnlockCase{false, "", true, true}, UnlockCase{true, "", true, true},
                                         UnlockCase{true, "wrong", false, true}, UnlockCase{true, "secret", true, false},
                                         UnlockCase{false, "secret", true, true}));

// The published models let go of the protocol before its document is removed.
TEST_F(ProtocolControllerTest, DeletingLeavesNoCurrentProtocolBeforeTheDocumentGoes)
{
    auto const doomed = stored<PelquinProtocolManager>("Doomed");
    stored<PelquinProtocolManager>("Kept");
    make_current(doomed);
    // Both connections write into one vector, so the order of the two events can be compared and
    // not just that they happened.
    std::vector<std::string> order;
    QObject::connect(controller.get(), &ProtocolController::current_protocol_changed, controller.get(),
                     [&order] { order.emplace_back("current changed"); });
    // rowsAboutToBeRemoved comes before the row is taken out, so it marks the earliest moment at
    // which the list starts to let go of the document.
    QObject::connect(&list<PelquinProtocolManager>(), &QAbstractItemModel::rowsAboutToBeRemoved, controller.get(),
                     [&order] { order.emplace_back("row removed"); });

    controller->delete_current_protocol();

    EXPECT_EQ(order, (std::vector<std::string>{"current changed", "row removed"}));
    // No posted events are run in between: unlike set_current_protocol, a delete clears the
    // current protocol within the call. Deferring it would leave the views on a document that is
    // already gone.
    EXPECT_EQ(controller->current_protocol(), nullptr);
    ASSERT_EQ(list<PelquinProtocolManager>().rows().size(), 1);
    EXPECT_EQ(list<PelquinProtocolManager>().rows().front()->name(), "Kept");
    EXPECT_FALSE(controller->protocol_ui_updating());
}

// A Miravex protocol stored in its own collection with the type number of another reader, as a
// tool wrote it: Delete takes it out of the list it was loaded from and out of the database, for
// good. It stayed listed and stored, without a word, and was back at the next start.
TEST_F(ProtocolControllerTest, AProtocolStoredWithAnotherTypeNumberIsDeleted)
{
    auto record = MiravexProtocol().data();
    // The record now claims to be of type Pelquin while it lies in the Miravex list. A delete that
    // picks the manager by type() would search the Pelquin list, find nothing and leave the
    // protocol in place.
    record.common.type = static_cast<std::int32_t>(Type::Pelquin);
    auto const planted = list<MiravexProtocolManager>().emplace(0, std::move(record));
    planted->set_name("Written by a tool");
    planted->q_set_new(false);
    auto const kept = stored<PelquinProtocolManager>("Kept");
    auto const id = planted->id();
    ASSERT_EQ(planted->type(), Type::Pelquin);
    // Proves that the protocol is in the database to begin with; otherwise the check after the
    // delete would pass without anything having been removed.
    ASSERT_TRUE(protocols->manager<MiravexProtocolManager>()->stored(id));
    make_current(planted);
    QSignalSpy const not_deleted(controller.get(), &ProtocolController::protocol_not_deleted);

    controller->delete_current_protocol();

    EXPECT_EQ(controller->current_protocol(), nullptr);
    // row_of gives -1 for an id that the list does not hold.
    EXPECT_EQ(list<MiravexProtocolManager>().row_of(id), -1);
    EXPECT_FALSE(protocols->manager<MiravexProtocolManager>()->stored(id));
    EXPECT_EQ(not_deleted.count(), 0);
    ASSERT_EQ(list<PelquinProtocolManager>().rows().size(), 1);
    EXPECT_EQ(list<PelquinProtocolManager>().rows().front()->name(), "Kept");
    ASSERT_TRUE(protocols->manager<PelquinProtocolManager>()->stored(kept->id()));
    // A fresh registry over the same database shows what is really stored, so a protocol that was
    // merely hidden from the running list would reappear here.
    auto const next_start = restarted();
    EXPECT_EQ(next_start->manager<MiravexProtocolManager>()->list_model().row_of(id), -1);
    EXPECT_EQ(next_start->model()->rowCount(), 1) << "the Pelquin protocol alone";
}

// A protocol that no list holds (its row went, or it was never listed) is not deleted: the details
// close, and the user is told, not left to take it for deleted.
TEST_F(ProtocolControllerTest, ADeleteThatFindsNothingIsTold)
{
    kivo::test::LogCapture log;
    stored<MiravexProtocolManager>("Kept");
    // Made directly and not through a list, so it can become current although no manager knows it.
    auto const unlisted = std::make_shared<MiravexProtocol>();
    unlisted->set_name("Nowhere");
    make_current(unlisted);
    QSignalSpy const not_deleted(controller.get(), &ProtocolController::protocol_not_deleted);

    controller->delete_current_protocol();

    EXPECT_EQ(controller->current_protocol(), nullptr);
    // The signal brings the protocol's name, which is still available then although the protocol
    // is no longer current by the end of the call.
    ASSERT_EQ(not_deleted.count(), 1);
    EXPECT_EQ(not_deleted.front().front().toString(), QStringLiteral("Nowhere"));
    EXPECT_TRUE(log.contains(fmt::format("The protocol {} was not deleted: its list does not hold it.", *unlisted)));
    ASSERT_EQ(list<MiravexProtocolManager>().rows().size(), 1);
    EXPECT_EQ(list<MiravexProtocolManager>().rows().front()->name(), "Kept");
}

// A protocol another program removed from the database while the list still shows it (a shell on
// the file tells no Kivo): Delete takes its row out, and is told as not deleted. It went without a
// word, as if deleted.
TEST_F(ProtocolControllerTest, ADeleteOfAProtocolAnotherProgramRemovedIsTold)
{
    auto const kept = stored<MiravexProtocolManager>("Kept");
    auto const gone = stored<MiravexProtocolManager>("Removed by another program");
    ASSERT_TRUE(protocols->manager<MiravexProtocolManager>()->stored(gone->id()));
    // Takes the record out of the database file directly, past the managers, so the list goes on
    // showing a row whose document is gone. The preceding assertion makes sure that there was
    // something to remove.
    ASSERT_TRUE(kivo::test::remove_behind(
        kivo::test::application_database_file(folder.path().toStdString()), "protocol", "mvx", boost::uuids::to_string(gone->id())));
    make_current(gone);
    // Capturing starts after the preparation, so the messages checked below stem from the delete.
    kivo::test::LogCapture log;
    QSignalSpy const not_deleted(controller.get(), &ProtocolController::protocol_not_deleted);

    controller->delete_current_protocol();

    EXPECT_EQ(controller->current_protocol(), nullptr);
    ASSERT_EQ(not_deleted.count(), 1);
    EXPECT_EQ(not_deleted.front().front().toString(), QStringLiteral("Removed by another program"));
    EXPECT_TRUE(log.contains(fmt::format(
        "The protocol {} was not deleted: the database no longer held it; another program removed it.", *gone)));
    // The row disappears although the delete is reported as not done: the two outcomes are
    // separate, since keeping the row would show a protocol that can no longer be loaded.
    EXPECT_EQ(list<MiravexProtocolManager>().row_of(gone->id()), -1) << "the list shows what is stored";
    ASSERT_EQ(list<MiravexProtocolManager>().rows().size(), 1);
    EXPECT_EQ(list<MiravexProtocolManager>().rows().front()->name(), "Kept");
    EXPECT_TRUE(protocols->manager<MiravexProtocolManager>()->stored(kept->id()));
}

// What the user entered into an undecided protocol goes with it into the typed one: its texts,
// its validation criteria and its lock.
TEST_F(ProtocolControllerTest, TypingAnUndecidedProtocolKeepsWhatTheUserEntered)
{
    auto const undecided = stored<UndecidedProtocolManager>("Mine");
    undecided->set_description("Described");
    // Adds one criterion at the front, so the typed protocol must count exactly one: zero would
    // mean it was lost, two that defaults were added on top.
    undecided->add_validation_criteria(0, undecided->default_validation_criterion());
    ASSERT_TRUE(undecided->lock("secret"));
    make_current(undecided);

    // Type 4 is Miravex, one of the types an undecided protocol can be turned into. The result is
    // a different object with an id of its own, not the old one changed in place.
    controller->set_current_protocol_type(4);
    let_posted_events_run();

    auto const typed = std::dynamic_pointer_cast<MiravexProtocol>(controller->current_protocol_ptr());
    ASSERT_TRUE(typed);
    EXPECT_NE(typed->id(), undecided->id());
    EXPECT_EQ(typed->name(), "Mine");
    EXPECT_EQ(typed->description(), "Described");
    EXPECT_EQ(typed->validation_criteria_count(), 1U);
    EXPECT_TRUE(typed->locked());
    // A lock flag alone would not prove much; the refused password shows that the lock itself has
    // come across and still asks for the right one.
    EXPECT_FALSE(typed->unlock("wrong"));
    // The default sample group is present although the protocol is locked: typing fills in the
    // components as part of creating the protocol, and the lock does not hold that back.
    EXPECT_TRUE(holds_component(typed->unknown_components(), "Sample"));
    // The undecided protocol is replaced, not kept beside its successor, so its list must be
    // empty.
    EXPECT_TRUE(list<UndecidedProtocolManager>().rows().empty());
    EXPECT_EQ(list<MiravexProtocolManager>().rows().front(), typed);
    EXPECT_TRUE(protocols->manager<MiravexProtocolManager>()->stored(typed->id()));
    auto const& entries = *typed->common_data().meta_entries;
    // The description is also kept among the stored meta entries, where it comes last; checking it
    // there covers the data that is written and not just the accessor.
    EXPECT_EQ(entries.back().value, "Described");
}

// A type number that an undecided protocol cannot be turned into, and the message that explains
// it.
struct RefusedTypeCase {
    int type;
    char const* logged;
};

class RefusedType : public ProtocolControllerTest, public testing::WithParamInterface<RefusedTypeCase> {};

// The refusal must come before anything is altered: the same object stays current and keeps its
// row, so the user loses nothing by a choice that cannot be carried out.
TEST_P(RefusedType, ChangesNothing)
{
    kivo::test::LogCapture log;
    auto const undecided = stored<UndecidedProtocolManager>("Undecided");
    make_current(undecided);
    controller->set_current_protocol_type(GetParam().type);
    let_posted_events_run();
    EXPECT_EQ(controller->current_protocol(), undecided.get());
    EXPECT_EQ(list<UndecidedProtocolManager>().rows().size(), 1);
    EXPECT_TRUE(log.contains(GetParam().logged));
}

// The refusals have two causes. Types 2 and 5 have no migration from Undecided, 5 being the
// undecided type itself; type 1 fails earlier or differently, because no manager is registered for
// it.
INSTANTIATE_TEST_SUITE_P(Table, RefusedType,
                         testing::Values(RefusedTypeCase{2, "No migration from Undecided to type 2"},
                                         RefusedTypeCase{5, "No migration from Undecided to type 5"},
                                         RefusedTypeCase{1, "No manager available for protocol of type 1"}));

TEST_F(ProtocolControllerTest, OnlyAnUndecidedProtocolIsTyped)
{
    kivo::test::LogCapture log;
    auto const typed = stored<PelquinProtocolManager>("Typed");
    make_current(typed);
    // Type 4 would be a valid target, so the refusal comes from the current protocol, which
    // already has a type. Carrying on would replace a finished Pelquin protocol by an empty one of
    // another kind.
    controller->set_current_protocol_type(4);
    let_posted_events_run();
    EXPECT_EQ(controller->current_protocol(), typed.get());
    EXPECT_TRUE(log.contains("Current protocol is not an UndecidedProtocol, skipping migration to type 4"));
}

// Zorvane has no data manager: the actions that need one refuse and say why.
TEST_F(ProtocolControllerTest, ATypeWithoutDataManagerIsRefusedClearly)
{
    kivo::test::LogCapture log;
    // Belongs to no list, as there is no manager for type 1 that could hold it. It can still be
    // made current, so the controller has to cope with it.
    auto const orphan = std::make_shared<protocol::zorvane::ZorvaneProtocol>();
    make_current(orphan);

    EXPECT_FALSE(controller->duplicate_current_protocol(false));
    EXPECT_TRUE(log.contains("Failed to duplicate protocol: no data manager is registered for protocols of type 1"));
    QSignalSpy const not_deleted(controller.get(), &ProtocolController::protocol_not_deleted);
    controller->delete_current_protocol();
    // Checks the level together with the text, so the message has to be logged as an error. The
    // text is compared whole and must match the controller's wording letter for letter.
    EXPECT_TRUE(std::ranges::any_of(log.lines(), [](kivo::test::LogCapture::Line const& line) {
        return line.level == spdlog::level::err && line.text == "Now manager found to delete protocol from.";
    }));
    EXPECT_TRUE(log.contains(fmt::format(
        "The protocol {} was not deleted: no data manager is registered for protocols of type 1", *orphan)));
    EXPECT_EQ(not_deleted.count(), 1);
    // As with an unlisted protocol, a failed delete still closes the details; the signal is what
    // tells the user that nothing was deleted.
    EXPECT_EQ(controller->current_protocol(), nullptr);
}

TEST_F(ProtocolControllerTest, WithoutAnyDataManagerNoProtocolIsCreated)
{
    kivo::test::LogCapture log;
    // An empty registry, no readout jobs and null settings: the controller must be usable with
    // each of these missing. Without settings there is no registered model, so it tries type 5,
    // Undecided.
    auto const bare = std::make_shared<ProtocolController>(
        readers.manager, std::make_shared<osr::foundation::data::DataManagerRegistry>(), assays, ReadoutJobs{}, files,
        nullptr);
    bare->create_protocol();
    let_posted_events_run();
    EXPECT_EQ(bare->current_protocol(), nullptr);
    // Two messages for the same type are right here: the first attempt already asks for Undecided,
    // and the fallback asks for Undecided again and finds no manager either.
    EXPECT_TRUE(log.contains("Failed to create protocol of type 5, falling back to Undecided: no data manager is "
                             "registered for protocols of type 5"));
    EXPECT_TRUE(log.contains("No manager found to create a new protocol for: no data manager is registered for "
                             "protocols of type 5"));
}

TEST_F(ProtocolControllerTest, AnExportedProtocolImportsAsANewCurrentProtocol)
{
    auto const exported = stored<PelquinProtocolManager>("Shared");
    // Nothing is current yet, so the export returns false, and it must do so before it opens the
    // file or an empty one would be left behind.
    EXPECT_FALSE(controller->export_current_protocol(QUrl::fromLocalFile(file(QStringLiteral("none.kvp")))));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("none.kvp"))));
    make_current(exported);
    ASSERT_TRUE(controller->export_current_protocol(QUrl::fromLocalFile(file(QStringLiteral("shared.kvp")))));
    // Not const, because QSignalSpy::wait changes the spy. It is made before the import so that
    // the signal cannot slip by.
    QSignalSpy imported(controller.get(), &ProtocolController::protocol_imported);

    controller->import_protocol(QUrl::fromLocalFile(file(QStringLiteral("shared.kvp"))));
    EXPECT_EQ(imported.count(), 0) << "the file is read after the call, off the GUI thread";
    EXPECT_EQ(controller->current_protocol(), exported.get());
    ASSERT_TRUE(imported.wait(10000));
    // The import announces itself and then asks for the switch like other callers do, so the new
    // protocol is current only after the posted events have run.
    let_posted_events_run();

    EXPECT_EQ(imported.count(), 1);
    EXPECT_EQ(controller->current_protocol()->name(), "Shared");
    // The name stays but the id is new, so importing a file on the computer that exported it adds
    // a second protocol and does not overwrite the first.
    EXPECT_NE(controller->current_protocol()->id(), exported->id());
    EXPECT_EQ(list<PelquinProtocolManager>().rows().size(), 2);
}

TEST_F(ProtocolControllerTest, AnUnreadableFileImportsNothingAndSaysWhy)
{
    // The reasons compared below are texts for the user, so the language has to be fixed to
    // English.
    kivo::test::EnglishTexts english;
    auto const kept = stored<PelquinProtocolManager>("Kept");
    make_current(kept);
    QFile broken(file(QStringLiteral("broken.kvp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no archive");
    broken.close();
    QSignalSpy const imported(controller.get(), &ProtocolController::protocol_imported);
    QSignalSpy failed(controller.get(), &ProtocolController::protocol_import_failed);
    // Imports one file and checks its failure: the signal must bring the URL and the reason, and
    // last_file_error must repeat that reason for callers that ask afterwards.
    auto const not_imported = [&](QString const& path, QString const& reason) {
        auto const url = QUrl::fromLocalFile(path);
        controller->import_protocol(url);
        // wait() sees only signals sent after it starts, so one that has already come has to be
        // counted first, or the test would sit out the ten seconds and fail.
        ASSERT_TRUE(failed.count() > 0 || failed.wait(10000));
        // Takes the signal out of the spy, so the next call starts again from zero and cannot pass
        // on an old failure.
        auto const signal = failed.takeFirst();
        EXPECT_EQ(signal.at(0).toUrl(), url);
        EXPECT_EQ(signal.at(1).toString(), reason);
        EXPECT_EQ(controller->last_file_error(), reason);
    };

    // The two reasons must stay apart: this file exists but is no archive, while the next one does
    // not exist at all.
    not_imported(broken.fileName(), QStringLiteral("This is not a Kivo file, or the file is damaged."));
    not_imported(file(QStringLiteral("missing.kvp")),
                 QStringLiteral("The file '%1' does not exist.").arg(file(QStringLiteral("missing.kvp"))));
    let_posted_events_run();

    EXPECT_EQ(imported.count(), 0);
    EXPECT_EQ(controller->current_protocol(), kept.get());
}

// Thrown by code that throws what it likes.
struct NotStandard {};

// A way for a file reader to fail, with the text that the log must show for it.
struct RaisingRead {
    // Used as the last part of the test's name by the generator at the end of the table, so it may
    // hold only letters, digits and underscores and must be unique.
    char const* name;
    std::function<data::persistence::ProtocolPersistenceManager::Read(std::filesystem::path const&)> read;
    char const* logged;
    friend void PrintTo(RaisingRead const& raising, std::ostream* os) { *os << raising.name; }
};

class ProtocolFileReadTest : public ProtocolControllerTest, public testing::WithParamInterface<RaisingRead> {};

// A read that raises ends no thread: it is logged, and the import fails without a reason the user
// could act on.
TEST_P(ProtocolFileReadTest, AFileWhoseReadRaisesImportsNothingAndFailsWithoutAReason)
{
    auto const kept = stored<PelquinProtocolManager>("Kept");
    make_current(kept);
    // Exported before the reader is swapped, so the file itself is sound and the failure can come
    // only from the function that raises.
    ASSERT_TRUE(controller->export_current_protocol(QUrl::fromLocalFile(file(QStringLiteral("kept.kvp")))));
    // From here on a Pelquin file is read by the case's function, which throws on the reading
    // thread.
    files->register_import("com.ostrel.pelquin", GetParam().read);
    kivo::test::LogCapture const log;
    QSignalSpy const imported(controller.get(), &ProtocolController::protocol_imported);
    QSignalSpy failed(controller.get(), &ProtocolController::protocol_import_failed);
    auto const url = QUrl::fromLocalFile(file(QStringLiteral("kept.kvp")));

    controller->import_protocol(url);
    ASSERT_TRUE(failed.wait(10000));
    let_posted_events_run();

    EXPECT_EQ(failed.front().at(0).toUrl(), url);
    // The empty reason is deliberate: an exception's text goes to the log with the file's path,
    // while the user gets just the failed import.
    EXPECT_TRUE(failed.front().at(1).toString().isEmpty());
    EXPECT_TRUE(controller->last_file_error().isEmpty());
    EXPECT_TRUE(log.contains("Reading the document file " + file(QStringLiteral("kept.kvp")).toStdString() + " failed: "
                             + GetParam().logged));
    EXPECT_EQ(imported.count(), 0);
    EXPECT_EQ(controller->current_protocol(), kept.get());
}

using Read = data::persistence::ProtocolPersistenceManager::Read;
// A standard exception is logged with its what() text. Something like NotStandard has no text to
// ask for, so a fixed phrase stands in the log, and a handler that caught only std::exception
// would let it end the thread.
INSTANTIATE_TEST_SUITE_P(
    Raising, ProtocolFileReadTest,
    testing::Values(RaisingRead{"standard",
                                [](std::filesystem::path const&) -> Read { throw std::runtime_error("the reader failed"); },
                                "the reader failed"},
                    RaisingRead{"outside_the_standard_family",
                                [](std::filesystem::path const&) -> Read { throw NotStandard{}; },
                                "an exception outside the standard family"}),
    [](auto const& info) { return std::string(info.param.name); });

// The file is read on another thread, and what it gives comes back in a later turn of the GUI
// thread's loop: the window goes on while a large or hostile file is read.
TEST_F(ProtocolControllerTest, AFileIsReadOffTheGuiThread)
{
    QFile broken(file(QStringLiteral("broken.kvp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Four mebibytes of the letter x, 4,194,304 bytes, which is no archive, so the reading ends in
    // the message that the sink below waits for.
    broken.write(QByteArray(4 * 1024 * 1024, 'x'));
    broken.close();
    QSignalSpy failed(controller.get(), &ProtocolController::protocol_import_failed);
    // Waits for a line that is logged while the file is being examined, so its thread is the one
    // that does the reading.
    auto const reader = std::make_shared<LoggingThread>("Peeking at document meta data failed.");
    // The sink has to be in place before the import starts, or the line could be logged before
    // anyone listens.
    osr::foundation::logging::detail::add_sink(reader);

    controller->import_protocol(QUrl::fromLocalFile(broken.fileName()));
    // Still zero right after the call: even a failure is reported in a later turn of the loop, so
    // callers cannot rely on an answer when import_protocol returns.
    EXPECT_EQ(failed.count(), 0);
    ASSERT_TRUE(failed.wait(10000));
    osr::foundation::logging::detail::remove_sink(reader);

    ASSERT_TRUE(reader->thread().has_value());
    // Both sides are spdlog's own thread numbers, so they can be compared. Qt's or the standard
    // library's thread ids would not match them.
    EXPECT_NE(*reader->thread(), spdlog::details::os::thread_id());
}

// A typed name reaches the controller as a bare path in some dialogs: it is written, with the
// extension added; what names no local file is refused with its reason.
TEST_F(ProtocolControllerTest, AnExportTakesABarePathAndRefusesWhatIsNoLocalFile)
{
    kivo::test::EnglishTexts english;
    make_current(stored<PelquinProtocolManager>("Typed"));
    // The URL has neither a scheme nor an extension, so both the path and the added ".kvp" are
    // checked by the file that must exist afterwards.
    ASSERT_TRUE(controller->export_current_protocol(QUrl(file(QStringLiteral("pelquin-copy")))))
        << controller->last_file_error().toStdString();
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("pelquin-copy.kvp"))));
    // Empty after a success, so a message from an earlier attempt is not shown for an export that
    // worked.
    EXPECT_TRUE(controller->last_file_error().isEmpty());

    EXPECT_FALSE(controller->export_current_protocol(QUrl(QStringLiteral("https://example.org/copy.kvp"))));
    EXPECT_EQ(controller->last_file_error(), QStringLiteral("'https://example.org/copy.kvp' is not a file on this computer."));
    // The missing folder is named in the reason and is not created on the way.
    EXPECT_FALSE(controller->export_current_protocol(QUrl::fromLocalFile(file(QStringLiteral("none/copy")))));
    EXPECT_EQ(controller->last_file_error(), QStringLiteral("The folder '%1' does not exist.").arg(file(QStringLiteral("none"))));

    make_current(stored<UndecidedProtocolManager>("Not yet typed"));
    // The folder is fine here, so the refusal is about the protocol: an undecided one has no type
    // to export. The check comes before writing, as no file may appear.
    EXPECT_FALSE(controller->export_current_protocol(QUrl::fromLocalFile(file(QStringLiteral("untyped")))));
    EXPECT_EQ(controller->last_file_error(), QStringLiteral("Choose the protocol's measurement type before exporting it."));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("untyped.kvp"))));
}

// A protocol file named on the command line opens as the current protocol.
TEST_F(ProtocolControllerTest, TheCommandLinesProtocolFileBecomesCurrent)
{
    make_current(stored<MiravexProtocolManager>("From the command line"));
    ASSERT_TRUE(controller->export_current_protocol(QUrl::fromLocalFile(file(QStringLiteral("started.kvp")))));
    // Clears the current protocol, so that its name at the end can come only from the file on the
    // command line.
    make_current(nullptr);
    // load_from_argument accepts an object of this local type, so it asks for nothing but the call
    // itself. Reaching this method would mean that the protocol file was taken for a result file.
    struct NoResults {
        void import_assay(QUrl const&, std::function<void(std::optional<QString> const&)> const&)
        {
            ADD_FAILURE() << "a protocol file is no result";
        }
    } results;
    // A notification would tell the user about a file that could not be opened, so one here is a
    // failure.
    struct Notices {
        void add_notification(AppNotification const&) { ADD_FAILURE() << "the protocol file opens"; }
    } notices;

    QSignalSpy imported(controller.get(), &ProtocolController::protocol_imported);
    // The first entry is the program's own name, as on a real command line; the file comes second.
    load_from_argument(utility::CLIParser({QStringLiteral("kivo"), file(QStringLiteral("started.kvp"))}), *controller,
                       results, notices);
    ASSERT_TRUE(imported.wait(10000));
    let_posted_events_run();

    ASSERT_NE(controller->current_protocol(), nullptr);
    EXPECT_EQ(controller->current_protocol()->name(), "From the command line");
}

TEST_F(ProtocolControllerTest, RunningStartsAReadoutOfTheCurrentProtocol)
{
    kivo::test::LogCapture log;
    QObject job;
    std::vector<std::string> started;
    // The controller hands over the protocol and the reader and passes on whatever object comes
    // back, so a bare QObject is enough to follow it. The busy function is left empty, which must
    // be allowed.
    controller = make_controller({.start =
                                      [&](protocol::BaseProtocol const& run, std::shared_ptr<Device> device) {
                                          started.push_back(run.name() + " on " + device->serial().toStdString());
                                          return &job;
                                      },
                                  .busy = {}});
    auto const reader = readers.bench->add(Model::Pelquin);
    QSignalSpy const job_started(controller.get(), &ProtocolController::job_started);

    // A reader but no current protocol: refused with a message and without a signal.
    controller->run_current_protocol(reader.get());
    EXPECT_TRUE(log.contains("A request to run the current protocol failed because there is no current protocol."));
    // Not made with stored(), so it still counts as new; the last check of the test depends on
    // that.
    auto const run = list<PelquinProtocolManager>().emplace(0);
    run->set_name("Run me");
    make_current(run);
    // The device defaults to null, so this is the opposite case: a current protocol but no reader.
    controller->run_current_protocol();
    EXPECT_TRUE(log.contains("ProtocolController::run_current_protocol was called with a nullptr device"));
    EXPECT_EQ(job_started.count(), 0);

    controller->run_current_protocol(reader.get());

    EXPECT_EQ(started, std::vector<std::string>{"Run me on " + reader->serial().toStdString()});
    ASSERT_EQ(job_started.count(), 1);
    EXPECT_EQ(job_started.at(0).at(0).value<QObject*>(), &job);
    // Starting a run ends the protocol's time as a new one. Just making it current does not, as
    // CreatedProtocol shows.
    EXPECT_FALSE(run->q_is_new());
}

// Start-up's wiring: the controller starts readouts through the job manager, and the reader that
// reads shows busy until its readout ends.
TEST_F(ProtocolControllerTest, ARunThroughTheJobManagerKeepsTheReaderBusy)
{
    auto const jobs = std::make_shared<readout::JobManager>(
        assays, nullptr, std::make_shared<data::assay::evaluation::AssayEvaluationCoordinator>(&data::assay::evaluation::factory::make_evaluation_graph));
    controller = make_controller(readout_jobs_of(jobs));
    // The controller does not watch the jobs by itself: it is told here that something has changed
    // and then asks again which readers are busy. Without this connection the busy state would not
    // follow the end of a readout.
    QObject::connect(jobs.get(), &readout::JobManager::has_job_changed, controller.get(),
                     &ProtocolController::on_readout_jobs_changed);
    auto const reader = readers.bench->add(Model::Pelquin);
    make_current(stored<PelquinProtocolManager>("Run me"));
    auto* devices = controller->current_compatible_devices();
    ASSERT_TRUE(kivo::test::wait_for([devices] { return devices->rowCount() == 1; }, 10000));
    // Reads the role anew at each call, so the same lambda gives the state before, during and
    // after the run.
    auto const busy = [devices] { return devices->index(0, 0).data(device::CompatibleDeviceModel::BusyRole).toBool(); };
    EXPECT_FALSE(busy());

    QSignalSpy const job_started(controller.get(), &ProtocolController::job_started);
    controller->run_current_protocol(reader.get());
    ASSERT_EQ(job_started.count(), 1);
    auto const* job = qobject_cast<readout::Job*>(job_started.at(0).at(0).value<QObject*>());
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->device(), reader.get());
    EXPECT_EQ(job->protocol()->name(), "Run me");
    EXPECT_TRUE(busy());

    // The readout would go on by itself otherwise; aborting it ends the busy state within the
    // call, with no event loop in between.
    EXPECT_TRUE(jobs->abort(*reader));
    EXPECT_FALSE(busy());
}

TEST_F(ProtocolControllerTest, WithoutJobManagerNoReadoutStarts)
{
    kivo::test::LogCapture log;
    auto const reader = readers.bench->add(Model::Pelquin);
    make_current(stored<PelquinProtocolManager>("Run me"));
    QSignalSpy const job_started(controller.get(), &ProtocolController::job_started);
    // The protocol and the reader are both valid, so the missing job manager is the only thing
    // left that can stop the run.
    controller->run_current_protocol(reader.get());
    EXPECT_EQ(job_started.count(), 0);
    EXPECT_TRUE(log.contains("No readout can start: there is no readout job manager."));
}

// Sets the three properties by which results count as similar. Tests then change one of them to
// make a result that must not match.
PelquinProtocol quantitative_regression(osr::foundation::math::FittingAlgorithm algorithm)
{
    PelquinProtocol protocol;
    protocol.set_analysis(protocol::Analysis::Regression);
    protocol.set_evaluation(protocol::Evaluation::Quantitative);
    protocol.set_fitting_algorithm(algorithm);
    return protocol;
}

// Results whose fitting the current protocol may take over: same evaluation, analysis and fitting.
TEST_F(ProtocolControllerTest, TheSimilarResultsFollowTheCurrentProtocolsFitting)
{
    using osr::foundation::math::FittingAlgorithm;
    auto& results = assays->manager<data::assay::pelquin::PelquinAssayManager>()->list_model();
    // Takes the protocol by value, so naming it leaves the caller's copy alone. The name is set on
    // the result as well, because the protocol's name and the result's are separate.
    auto const named = [&results](PelquinProtocol protocol, std::string const& name) {
        protocol.set_name(name);
        results.emplace(0, protocol)->set_name(name);
    };
    named(quantitative_regression(FittingAlgorithm::FourPL), "Four");
    named(quantitative_regression(FittingAlgorithm::Linear), "Line");
    auto direct = quantitative_regression(FittingAlgorithm::FourPL);
    direct.set_analysis(protocol::Analysis::Direct);
    named(direct, "Direct");
    auto* similar = controller->assays_similar_to_current_protocol();
    EXPECT_EQ(similar->rowCount(), 3); // before any protocol is current

    auto const current = list<PelquinProtocolManager>().emplace(0);
    // Matches "Four" in all three properties. "Line" differs in the algorithm and "Direct" in the
    // analysis, so one of three rows is left.
    current->set_analysis(protocol::Analysis::Regression);
    current->set_evaluation(protocol::Evaluation::Quantitative);
    current->set_fitting_algorithm(FittingAlgorithm::FourPL);
    make_current(current);
    ASSERT_EQ(similar->rowCount(), 1);
    EXPECT_EQ(similar->index(0, 0).data(260).toString(), QStringLiteral("Four"));

    // The current protocol stays the same and just one property changes; the filter must follow
    // that at once, without a new switch.
    current->set_fitting_algorithm(FittingAlgorithm::Linear);
    ASSERT_EQ(similar->rowCount(), 1);
    EXPECT_EQ(similar->index(0, 0).data(260).toString(), QStringLiteral("Line"));

    make_current(nullptr);
    // Not the same as at the start: before the first protocol all three rows showed, but once a
    // protocol has been current, having none leaves the list empty.
    EXPECT_EQ(similar->rowCount(), 0);
}

TEST_F(ProtocolControllerTest, AResultsFittingParametersBecomeTheCurrentProtocols)
{
    using Parameter = osr::foundation::math::FittingParameter;
    auto const assay = assays->manager<data::assay::pelquin::PelquinAssayManager>()->list_model().emplace(
        0, quantitative_regression(osr::foundation::math::FittingAlgorithm::FourPL));
    // What an evaluation fitted.
    assay->fitting_parameters()->set_parameters(
        {Parameter{.name = "a", .type = Parameter::Type::Base, .axis = Parameter::Axis::YAxis, .value = 1.5},
         Parameter{.name = "b", .type = Parameter::Type::Base, .axis = Parameter::Axis::XAxis, .value = 42.0}});
    auto const current = list<PelquinProtocolManager>().emplace(0);
    current->set_analysis(protocol::Analysis::Regression);
    current->set_evaluation(protocol::Evaluation::Quantitative);
    current->set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FourPL);

    kivo::test::LogCapture log;
    // No protocol is current yet, so the valid result has no target; the call logs that and
    // returns.
    controller->load_fitting_parameters_into_current_protocol(assay.get());
    EXPECT_TRUE(log.contains("Cannot set fitting parameters in protocol, because assay or protocol is null."));
    make_current(current);
    auto const before = current->fitting_parameters()->module_parameters();
    // Now the other side is missing. The parameters must stay as they were, so a null result does
    // not clear them.
    controller->load_fitting_parameters_into_current_protocol(nullptr);
    EXPECT_EQ(current->fitting_parameters()->module_parameters(), before);

    QSignalSpy const reset(current->fitting_parameters(), &data::fitting::FittingsParametersAccessor::parameters_reset);
    controller->load_fitting_parameters_into_current_protocol(assay.get());
    // One reset for the whole set, not one per parameter, so views rebuild once and do not see a
    // half-loaded curve.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(current->fitting_parameters()->module_parameters(), assay->fitting_parameters()->module_parameters());
    auto const loaded = current->fitting_parameters()->parameters();
    ASSERT_EQ(loaded.size(), 2U);
    // The value is optional and holds one of several types, so it is unwrapped twice; reading it
    // as another type would throw.
    EXPECT_EQ(std::get<double>(loaded[0].value.value()), 1.5);
    EXPECT_EQ(std::get<double>(loaded[1].value.value()), 42.0);
}

// Of the switches requested before the event loop comes round, only the last is carried out.
TEST_F(ProtocolControllerTest, ABurstOfSwitchesEndsAtTheLastRequest)
{
    auto const a = stored<PelquinProtocolManager>("A");
    auto const b = stored<PelquinProtocolManager>("B");
    auto const c = stored<MiravexProtocolManager>("C");
    QSignalSpy const changed(controller.get(), &ProtocolController::current_protocol_changed);
    // Counts both edges of the updating flag, so one complete switch gives two signals: on and
    // off.
    QSignalSpy const updating(controller.get(), &ProtocolController::protocol_ui_updating_changed);

    controller->set_current_protocol(a);
    EXPECT_TRUE(controller->protocol_ui_updating());
    // The flag goes up at once, but the protocol has not changed yet. Views can thus show that an
    // update is coming before the work starts.
    EXPECT_EQ(controller->current_protocol(), nullptr);
    controller->set_current_protocol(b);
    controller->set_current_protocol(c);
    let_posted_events_run();

    EXPECT_EQ(controller->current_protocol(), c.get());
    // Three requests give one change: A and B are replaced by C before the posted event runs, so
    // neither becomes current in between.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(updating.count(), 2);
    EXPECT_FALSE(controller->protocol_ui_updating());

    // Asking for the protocol that is already current is no switch; neither signal may come again,
    // or views would rebuild for nothing.
    controller->set_current_protocol(c);
    let_posted_events_run();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(updating.count(), 2);
}

TEST_F(ProtocolControllerTest, ASwitchRequestedDuringASwitchFollowsIt)
{
    auto const a = stored<PelquinProtocolManager>("A");
    auto const b = stored<MiravexProtocolManager>("B");
    QSignalSpy const changed(controller.get(), &ProtocolController::current_protocol_changed);
    QSignalSpy const updating(controller.get(), &ProtocolController::protocol_ui_updating_changed);
    // Asks for B from inside the notice that A has become current. The same handler runs again
    // when B arrives, but asks for what is already current then, so it does not go round in
    // circles.
    auto const once = QObject::connect(controller.get(), &ProtocolController::current_protocol_changed, controller.get(),
                                       [this, b] { controller->set_current_protocol(b); });

    controller->set_current_protocol(a);
    let_posted_events_run();
    QObject::disconnect(once);

    EXPECT_EQ(controller->current_protocol(), b.get());
    EXPECT_EQ(changed.count(), 2);
    // Two and not four: the flag stays up from the first request until the second switch is done,
    // so the display does not flicker between them.
    EXPECT_EQ(updating.count(), 2);
    EXPECT_FALSE(a->q_is_new());
}

// The per-protocol models follow the protocol's class, and a replaced model goes only after QML
// has heard of its successor.
TEST_F(ProtocolControllerTest, ThePublishedModelsFollowTheCurrentProtocol)
{
    kivo::test::LogCapture log;
    auto const cuvette = stored<PelquinProtocolManager>("Cuvette");
    auto const plate = stored<MiravexProtocolManager>("Plate");
    make_current(cuvette);
    EXPECT_NE(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_NE(controller->standards_model_ptr(), nullptr);
    // A guarded pointer shows when the old model is really deleted, without owning it or keeping
    // it alive.
    QPointer<QAbstractListModel> const replaced = controller->validation_model_ptr();
    ASSERT_FALSE(replaced.isNull());

    make_current(plate);
    // Plate protocols have no such models, so null is the right answer and readers of these
    // pointers must expect it.
    EXPECT_EQ(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_EQ(controller->standards_model_ptr(), nullptr);
    EXPECT_NE(controller->validation_model_ptr(), nullptr);
    EXPECT_NE(controller->workflow_steps_model_ptr(), nullptr);
    // The switch is done, yet the old model still exists, as it has only been marked for deletion.
    // Deleting it at once would leave bindings that have not caught up with a dangling object.
    EXPECT_FALSE(replaced.isNull());
    // Deferred deletions have to be asked for by type, since the plain call in
    // let_posted_events_run leaves them queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(replaced.isNull());

    make_current(nullptr);
    EXPECT_EQ(controller->validation_model_ptr(), nullptr);
    EXPECT_EQ(controller->evaluation_variable_model_ptr(), nullptr);
    // This model is treated differently from the others: it remains when no protocol is current
    // and just has no rows.
    EXPECT_EQ(controller->fitting_parameter_model_ptr()->rowCount(), 0);
    EXPECT_TRUE(log.contains(fmt::format("Currently active protocol changed: {} -> (none) (Assays with similar fitting: 0)",
                                         protocol::format_as(*plate))));
}

TEST_F(ProtocolControllerTest, TheFittingRowsShowTheParametersTheUserGives)
{
    using Parameter = osr::foundation::data::module::v2::FittingParameter;
    auto const plate = stored<MiravexProtocolManager>("Plate");
    plate->set_analysis(protocol::Analysis::Regression);
    // One parameter of each kind. Base and Limit are for the user to give, while Derived and
    // Internal are not, so of a, b, c and d the rows a and d remain, in their old order.
    plate->fitting_parameters()->set_module_parameters(
        {Parameter{.name = "a", .type = Parameter::Type::Base}, Parameter{.name = "b", .type = Parameter::Type::Derived},
         Parameter{.name = "c", .type = Parameter::Type::Internal}, Parameter{.name = "d", .type = Parameter::Type::Limit}});
    make_current(plate);

    auto const* rows = controller->fitting_parameter_model_ptr();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("a"));
    EXPECT_EQ(rows->index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("d"));
}

// Readers of the protocol's model are listed; those that offer what it needs are compatible.
TEST_F(ProtocolControllerTest, TheReadersOfTheCurrentProtocolFollowItsNeeds)
{
    readers.bench->add(Model::Miravex);
    readers.bench->add(Model::Pelquin);
    auto const cuvette = stored<PelquinProtocolManager>("Cuvette");
    make_current(cuvette);
    // With no wavelength set the protocol itself is incomplete, and the blocker names that
    // whichever readers are connected.
    EXPECT_EQ(controller->current_compatible_devices()->blocker_tr_id(), QStringLiteral("protocol-error-no-wavelength"));
    cuvette->set_wavelength(405);
    EXPECT_TRUE(controller->current_compatible_devices()->blocker_tr_id().isEmpty());

    auto const* compatible = controller->current_compatible_devices();
    // Two readers are on the bench, but just the Pelquin one belongs to the current protocol's
    // model, so one row is listed.
    ASSERT_EQ(controller->filtered_devices()->rowCount(), 1);
    ASSERT_EQ(compatible->rowCount(), 1);
    auto const compatible_now = [compatible] {
        return compatible->index(0, 0).data(device::CompatibleDeviceModel::CompatibleRole).toBool();
    };
    EXPECT_TRUE(compatible_now());
    // The reader stays listed and only its compatible flag drops: 405 is a wavelength it offers,
    // 999 is not.
    cuvette->set_wavelength(999);
    EXPECT_FALSE(compatible_now());

    // A plate protocol without a filter set (an older file) measures nothing: no reader runs it,
    // and the run button is told why; nor does one without a well to read.
    auto const plate = stored<MiravexProtocolManager>("Plate");
    make_current(plate);
    ASSERT_EQ(compatible->rowCount(), 1);
    EXPECT_FALSE(compatible_now());
    EXPECT_EQ(controller->current_compatible_devices()->blocker_tr_id(), QStringLiteral("no-filter-set-selected"));
    // Starts after the first blocker has been read, so it counts the changes from here on: one
    // when the filter set is chosen, a second when a well is assigned.
    QSignalSpy const blocker_changed(controller->current_compatible_devices(),
                                     &device::CompatibleDeviceModel::blocker_tr_id_changed);
    plate->set_filter_sets({protocol::miravex::default_filter_set()});
    // Compatible and blocked at the same time: the reader can measure this filter set, but the
    // protocol has no well to read yet. The two answers are independent, and a run needs both.
    EXPECT_TRUE(compatible_now());
    EXPECT_EQ(controller->current_compatible_devices()->blocker_tr_id(),
              QStringLiteral("protocol-error-no-plate-assignment"));
    EXPECT_EQ(blocker_changed.count(), 1);
    // The stored protocol was made without components, so the blank that is assigned to a well
    // next has to be added first.
    controllers::protocol::detail::ensure_default_plate_components(plate);
    plate->plate_layout_model()->set_assignment(
        0, QString::fromStdString(boost::uuids::to_string(plate->control_components().front()->id)), 0);
    EXPECT_TRUE(controller->current_compatible_devices()->blocker_tr_id().isEmpty());
    EXPECT_EQ(blocker_changed.count(), 2);
    // Excitation from 690 to 700 and measurement from 710 to 720 is a well-formed filter set that
    // the simulated reader does not have, so only the compatibility changes.
    plate->set_filter_sets({{.excitation_wavelength_upper_bound = 700,
                             .excitation_wavelength_lower_bound = 690,
                             .measurement_wavelength_upper_bound = 720,
                             .measurement_wavelength_lower_bound = 710}});
    EXPECT_FALSE(compatible_now());

    make_current(nullptr);
    EXPECT_EQ(compatible->rowCount(), 0);
}

struct ZorvaneCase {
    QList<int> offered;
    std::vector<int> wavelengths;
    // A value of -1 means that the protocol uses no reference wavelength, and then none is asked
    // of the reader.
    int reference;
    device::TypedDeviceModel::DeviceType type;
    bool compatible;
};

class ZorvaneCompatibility : public testing::TestWithParam<ZorvaneCase> {};

// Works on compatibility_function alone, without a controller: it takes the protocol and returns a
// function that judges one reader and its type.
TEST_P(ZorvaneCompatibility, NeedsEveryWavelengthAndTheReference)
{
    protocol::zorvane::ZorvaneProtocol plate;
    plate.set_wavelengths(GetParam().wavelengths);
    plate.set_reference_wavelength(GetParam().reference);
    kivo::test::FakeDevice reader(QStringLiteral("com.ostrel.zorvane"));
    reader.offer_wavelengths(GetParam().offered);
    EXPECT_EQ(controllers::protocol::detail::compatibility_function(&plate)(&reader, GetParam().type),
              GetParam().compatible);
}

using DeviceType = device::TypedDeviceModel::DeviceType;
// The first row offers 450, 620 and the reference 690, so it fits; the second lacks 690 and does
// not. The third lacks 690 too but has no reference, so it fits. In the fourth the wavelengths are
// right and the reader's type is not. A reader that offers nothing fits no wavelength.
INSTANTIATE_TEST_SUITE_P(
    Table, ZorvaneCompatibility,
    testing::Values(ZorvaneCase{{405, 450, 620, 690}, {450, 620}, 690, DeviceType::ZorvaneAuto, true},
                    ZorvaneCase{{405, 450, 620}, {450, 620}, 690, DeviceType::ZorvaneAuto, false},
                    ZorvaneCase{{405, 450, 620}, {450, 620}, -1, DeviceType::Zorvane, true},
                    ZorvaneCase{{405, 450, 620, 690}, {450, 620}, 690, DeviceType::Miravex, false},
                    ZorvaneCase{{}, {450}, -1, DeviceType::Zorvane, false}));

TEST_F(ProtocolControllerTest, TheProtocolSearchReadsNameAndTexts)
{
    auto const supplied = stored<PelquinProtocolManager>("Glucose");
    supplied->set_supplier("ACME Labs");
    stored<MiravexProtocolManager>("Lactate");
    auto* found = controller->protocols();
    EXPECT_EQ(found->rowCount(), 2);
    // The word stands in the supplier and not in the name, and in another letter case, so both the
    // extra texts and the disregard of case are checked.
    found->set_filter(QStringLiteral("acme"));
    ASSERT_EQ(found->rowCount(), 1);
    EXPECT_EQ(found->index(0, 0).data(protocol::ProtocolListModel::NameRole).toString(), QStringLiteral("Glucose"));
    // Replaces the earlier filter; if the two were combined, no row would be left.
    found->set_filter(QStringLiteral("LACT"));
    EXPECT_EQ(found->rowCount(), 1);
}

// The regression's standard series comes with the analysis, found by its id, and stays with its
// rows and wells when the curve becomes predefined or the evaluation None, and back again.
TEST_F(ProtocolControllerTest, TheRegressionStandardComesWithTheAnalysisAndStaysWithItsWells)
{
    auto const plate = stored<MiravexProtocolManager>("Plate");
    // The protocol has to be current before its analysis changes, since the controller adds the
    // standard in answer to that change. SwitchingOrLockingLeavesTheComponentsAlone shows the
    // other order, where nothing is added.
    make_current(plate);
    auto const standards = [&plate] { return plate->known_components().size(); };

    plate->set_analysis(protocol::Analysis::Regression);
    ASSERT_EQ(standards(), 1U);
    EXPECT_EQ(plate->known_components().front()->id, controllers::protocol::detail::regression_standard_id());
    EXPECT_EQ(plate->known_components().front()->label, "ST");
    plate->known_components().front()->name = "Calibrator";
    plate->known_components().front()->table.rows = {{12.5}, {25.0}};
    // The component was edited directly through its pointer, which the protocol cannot notice, so
    // it has to be told that component 0 has changed.
    plate->notify_known_component_changed(0);
    auto const id =
        QString::fromStdString(boost::uuids::to_string(controllers::protocol::detail::regression_standard_id()));
    auto* layout = plate->plate_layout_model();
    // Puts well 13 on the first row of the standard's table and well 14 on the second, so row 1 is
    // referenced once.
    layout->set_assignments(id, {{13, 0}, {14, 1}});
    ASSERT_EQ(layout->reference_count(id, 1), 1);
    // A copy of the component and not the pointer: comparing a pointer with itself would miss
    // changed rows or a changed name.
    auto const kept = *plate->known_components().front();
    auto const wells = plate->plate_layout();

    // Looks at the count, the content and the wells after each step, with the step named in the
    // message, since the same checks run four times.
    auto const keeps_the_standard = [&](char const* step) {
        ASSERT_EQ(standards(), 1U) << step;
        EXPECT_EQ(*plate->known_components().front(), kept) << step;
        EXPECT_EQ(plate->plate_layout(), wells) << step;
    };
    plate->set_predefined_parameters(true);
    keeps_the_standard("predefined curve");
    plate->set_predefined_parameters(false);
    keeps_the_standard("measured curve again");
    // The standard has no use without an analysis but is kept, because removing it would throw
    // away the rows and wells the user entered, and choosing regression again could not bring them
    // back.
    plate->set_analysis(protocol::Analysis::NoAnalysis);
    keeps_the_standard("no evaluation");
    plate->set_analysis(protocol::Analysis::Regression);
    keeps_the_standard("regression again");
}

// Making a protocol current changes nothing in it, and a locked protocol's components are its
// author's.
TEST_F(ProtocolControllerTest, SwitchingOrLockingLeavesTheComponentsAlone)
{
    auto const plate = stored<MiravexProtocolManager>("Plate");
    // Set before the protocol is current, so nobody has added the standard. The protocol then
    // arrives with a regression and without one, as a file could.
    plate->set_analysis(protocol::Analysis::Regression);
    auto const modified = plate->last_modified();
    make_current(plate);
    EXPECT_TRUE(plate->known_components().empty());
    // The time of the last change is the sharper check: a switch that wrote something and put it
    // back would still move it.
    EXPECT_EQ(plate->last_modified(), modified);

    ASSERT_TRUE(plate->lock("secret"));
    // The analysis has to leave Regression first, or setting it again would be no change and the
    // lock would not be put to the test.
    plate->set_analysis(protocol::Analysis::NoAnalysis);
    plate->set_analysis(protocol::Analysis::Regression);
    EXPECT_TRUE(plate->known_components().empty());
}

TEST_F(ProtocolControllerTest, ALanguageChangeRenamesTheChosenMethod)
{
    auto const plate = stored<MiravexProtocolManager>("Plate");
    make_current(plate);
    auto* containers = qobject_cast<protocol::editing::ProtocolTypeContainerModel*>(controller->protocol_container_model());
    // Puts in a value that no protocol has, so the right name at the end proves that it was set
    // anew and not just left alone.
    containers->set_method(QStringLiteral("something else"));

    QEvent change(QEvent::LanguageChange);
    // Sent to the application object, where Qt delivers the event when a translator is installed;
    // the new name may be set in a later turn, hence the posted events.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    let_posted_events_run();

    EXPECT_EQ(containers->property("method").toString(), plate->q_protocol_method());
}

// The page's view of the controllers: the singletons, their models and actions.
TEST_F(ProtocolControllerTest, QmlReachesTheProtocolAndHomeControllers)
{
    // Has a data folder of its own, so its files do not mix with those of an installed
    // application.
    osr::foundation::logging::Manager logging(osr::foundation::util::data_location("Ostrel/KivoQmlTest"),
                                              "Ostrel/KivoQmlTest");
    auto const home = std::make_shared<HomeController>(readers.manager, std::make_shared<update::SoftwareUpdateHandler>(),
                                                       logging, settings);
    // Both singletons must be registered before the component is created, because its bindings
    // read them straight away.
    controller->register_qml_instance();
    home->register_qml_instance();
    readers.bench->add(Model::Miravex);
    settings->add_protocol_type(4);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // The bindings are evaluated in QML, so they test the property names, the enum and the
    // callable action as a page sees them; a C++ check would not notice a missing name.
    component.setData("import QtQml\nimport Ostrel.App\nQtObject {\n"
                      "  property string extension: ProtocolController.protocolFileExtension\n"
                      "  property string current: ProtocolController.current_protocol ? ProtocolController.current_protocol.name : ''\n"
                      "  property bool updating: ProtocolController.protocolUiUpdating\n"
                      "  property int options: HomeController.welcome_device_options.length\n"
                      "  property bool miravex: HomeController.devices.data(HomeController.devices.index(0, 0), 1257) === TypedDeviceModel.Miravex\n"
                      "  function create() { ProtocolController.create_protocol() }\n"
                      "}",
                      QUrl());
    // Owned here and declared after the engine, so the object is destroyed before the engine that
    // its bindings belong to.
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();

    QMetaObject::invokeMethod(object.get(), "create");
    // The page must see the flag in the same turn as its own call, while the new protocol arrives
    // with the posted events.
    EXPECT_TRUE(object->property("updating").toBool());
    let_posted_events_run();

    // The extension comes without its dot, while the file names in the exports above end in
    // ".kvp".
    EXPECT_EQ(object->property("extension").toString(), QStringLiteral("kvp"));
    EXPECT_FALSE(object->property("updating").toBool());
    // The binding began as an empty text, so the name proves that QML was notified of the switch
    // and evaluated the binding again.
    EXPECT_EQ(object->property("current").toString(), controller->current_protocol()->q_name());
    EXPECT_EQ(object->property("options").toInt(), 2);
    EXPECT_TRUE(object->property("miravex").toBool());
}

} // namespace
