// The protocol documents as start-up keeps them: the application's database, the registries with
// their data managers and the protocol files' manager, made exactly as start-up makes them. What
// the user creates, edits or imports is listed again after a restart.

#include "frame/data_managers.h"
#include "document_side.h"

#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/database/application_database.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_list_model.h"
#include "data/protocol/undecided/undecided_protocol_manager.h"
#include "data/protocol/zorvane/zorvane_protocol_manager.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/data/database/database.h"
#include "build_path.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

using frame::register_data_managers;

namespace {

namespace foundation = osr::foundation::data;
namespace pelquin = data::protocol::pelquin;
namespace miravex = data::protocol::miravex;
namespace undecided = data::protocol::undecided;
using Role = data::protocol::ProtocolListModel::Role;
using Type = foundation::common::v1::CommonBase::Type;

// One run of the application's document side, built in start-up's order.
struct ProtocolSideStartup : kivo::test::DocumentSide {
    ProtocolSideStartup() { EXPECT_TRUE(kivo::test::wait_for([this] { return !protocols->loading(); }, 10000)); }

    // A new protocol of the manager's type at the top of its list, as the user creates one.
    template<class Manager>
    auto create(std::string const& name)
    {
        auto& list = protocols->manager<Manager>()->list_model();
        EXPECT_TRUE(list.insertRows(0, 1));
        auto const protocol = list.rows().front();
        protocol->set_name(name);
        protocol->q_set_new(false);
        return protocol;
    }

    // Name to (type, error role) of every listed protocol, read through the registry's one list.
    [[nodiscard]] std::map<QString, std::pair<Type, bool>> listed() const
    {
        std::map<QString, std::pair<Type, bool>> rows;
        auto const* model = protocols->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            auto const index = model->index(row, 0);
            rows[index.data(Role::NameRole).toString()] = {index.data(Role::TypeRole).value<Type>(),
                                                           index.data(Role::ErrorRole).toBool()};
        }
        return rows;
    }
};

// Every test starts without documents.
class DataManagers : public testing::Test {
protected:
    void SetUp() override { kivo::test::forget_application_database(); }
};

} // namespace

TEST_F(DataManagers, ProtocolsStoredOrImportedAreListedAgainAfterARestart)
{
    QTemporaryDir const exported;
    {
        ProtocolSideStartup run;
        ASSERT_EQ(run.protocols->managers().size(), 3U);
        EXPECT_EQ(run.assays->managers().size(), 2U);
        EXPECT_FALSE(run.protocols->manager<data::protocol::zorvane::ZorvaneProtocolManager>());

        run.create<pelquin::PelquinProtocolManager>("Pelquin without wavelength");
        run.create<pelquin::PelquinProtocolManager>("Pelquin at 450 nm")->set_wavelength(450);
        auto const miravex = run.create<miravex::MiravexProtocolManager>("Miravex");
        run.create<undecided::UndecidedProtocolManager>("Undecided");

        // A file of one run comes back as a new document of the same type.
        auto const file = std::filesystem::path(exported.filePath(QStringLiteral("exported")).toStdString());
        ASSERT_TRUE(run.files->export_entity(*miravex, file));
        auto const imported = run.files->import(file.string() + ".kvp", data::persistence::ImportMode::NewId);
        ASSERT_TRUE(imported);
        imported->set_name("Imported Miravex");
        imported->q_set_new(false);
        EXPECT_EQ(run.protocols->model()->rowCount(), 5);
    }

    ProtocolSideStartup const restarted;
    std::map<QString, std::pair<Type, bool>> const expected{
        {"Pelquin without wavelength", {Type::Pelquin, true}},
        {"Pelquin at 450 nm", {Type::Pelquin, false}},
        {"Miravex", {Type::Miravex, true}}, // no filter set, no well assigned
        {"Imported Miravex", {Type::Miravex, true}},
        {"Undecided", {Type::Undecided, false}},
    };
    EXPECT_EQ(restarted.listed(), expected);
}

TEST_F(DataManagers, EachManagerIsRegisteredOnce)
{
    ProtocolSideStartup const run;
    EXPECT_THROW(register_data_managers(*run.protocols, *run.assays, run.database), std::runtime_error);
    EXPECT_EQ(run.protocols->managers().size(), 3U);
}

// Each reader model's protocols are added before its results, model by model: with one registry
// taken for both families, that registry lists the managers in the order they were added.
TEST_F(DataManagers, EachReaderModelAddsItsProtocolsThenItsResults)
{
    auto const database = std::make_shared<foundation::Database>(
        std::string(data::database::application_database_name), foundation::DatabaseModifier{"Kivo", "test"},
        data::database::DataFolder::application().directory());
    auto const both = std::make_shared<foundation::DataManagerRegistry>();
    register_data_managers(*both, *both, database);
    EXPECT_TRUE(kivo::test::wait_for([&both] { return !both->loading(); }, 10000));

    std::vector<std::string> added;
    for (auto const& manager : both->managers())
        added.emplace_back(typeid(*manager).name());
    std::vector<std::string> const expected{
        typeid(pelquin::PelquinProtocolManager).name(), typeid(data::assay::pelquin::PelquinAssayManager).name(),
        typeid(miravex::MiravexProtocolManager).name(), typeid(data::assay::miravex::MiravexAssayManager).name(),
        typeid(undecided::UndecidedProtocolManager).name()};
    EXPECT_EQ(added, expected);
}

// The database of a lab whose last run found damage on one of its pages, which holds four of its
// fourteen protocols: the next start sets it aside and lists again every protocol that the run
// before listed. The four are only in the kept database.
TEST_F(DataManagers, ADamagedDatabaseSetAsideKeepsItsReadableProtocolsListed)
{
    auto const directory = data::database::DataFolder::application().directory();
    std::filesystem::create_directories(directory);
    std::filesystem::copy(kivo::test::beside_executable(KIVO_DAMAGED_DATABASE), directory,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::map<QString, std::pair<Type, bool>> listed_before;
    {
        ProtocolSideStartup const damaged;
        listed_before = damaged.listed();
    }
    ASSERT_EQ(listed_before.size(), 10U);
    {
        auto const opened = data::database::open_application_database(data::database::DataFolder(directory),
                                                                      foundation::DatabaseModifier{"Kivo", "test"});
        ASSERT_TRUE(opened.has_value()) << opened.error();
        ASSERT_FALSE(opened->damaged_kept_at.empty());
        EXPECT_EQ(opened->carried.documents, 10U);
        EXPECT_EQ(opened->carried.left_behind, 4U);
    }

    ProtocolSideStartup const restarted;
    EXPECT_EQ(restarted.listed(), listed_before);
    EXPECT_EQ(restarted.listed().count("Miravex 8"), 1U);
    EXPECT_EQ(restarted.listed().count("Pelquin 4"), 1U);
}
