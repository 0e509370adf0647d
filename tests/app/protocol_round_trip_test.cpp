// Whole protocols of every type, filled in every part a user can fill, come back field for field
// along every way a protocol is kept or brought in: the application's database at the next start,
// a document file imported under a new or the kept id, the default protocols of the drop-in folder,
// a database named with "import-database" and the legacy single-cuvette database. Each start is
// built as start-up builds it.

#include "full_protocols.h"

#include "controllers/app_controller.h"
#include "frame/migration_progress.h"
#include "data/database/application_database.h"
#include "data/database/database_migration.h"
#include "data/persistence/default_protocols.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_list_model.h"
#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/protocol/undecided/undecided_protocol_manager.h"
#include "foundation/data/templates/versioned_data.h"
#include "frame/data_managers.h"
#include "document_side.h"
#include "log_capture.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/data/database/database.h"
#include "foundation/json/codec.h"
#include "foundation/data/persistence/zip_base_persistor.h"
#include "foundation/util/data_location.h"
#include "foundation/util/zip_helper.h"
#include "wait_for.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <QObject>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

using controllers::AppController;
using frame::migration_progress;
using frame::register_data_managers;

namespace {

namespace fs = std::filesystem;
namespace foundation = osr::foundation::data;
namespace module = foundation::module;
namespace pelquin = data::protocol::pelquin;
namespace miravex = data::protocol::miravex;
namespace undecided = data::protocol::undecided;
using data::persistence::ImportMode;
using pelquin::PelquinProtocolManager;
using miravex::MiravexProtocolManager;
using undecided::UndecidedProtocolManager;

template<class Manager>
using Records = std::map<boost::uuids::uuid, typename Manager::DocData>;

// The protocols one test expects listed, by type and id.
struct Expected {
    Records<PelquinProtocolManager> pelquin;
    Records<MiravexProtocolManager> miravex;
    Records<UndecidedProtocolManager> undecided;

