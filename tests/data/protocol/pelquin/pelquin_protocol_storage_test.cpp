// Pelquin protocols through the document database (data manager, reload in a new manager) and
// through document files (export, import with the id kept and under a new id).

#include "data/persistence/persistence_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"

#include "../support/protocol_storage_test.h"
#include "standard_label.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace pelquin = data::protocol::pelquin;
using data::persistence::ImportMode;
using data::protocol::Analysis;
using data::protocol::MeasurementMethod;
using data::protocol::RestrictionKey;
using pelquin::PelquinProtocol;
using pelquin::PelquinProtocolManager;
using kivo::test::pelquin::standard;
using Steps = osr::foundation::data::module::v1::WorkflowSteps;

// Protocols that reach every part of the stored form: a direct analysis with its formula, a
// regression with standards and a fitted curve, a locked kinetic protocol with a custom step and a
// validation criterion.
std::vector<PelquinProtocol::Data> sample_protocols()
{
    PelquinProtocol direct;
    direct.set_name("Nitrite");
    direct.set_wavelength(540);
    // The analysis is chosen before the readout count and the formula because choosing one
    // installs a fresh default module; values set on the previous module would be lost.
    direct.set_analysis(Analysis::Direct);
    direct.set_readout_count(3);
    direct.set_with_blank(true);
    direct.set_with_dilution(true);
    direct.set_evaluation_formula("(OD[0]-BK[0])*12.5");
    direct.set_evaluation_unit("mg/l");

    PelquinProtocol regression;
    regression.set_name("Protein");
    regression.set_starred(true);
    regression.set_wavelength(595);
    regression.set_automatic_measurement(false);
    // As with the direct protocol, the analysis comes first: the fitting settings, the unit and
    // the standards belong to the regression module it installs.
    regression.set_analysis(Analysis::Regression);
    regression.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
    regression.q_set_force_zero_intercept(true);
    // The micro sign is not ASCII, so this unit also puts text encoding to the test on the way
    // through the database and the document files.
    regression.set_evaluation_unit("µg/ml");
    regression.add_new_standard(standard("Standard #1", "ST_0", 0.25F));
    regression.add_new_standard(standard("Standard #2", "ST_1", 2.0F));

    PelquinProtocol kinetic;
    kinetic.set_name("Kinetic");
    kinetic.set_measurement_method(MeasurementMethod::Kinetic);
    kinetic.set_kinetic_interval_value(15);
    // Index 1 places the custom step after the single readout at index 0 of a kinetic protocol.
    kinetic.add_workflow_step(1, Steps::Custom{.name = "Shake", .wait_time_seconds = 10, .wait_time_enabled = true});
    kinetic.add_validation_criteria(0, kinetic.default_validation_criterion());
    kinetic.set_hidden_restriction(RestrictionKey::Wavelength, true);
    // Locking comes last, since a locked protocol refuses changes to its restrictions.
    kinetic.lock("secret");

    // The tests rely on this order: front() is the direct protocol and back() is the locked
    // kinetic one.
    std::vector<PelquinProtocol::Data> protocols;
    for (auto const* protocol : {&direct, &regression, &kinetic}) {
        auto data = protocol->data();
        // A new protocol counts as fresh and one read back does not. Clearing the flag here lets
        // the tests compare whole records with ==.
        data.fresh = false; // never stored
        protocols.push_back(std::move(data));
    }
    return protocols;
}

class PelquinStorage : public kivo::test::stored::ProtocolStorageTest<PelquinProtocolManager> {
protected:
    static void wait_for(PelquinProtocolManager const& manager)
    {
        // A manager fills its list after construction, so rows may be looked up once loading() has
        // turned false. The helper returns void because ASSERT_TRUE can only be used in such a
        // function.
        ASSERT_TRUE(kivo::test::wait_for([&manager] { return !manager.loading(); }, 10000));
    }

    // Finds a protocol by id and gives nullptr when the list has no such row. The pointer is
    // borrowed from the list's own smart pointer, so it must not outlive the row or the manager.
    static PelquinProtocol* listed(PelquinProtocolManager const& manager, boost::uuids::uuid const& id)
    {
        auto const row = manager.list_model().row_of(id);
        return row < 0 ? nullptr : manager.list_model().rows().at(row).get();
    }
};

