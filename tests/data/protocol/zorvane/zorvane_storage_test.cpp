// A Zorvane protocol survives the document storage (a data manager over a database) and a
// document file (export, then import under a new id or the kept one) with all its settings.
#include "data/persistence/persistence_manager.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/zorvane/zorvane_protocol_manager.h"

#include "../support/protocol_storage_test.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace v1 = osr::foundation::data::module::v1;
namespace v3 = osr::foundation::data::module::v3;
using data::protocol::zorvane::ZorvaneProtocol;
using data::protocol::zorvane::ZorvaneProtocolManager;

// A protocol with something in every part of its record.
ZorvaneProtocol::Data filled_record()
{
    // Goes through the setters so that the record has a form the protocol itself produces. One
    // signal comes before the reference and the regression, because both go with a single signal,
    // and Kinetic is set so that the rapid flag reads true.
    ZorvaneProtocol protocol;
    protocol.set_name("Bradford");
    protocol.set_wavelengths({595});
    protocol.set_reference_wavelength(750);
    protocol.set_automatic_measurement(true);
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_rapid_measurement(true);
    protocol.set_analysis(data::protocol::Analysis::Regression);
    protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
    v1::WellDataTableComponent standard{.id = boost::uuids::random_generator()(),
                                        .name = "BSA",
                                        .label = "ST",
                                        .color_hex = "#112233",
                                        .config = v1::StandardDataTableConfig{"mg/ml", false},
                                        .table = {.column_names = {"concentration"}, .rows = {{v3::TableCell(0.25)}}}};
    protocol.add_known_component(standard);
    // The plate layout refers to the component by its id as text, so a storage that changed or
    // dropped the id would break the link between the two.
    protocol.plate_layout_model()->set_assignment(0, QString::fromStdString(boost::uuids::to_string(standard.id)), 0);
    protocol.q_set_new(false);
    return protocol.data();
}

using ZorvaneStorage = kivo::test::stored::ProtocolStorageTest<ZorvaneProtocolManager>;

} // namespace

// The first registry goes out of scope before the second is opened under the same name, so the
// protocol has to come from the database and not from a list still in memory.
TEST_F(ZorvaneStorage, ProtocolComesBackFromTheDatabaseAsItWasStored)
{
    auto const record = filled_record();
    {
        auto const first = registry("zrv");
        list(*first).emplace(0, ZorvaneProtocol::Data(record));
    }
    auto const second = registry("zrv");
    ASSERT_EQ(list(*second).rows().size(), 1);
    auto const& loaded = *list(*second).rows().front();
    EXPECT_EQ(loaded.data(), record);
    EXPECT_EQ(loaded.wavelength(), QStringLiteral("595-750"));
    // This needs two stored parts at once: the flag in the readout config and the Kinetic method.
    // Losing either would make it read false.
    EXPECT_TRUE(loaded.rapid_measurement());
    EXPECT_EQ(loaded.assigned_labels()[0]->index(), 1);
}

TEST_F(ZorvaneStorage, DocumentFileImportsUnderANewIdOrTheKeptOne)
{
    auto const record = filled_record();
    auto const registered = registry("zrv");
    data::persistence::PersistenceManager<data::protocol::BaseProtocol> files(registered);
    files.register_type<ZorvaneProtocolManager>("osr.zrv.protocol", 1, "kvp");

    // The braces matter: with parentheses this line would declare a function with a parameter
    // named record. The inner copy leaves record untouched for the comparisons below.
    ZorvaneProtocol const original{ZorvaneProtocol::Data(record)};
    ASSERT_TRUE(files.export_entity(original, folder() / "bradford"));
    // The export was given the path without an extension; "kvp" from the registration is added to
    // it.
    auto const file = folder() / "bradford.kvp";
    ASSERT_TRUE(std::filesystem::exists(file));

    auto const copy = std::dynamic_pointer_cast<ZorvaneProtocol>(files.import(file, data::persistence::ImportMode::NewId));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->id(), original.id());
    auto const imported = copy->data();
    // Compared part by part, since the new id keeps the two records from being equal as a whole.
    EXPECT_EQ(imported.readout_config, record.readout_config);
    EXPECT_EQ(imported.evaluation, record.evaluation);
    EXPECT_EQ(imported.kinetic_config, record.kinetic_config);
    EXPECT_EQ(imported.known_components, record.known_components);
    EXPECT_EQ(imported.plate_layout, record.plate_layout);
    EXPECT_EQ(copy->name(), "Bradford");

    auto const kept = files.import(file, data::persistence::ImportMode::KeepId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->id(), original.id());
    // One row from each import. The original was only exported and never put into the list, so
    // keeping its id meets no row with the same one.
    EXPECT_EQ(list(*registered).rows().size(), 2);
    EXPECT_TRUE(files.last_error().isEmpty());
}