    template<class Manager>
    Records<Manager>& of()
    {
        if constexpr (std::is_same_v<Manager, PelquinProtocolManager>)
            return pelquin;
        else if constexpr (std::is_same_v<Manager, MiravexProtocolManager>)
            return miravex;
        else
            return undecided;
    }
    [[nodiscard]] std::size_t size() const { return pelquin.size() + miravex.size() + undecided.size(); }
};

// Not-a-number is missing data, stored as "NaN"; it equals itself here so that records compare.
constexpr double nan_stand_in = -123456.789;

void comparable(module::v3::Table& table)
{
    for (auto& row : table.rows)
        for (auto& cell : row)
            if (auto* number = cell ? std::get_if<double>(&*cell) : nullptr; number && std::isnan(*number))
                *number = nan_stand_in;
}

void comparable(std::vector<module::v2::FittingParameter>& parameters)
{
    for (auto& parameter : parameters)
        if (parameter.value)
            if (auto* number = std::get_if<module::v2::FittingParameter::DoubleValue>(&parameter.value->as_variant());
                number && std::isnan(number->value.value()))
                number->value = nan_stand_in;
}

pelquin::PelquinProtocol::Data comparable(pelquin::PelquinProtocol::Data data)
{
    if (auto& regression = data.cuvette_regression_workflow) {
        comparable(regression->standards);
        comparable(regression->fitting_parameters);
    }
    return data;
}

miravex::MiravexProtocol::Data comparable(miravex::MiravexProtocol::Data data)
{
    if (data.evaluation)
        comparable(data.evaluation->fitting_parameters);
    for (auto* components : {&data.known_components, &data.unknown_components, &data.control_components})
        for (auto& component : *components) {
            component = std::make_shared<module::v1::WellDataTableComponent>(*component);
            comparable(component->table);
        }
    return data;
}

undecided::v3::UndecidedProtocolData comparable(undecided::v3::UndecidedProtocolData data)
{
    return data;
}

// Member by member, and in its stored form (which shows where two records differ).
template<class Data>
void expect_same(Data const& actual, Data const& expected)
{
    EXPECT_EQ(osr::foundation::json::to_json(actual).dump(1), osr::foundation::json::to_json(expected).dump(1));
    EXPECT_TRUE(comparable(actual) == comparable(expected)) << expected.common.id;
}

// A record as a document loaded from storage or a file holds it: never new.
template<class Data>
Data as_loaded(Data data)
{
    data.fresh = false;
    return data;
}

// A protocol file carries no verification of its own: an import of an unsigned file is unverified.
template<class Data>
Data as_imported(Data data, std::optional<boost::uuids::uuid> const& id = std::nullopt)
{
    data.common.verified.reset();
    data.common.verification_color.reset();
    if (id)
        data.common.id = *id;
    return as_loaded(std::move(data));
}

template<class Manager>
auto& list_of(foundation::DataManagerRegistry& registry)
{
    return registry.manager<Manager>()->list_model();
}

// A record of the manager's type that differs from `record` in most parts: the older copy that
// an import or a copy from another database replaces.
template<class Manager>
typename Manager::DocData stale_record(typename Manager::DocData const& record)
{
    typename Manager::Doc stale;
    stale.set_name("Veraltet");
    stale.set_starred(!record.starred);
    if constexpr (std::is_same_v<Manager, PelquinProtocolManager>) {
        if (record.cuvette_regression_workflow) {
            stale.set_analysis(data::protocol::Analysis::Direct);
            stale.set_evaluation_formula("OD[0] * 99");
        } else {
            stale.set_analysis(data::protocol::Analysis::Regression);
            data::well_data::KnownLabel label;
            label.name = "Alt";
            label.concentration = 99.0F;
            stale.add_new_standard(label);
        }
    } else if constexpr (std::is_same_v<Manager, MiravexProtocolManager>) {
        stale.set_filter_set(1, 2, 3, 4);
        stale.set_analysis(data::protocol::Analysis::Regression);
        stale.add_known_component(module::v1::WellDataTableComponent{
            .id = {}, .name = "Alt", .label = "AL", .color_hex = {}, .config = std::nullopt, .table = {}});
    }
    return stale.data();
}

// What start-up brings in besides the application's own documents.
struct Sources {
    QString import_database;
    bool legacy = false;
    std::optional<fs::path> default_protocols;
};

// One start of the application's document side, in start-up's order, waited for until the lists
// are loaded and every migration has finished.
struct Start : kivo::test::DocumentSide {
    explicit Start(Sources const& sources = {}, std::size_t awaited = 0)
    {
        if (sources.legacy)
            data::database::legacy_plq_db_migration(&context, migration_progress(app_controller), database, "Ostrel");
        data::database::import_database_from_path(&context, migration_progress(app_controller), database,
                                                  data::database::DataFolder::application(), sources.import_database);
        if (sources.default_protocols)
            data::persistence::import_protocols_from_directory(*sources.default_protocols, *files, ImportMode::KeepId);
        EXPECT_TRUE(kivo::test::wait_for(
            [this, awaited] {
                return !protocols->loading() && !app_controller->database_migrating()
                       && static_cast<std::size_t>(protocols->model()->rowCount()) >= awaited;
            },
            20000));
    }
    template<class Manager>
    auto& list()
    {
        return list_of<Manager>(*protocols);
    }

    // A new listed protocol of the manager's type, filled as the user fills it, its record noted.
    template<class Manager, class Fill>
    void create(Expected& expected, Fill fill)
    {
        ASSERT_TRUE(list<Manager>().insertRows(0, 1));
        auto const protocol = list<Manager>().rows().front();
        fill(*protocol);
        protocol->q_set_new(false);
        expected.of<Manager>()[protocol->id()] = as_loaded(protocol->data());
    }