// One manager writes and a second one, opened on the same database after the first is released,
// must rebuild equal records.
TEST_F(PelquinStorage, ProtocolsReadBackEqualInANewManager)
{
    auto const protocols = sample_protocols();
    auto expected = protocols;
    auto database = open_database();
    {
        auto manager = std::make_shared<PelquinProtocolManager>(database, "protocol", "plq");
        wait_for(*manager);
        // Inserting at row 0 reverses the order: after the direct, regression and kinetic
        // protocols have gone in, the rows are kinetic, regression, direct. Row 2 is therefore the
        // record at expected.front().
        for (auto const& data : protocols)
            manager->list_model().emplace(0, data);
        // A change after insertion is stored through the row's storable-data signal.
        auto const edited = manager->list_model().rows().at(2);
        edited->set_description("edited after insertion");
        // The whole record is taken from the edited object, so the expectation covers whatever the
        // edit altered and not just the description.
        expected.front() = edited->data();
        expected.front().fresh = false;
    }

    auto const manager = std::make_shared<PelquinProtocolManager>(database, "protocol", "plq");
    wait_for(*manager);

    ASSERT_EQ(manager->list_model().rowCount(), 3);
    // Records are looked up by id, which leaves the row order after a load out of the comparison.
    for (auto const& data : expected) {
        auto const* loaded = listed(*manager, data.common.id);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->data(), data) << loaded->name();
    }
    auto* locked = listed(*manager, expected.back().common.id);
    EXPECT_TRUE(locked->locked());
    // The wrong password is tried first, because a successful unlock would leave nothing for it to
    // be refused by.
    EXPECT_FALSE(locked->unlock("wrong"));
    EXPECT_TRUE(locked->unlock("secret"));
}

// A load builds its protocols on other threads: each must arrive on the list's thread with its
// formula object, still tied to its row and to its formula.
TEST_F(PelquinStorage, LoadedProtocolsLiveOnTheListsThreadAndTheirEditsAreStored)
{
    auto const protocols = sample_protocols();
    auto const id = protocols.front().common.id;
    auto database = open_database();
    {
        auto const manager = std::make_shared<PelquinProtocolManager>(database, "protocol", "plq");
        wait_for(*manager);
        for (auto const& data : protocols)
            manager->list_model().emplace(0, data);
    }
    {
        auto const manager = std::make_shared<PelquinProtocolManager>(database, "protocol", "plq");
        wait_for(*manager);
        auto* loaded = listed(*manager, id);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->thread(), QThread::currentThread());
        ASSERT_NE(loaded->q_evaluation_formula_ptr(), nullptr);
        // The formula object is checked on its own: moving a QObject to another thread takes only
        // its children along.
        EXPECT_EQ(loaded->q_evaluation_formula_ptr()->thread(), QThread::currentThread());

        QSignalSpy refreshed(&manager->list_model(), &QAbstractItemModel::dataChanged);
        loaded->set_name("Nitrite, edited");
        // Exactly one refresh shows that the loaded protocol is connected to its row, and
        // connected once.
        EXPECT_EQ(refreshed.count(), 1);
        // This edit goes in through the formula object, and the protocol must report it as its own
        // formula.
        loaded->q_evaluation_formula_ptr()->set_text("OD[0]*2");
        EXPECT_EQ(loaded->evaluation_formula(), "OD[0]*2");
    }
    // A third manager reads the database again, which proves that both edits were stored and not
    // merely held in memory.
    auto const manager = std::make_shared<PelquinProtocolManager>(database, "protocol", "plq");
    wait_for(*manager);
    auto const* reloaded = listed(*manager, id);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->name(), "Nitrite, edited");
    EXPECT_EQ(reloaded->evaluation_formula(), "OD[0]*2");
}

TEST_F(PelquinStorage, ProtocolsTravelAsDocumentFiles)
{
    auto const registry = std::make_shared<osr::foundation::data::DataManagerRegistry>();
    // The manager lives in the registry, and the persistence manager below receives that same
    // registry, so imported protocols land in the list checked here.
    registry->emplace_manager<PelquinProtocolManager>(open_database(), "protocol", "plq");
    auto const manager = registry->manager<PelquinProtocolManager>();
    wait_for(*manager);
    data::persistence::PersistenceManager<data::protocol::BaseProtocol> files(registry);
    // The extension registered here is the one an export appends: writing to "Nitrite" in the
    // folder produces "Nitrite.kvp".
    files.register_type<PelquinProtocolManager>("com.ostrel.pelquin", 1, "kvp");

    for (auto const& data : sample_protocols()) {
        // This object is built straight from the data and is not put in the list, so the id is
        // still unused there when the file is imported with KeepId.
        PelquinProtocol const original(data);
        auto const name = original.name();
        ASSERT_TRUE(files.export_entity(original, folder() / name)) << name;
        auto const file = folder() / (name + ".kvp");
        ASSERT_TRUE(std::filesystem::exists(file)) << name;

        auto const kept = std::dynamic_pointer_cast<PelquinProtocol>(files.import(file, ImportMode::KeepId));
        ASSERT_TRUE(kept) << name;
        EXPECT_EQ(kept->data(), data) << name;

        auto const copy = std::dynamic_pointer_cast<PelquinProtocol>(files.import(file, ImportMode::NewId));
        ASSERT_TRUE(copy) << name;
        EXPECT_NE(copy->id(), original.id());
        auto renewed = copy->data();
        // The new id should be the sole difference, so the old one is put back before the whole
        // records are compared.
        renewed.common.id = data.common.id;
        EXPECT_EQ(renewed, data) << name;
        // An import places its protocol at row 0, so the latest copy is at the front.
        EXPECT_EQ(manager->list_model().rows().front().get(), copy.get());
    }
    // Three protocols, each imported once with its id and once under a new one, make six rows.
    EXPECT_EQ(manager->list_model().rowCount(), 6);
    EXPECT_TRUE(files.last_error().isEmpty());
}

} // namespace