    // A listed record of the manager's type with the parts only storage and files carry.
    template<class Manager>
    void add_with_stored_only_parts(Expected& expected, typename Manager::DocData data)
    {
        data.common.set_new_id();
        kivo::test::full::add_stored_only_parts(data.common);
        list<Manager>().emplace(0, data);
        expected.of<Manager>()[data.common.id] = as_loaded(std::move(data));
    }

    // Lists `stale` under the id of `record`, last modified an hour before it.
    template<class Manager>
    void list_older_copy(typename Manager::DocData stale, typename Manager::DocData const& record)
    {
        stale.common.id = record.common.id;
        stale.common.last_user_modified = record.common.last_user_modified - std::chrono::hours(1);
        list<Manager>().emplace(0, std::move(stale));
    }

    // Checks that the listed protocol of `record`'s id holds `record`, edits it as a user does and
    // checks that nothing but those edits changed: no part of a record it replaced comes back
    // through a view or editor that kept it. Returns the edited record.
    template<class Manager>
    typename Manager::DocData edit_after_replacement(typename Manager::DocData const& record)
    {
        auto const listed = list<Manager>().rows().at(list<Manager>().row_of(record.common.id));
        expect_same(listed->data(), record);
        kivo::test::full::edit_as_user(*listed);
        typename Manager::Doc reference(record);
        kivo::test::full::edit_as_user(reference);
        auto wanted = as_loaded(reference.data());
        auto edited = as_loaded(listed->data());
        wanted.common.last_user_modified = edited.common.last_user_modified;
        expect_same(edited, wanted);
        return edited;
    }

    // Every type, every form, each with its parts filled.
    Expected create_all()
    {
        using namespace kivo::test::full;
        Expected expected;
        create<PelquinProtocolManager>(expected, fill_pelquin_direct);
        create<PelquinProtocolManager>(expected, fill_pelquin_regression);
        create<PelquinProtocolManager>(expected, fill_pelquin_kinetic);
        create<MiravexProtocolManager>(expected, fill_miravex);
        create<UndecidedProtocolManager>(expected, fill_undecided);
        return expected;
    }

    template<class Manager>
    void expect_listed(Records<Manager> const& expected)
    {
        auto const& listed = list<Manager>();
        EXPECT_EQ(static_cast<std::size_t>(listed.rowCount()), expected.size());
        for (auto const& [id, record] : expected) {
            auto const row = listed.row_of(id);
            ASSERT_GE(row, 0) << "not listed: " << id;
            expect_same(listed.rows().at(row)->data(), record);
        }
    }

    // Waits until every record of `expected` is listed as last modified then (copies from another
    // database reach the lists some time after the copy).
    void wait_until_listed(Expected const& expected)
    {
        auto const listed = [this]<class Manager>(std::type_identity<Manager>, Records<Manager> const& records) {
            return std::ranges::all_of(records, [this](auto const& entry) {
                auto const row = list<Manager>().row_of(entry.first);
                return row >= 0
                       && list<Manager>().rows().at(row)->data().common.last_user_modified
                              == entry.second.common.last_user_modified;
            });
        };
        EXPECT_TRUE(kivo::test::wait_for(
            [&] {
                return listed(std::type_identity<PelquinProtocolManager>(), expected.pelquin)
                       && listed(std::type_identity<MiravexProtocolManager>(), expected.miravex)
                       && listed(std::type_identity<UndecidedProtocolManager>(), expected.undecided);
            },
            20000));
    }

    void expect_listed(Expected const& expected)
    {
        expect_listed<PelquinProtocolManager>(expected.pelquin);
        expect_listed<MiravexProtocolManager>(expected.miravex);
        expect_listed<UndecidedProtocolManager>(expected.undecided);
    }

    QObject context;
    std::shared_ptr<AppController> app_controller = std::make_shared<AppController>();
};

fs::path legacy_database_folder()
{
    return osr::foundation::util::data_location({}) / "Ostrel/Pelquin";
}

class ProtocolRoundTrip : public testing::Test {
protected:
    // Every test starts without documents: the application's database is shared by the process.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        kivo::test::forget_application_database();
        fs::remove_all(legacy_database_folder());
    }
    void TearDown() override { fs::remove_all(legacy_database_folder()); }

    [[nodiscard]] fs::path folder() const { return fs::path(work.path().toStdString()); }

    // A database `name` in `directory` holding a filled protocol of every type and form, written
    // by the data managers of another start over it; the records it holds.
    static Expected make_source_database(fs::path const& directory, std::string const& name)
    {
        auto const source =
            std::make_shared<foundation::Database>(name, foundation::DatabaseModifier{"Kivo", "older"}, directory);
        Start maker;
        foundation::DataManagerRegistry protocols;
        foundation::DataManagerRegistry assays;
        register_data_managers(protocols, assays, source);
        EXPECT_TRUE(kivo::test::wait_for([&protocols] { return !protocols.loading(); }, 10000));
        auto const created = maker.create_all();
        auto const fill_into = [&]<class Manager>(std::type_identity<Manager>, Records<Manager> const& records) {
            for (auto const& [id, record] : records)
                list_of<Manager>(protocols).emplace(0, record);
        };
        fill_into(std::type_identity<PelquinProtocolManager>(), created.pelquin);
        fill_into(std::type_identity<MiravexProtocolManager>(), created.miravex);
        fill_into(std::type_identity<UndecidedProtocolManager>(), created.undecided);
        return created;
    }

    QTemporaryDir work;
};

} // namespace

TEST_F(ProtocolRoundTrip, StoredProtocolsComeBackEqualAtTheNextStart)
{
    Expected expected;
    {
        Start first;
        expected = first.create_all();
        first.add_with_stored_only_parts<PelquinProtocolManager>(expected, expected.pelquin.begin()->second);
        first.add_with_stored_only_parts<MiravexProtocolManager>(expected, expected.miravex.begin()->second);
        first.add_with_stored_only_parts<UndecidedProtocolManager>(expected, expected.undecided.begin()->second);
    }

    Start next({}, expected.size());
    next.expect_listed(expected);

    // The lock and its flags hold as they were set.
    for (auto const& row : next.list<PelquinProtocolManager>().rows()) {
        if (!row->locked())
            continue;
        EXPECT_TRUE(row->is_hidden_restriction(data::protocol::RestrictionKey::Wavelength));
        EXPECT_TRUE(row->is_read_only_restriction(data::protocol::RestrictionKey::CustomWorkflow));
        EXPECT_FALSE(row->unlock("pässwörd"));
        EXPECT_TRUE(row->unlock(kivo::test::full::password));
    }
    auto const& miravex_row = next.list<MiravexProtocolManager>().rows().front();
    EXPECT_TRUE(miravex_row->locked());
    EXPECT_TRUE(miravex_row->unlock(kivo::test::full::password));
    EXPECT_TRUE(next.list<UndecidedProtocolManager>().rows().front()->locked());
}

TEST_F(ProtocolRoundTrip, ProtocolFilesComeBackEqualUnderANewOrTheKeptId)
{
    std::map<fs::path, Expected> files;
    Expected listed; // every protocol and every imported copy
    {
        Start first;
        listed = first.create_all();
        first.add_with_stored_only_parts<PelquinProtocolManager>(listed, listed.pelquin.begin()->second);
        first.add_with_stored_only_parts<MiravexProtocolManager>(listed, listed.miravex.begin()->second);
        auto const exported = listed;

        auto const write = [&]<class Manager>(std::type_identity<Manager>, Records<Manager> const& records) {
            for (auto const& [id, record] : records) {
                auto const file = folder() / ("Protokoll für " + boost::uuids::to_string(id) + " 🧪.kvp");
                auto const& protocol = *first.list<Manager>().rows().at(first.list<Manager>().row_of(id));
                // The user confirmed overwriting a file of that name, which is no document.
                std::ofstream(file) << "Notizen";
                ASSERT_TRUE(first.files->export_entity(protocol, file)) << id;
                files[file].template of<Manager>()[id] = as_imported(record);

                // A new id: a second document, equal but for its id.
                auto const copy = first.files->import(file, ImportMode::NewId);
                ASSERT_TRUE(copy) << id;
                EXPECT_NE(copy->id(), id);
                auto const& typed = dynamic_cast<typename Manager::Doc const&>(*copy);
                expect_same(typed.data(), as_imported(record, copy->id()));
                listed.of<Manager>()[copy->id()] = typed.data();

                // The kept id of a document listed as it is in the file: nothing happens.
                EXPECT_FALSE(first.files->import(file, ImportMode::KeepId)) << id;
                EXPECT_TRUE(first.files->last_error().isEmpty());
            }
        };
        write(std::type_identity<PelquinProtocolManager>(), exported.pelquin);
        write(std::type_identity<MiravexProtocolManager>(), exported.miravex);
    }
    {
        // Imported copies were stored like created protocols.
        Start next({}, listed.size());
        next.expect_listed(listed);
    }

    // The kept id over older listed copies: each is replaced by the file's content, and an edit
    // after that stores the file's content with the edit, nothing of the copy it replaced.
    kivo::test::forget_application_database();
    Expected edited;
    {
        Start fresh;
        for (auto const& [file, expected] : files) {
            auto const replace = [&]<class Manager>(std::type_identity<Manager>, Records<Manager> const& records) {
                for (auto const& [id, record] : records) {
                    fresh.list_older_copy<Manager>(stale_record<Manager>(record), record);
                    auto const listed = fresh.list<Manager>().rows().at(fresh.list<Manager>().row_of(id));
                    auto const imported = fresh.files->import(file, ImportMode::KeepId);
                    ASSERT_TRUE(imported) << file;
                    EXPECT_EQ(imported.get(), listed.get());
                    edited.of<Manager>()[id] = fresh.edit_after_replacement<Manager>(record);
                }
            };
            replace(std::type_identity<PelquinProtocolManager>(), expected.pelquin);
            replace(std::type_identity<MiravexProtocolManager>(), expected.miravex);
        }
    }
    Start next({}, edited.size());
    next.expect_listed(edited);
}

TEST_F(ProtocolRoundTrip, DefaultProtocolsComeBackEqualAtEveryStart)
{
    auto const shipped = folder() / "Größe Programme" / "Resources" / "default_protocols";
    fs::create_directories(shipped);
    Expected expected;
    {
        Start maker;
        auto const created = maker.create_all();
        auto const write = [&]<class Manager>(std::type_identity<Manager>, Records<Manager> const& records) {
            for (auto const& [id, record] : records) {
                auto const& protocol = *maker.list<Manager>().rows().at(maker.list<Manager>().row_of(id));
                ASSERT_TRUE(maker.files->export_entity(protocol, shipped / boost::uuids::to_string(id)));
                expected.of<Manager>()[id] = as_imported(record);
            }
        };
        write(std::type_identity<PelquinProtocolManager>(), created.pelquin);
        write(std::type_identity<MiravexProtocolManager>(), created.miravex);
    }
    kivo::test::forget_application_database();

    Sources const with_defaults{.default_protocols = shipped};
    {
        Start first(with_defaults, expected.size());
        first.expect_listed(expected);
    }
    boost::uuids::uuid edited_id;
    {
        Start second(with_defaults, expected.size());
        second.expect_listed(expected);
        // The user's edit of a shipped protocol outlives the next start that imports it again.
        auto const& edited = second.list<PelquinProtocolManager>().rows().front();
        edited->set_name("Bearbeitet ✎");
        edited_id = edited->id();
        expected.pelquin[edited_id] = as_loaded(edited->data());
    }
    Start third(with_defaults, expected.size());
    third.expect_listed(expected);
}

TEST_F(ProtocolRoundTrip, ProtocolsOfAnImportedDatabaseComeBackEqual)
{
    auto const source_folder = folder() / "Andere Datenbank ü";
    auto const expected = make_source_database(source_folder, "other");
    kivo::test::forget_application_database();

    Start importing({.import_database = QString::fromStdString((source_folder / "other.cblite2").string())},
                    expected.size());
    importing.expect_listed(expected);
}

TEST_F(ProtocolRoundTrip, ProtocolsOfAnImportedDatabaseReplaceOlderListedCopies)
{
    auto const expected = make_source_database(folder(), "other");
    kivo::test::forget_application_database();
    {
        Start before;
        auto const list_stale = [&]<class Manager>(std::type_identity<Manager>, Records<Manager> const& records) {
            for (auto const& [id, record] : records)
                before.list_older_copy<Manager>(stale_record<Manager>(record), record);
        };
        list_stale(std::type_identity<PelquinProtocolManager>(), expected.pelquin);
        list_stale(std::type_identity<MiravexProtocolManager>(), expected.miravex);
        list_stale(std::type_identity<UndecidedProtocolManager>(), expected.undecided);
    }

    Expected edited;
    {
        // Imported while the older copies are listed, so that the copies reach the listed protocols.
        Start importing({}, expected.size());
        data::database::import_database_from_path(&importing.context, migration_progress(importing.app_controller),
                                                  importing.database, data::database::DataFolder::application(),
                                                  QString::fromStdString((folder() / "other.cblite2").string()));
        importing.wait_until_listed(expected);
        auto const edit = [&]<class Manager>(std::type_identity<Manager>, Records<Manager> const& records) {
            for (auto const& [id, record] : records)
                edited.of<Manager>()[id] = importing.edit_after_replacement<Manager>(record);
        };
        edit(std::type_identity<PelquinProtocolManager>(), expected.pelquin);
        edit(std::type_identity<MiravexProtocolManager>(), expected.miravex);
        edit(std::type_identity<UndecidedProtocolManager>(), expected.undecided);
    }
    Start next({}, edited.size());
    next.expect_listed(edited);
}

TEST_F(ProtocolRoundTrip, SingleCuvetteProtocolsOfTheLegacyDatabaseComeBackEqual)
{
    auto expected = make_source_database(legacy_database_folder(), "plq_db");
    expected.miravex.clear(); // not the older application's
    expected.undecided.clear();
    kivo::test::forget_application_database();

    Start migrating({.legacy = true}, expected.size());
    migrating.expect_listed(expected);
}

namespace {

// A stored text of an older Pelquin version as the older application left it: named, starred,
// locked, with its readout settings (in the module list up to version 7).
template<class Record>
std::string older_pelquin_text(boost::uuids::uuid const& id)
{
    namespace module = osr::foundation::data::module;
    module::v1::PelquinReadoutConfig const readout{boost::uuids::random_generator()(), "osr.plq.protocol.readout",
                                                   405, true};
    module::v1::RestrictionPolicy policy{{}, "osr.plq.protocol.restriction_policy", {}, {"Wavelength"}, {}};
    policy.set_password(kivo::test::full::password);
    Record record;
    record.common.id = id;
    record.starred = true;
    if constexpr (requires { record.common.modules; }) {
        record.common.name = kivo::test::full::unusual_name("Älter");
        record.common.modules.emplace_back(readout);
        record.common.modules.emplace_back(policy);
    } else {
        record.common.meta_entries = {
            {{}, std::string(osr::foundation::data::common::v1::name_key), kivo::test::full::unusual_name("Älter")}};
        record.common.restriction_policies = std::vector{policy};
        record.readout_config = readout;
    }
    return osr::foundation::data::write_record(record);
}

} // namespace

TEST_F(ProtocolRoundTrip, OlderLegacyProtocolsAreMigratedOnceAndComeBackEqualAtTheNextStart)
{
    std::vector<std::pair<boost::uuids::uuid, std::string>> texts;
    for (auto* const text : {&older_pelquin_text<pelquin::v1::PelquinProtocolData>,
                             &older_pelquin_text<pelquin::v4::PelquinProtocolData>,
                             &older_pelquin_text<pelquin::v7::PelquinProtocolData>,
                             &older_pelquin_text<pelquin::v8::PelquinProtocolData>}) {
        auto const id = boost::uuids::random_generator()();
        texts.emplace_back(id, text(id));
    }
    {
        foundation::Database legacy("plq_db", foundation::DatabaseModifier{"Pelquin", "1"}, legacy_database_folder());
        for (auto const& [id, text] : texts)
            legacy.store(nlohmann::ordered_json::parse(text), "protocol", "plq");
    }

    Records<PelquinProtocolManager> first_load;
    {
        Start first({.legacy = true}, texts.size());
        for (auto const& row : first.list<PelquinProtocolManager>().rows()) {
            EXPECT_TRUE(row->locked());
            EXPECT_TRUE(row->is_hidden_restriction(data::protocol::RestrictionKey::Wavelength));
            EXPECT_EQ(row->wavelength(), 405);
            first_load[row->id()] = row->data();
            first_load[row->id()].common.migrated = false; // an in-memory mark, never stored
        }
        ASSERT_EQ(first_load.size(), texts.size());
        // What the list shows is what the database holds now, at the latest version.
        for (auto const& [id, text] : texts) {
            auto const stored = first.database->load({boost::uuids::to_string(id)}, "protocol", "plq");
            ASSERT_EQ(stored.size(), 1U);
            EXPECT_EQ(nlohmann::json::parse(stored.front()).at("derived_version"), "9");
        }
    }

    kivo::test::LogCapture const log;
    Start next({.legacy = true}, texts.size());
    next.expect_listed<PelquinProtocolManager>(first_load);
    for (auto const& line : log.texts())
        EXPECT_FALSE(line.starts_with("Migrating protocol")) << line;
}

TEST_F(ProtocolRoundTrip, OlderProtocolFilesAreStoredAtTheLatestVersionAndComeBackEqual)
{
    namespace persistence = osr::foundation::data::persistence;
    std::vector<fs::path> files;
    for (auto* const text : {&older_pelquin_text<pelquin::v1::PelquinProtocolData>,
                             &older_pelquin_text<pelquin::v7::PelquinProtocolData>}) {
        QTemporaryDir packed;
        persistence::ZipBasePersistor writer("com.ostrel.pelquin", 1, ".kvp");
        auto const directory = fs::path(packed.path().toStdString());
        ASSERT_TRUE(writer.write_meta(directory / persistence::ZipBasePersistor::META_FILE));
        ASSERT_TRUE(writer.write_file(text(boost::uuids::random_generator()()),
                                      directory / persistence::ZipBasePersistor::CONTENT_FILE));
        files.push_back(folder() / ("älter " + std::to_string(files.size()) + ".kvp"));
        ASSERT_TRUE(osr::foundation::util::ZipHelper(directory).deflate(files.back()));
    }

    Records<PelquinProtocolManager> imported;
    {
        Start first;
        for (auto const& file : files) {
            auto const protocol = std::dynamic_pointer_cast<pelquin::PelquinProtocol>(
                first.files->import(file, ImportMode::NewId));
            ASSERT_TRUE(protocol) << file;
            EXPECT_TRUE(protocol->locked());
            EXPECT_EQ(protocol->wavelength(), 405);
            imported[protocol->id()] = protocol->data();
            imported[protocol->id()].common.migrated = false; // an in-memory mark, never stored
        }
    }

    kivo::test::LogCapture const log;
    Start next({}, imported.size());
    next.expect_listed<PelquinProtocolManager>(imported);
    for (auto const& line : log.texts())
        EXPECT_FALSE(line.starts_with("Migrating protocol")) << line;
}
