// A Miravex protocol survives the document storage (a data manager over a database) and a
// document file (export, then import under a new id or the kept one) with all its settings.
#include "data/persistence/persistence_manager.h"
#include "data/protocol/miravex/miravex_protocol_model.h"
#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_storage.h"

#include "../support/protocol_storage_test.h"

#include "data/protocol/plate/plate_layout_model.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace v1 = osr::foundation::data::module::v1;
namespace v3 = osr::foundation::data::module::v3;
using data::protocol::miravex::MiravexProtocol;
using data::protocol::miravex::MiravexProtocolModel;
using Manager = osr::foundation::data::DataManager<MiravexProtocolModel, osr::foundation::data::DataStorage<MiravexProtocol>>;

// A protocol with something in every part of its record.
MiravexProtocol::Data filled_record()
{
    // The settings are made through the protocol's own setters, so the record has the form a
    // user's work would give it. The values differ from the defaults, because a part lost in
    // storage and replaced by its default would otherwise go unnoticed.
    MiravexProtocol protocol;
    protocol.set_name("Fluorescein");
    protocol.set_filter_set(426, 498, 507, 584);
    protocol.set_integration_time_milliseconds(150);
    protocol.set_orientation(MiravexProtocol::Orientation::Bottom);
    protocol.set_automatic_measurement(true);
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_analysis(data::protocol::Analysis::Regression);
    protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FourPL);
    // The standard needs a real id, since the plate assignment below refers to the component by
    // that id and not by its position.
    v1::WellDataTableComponent standard{.id = boost::uuids::random_generator()(),
                                        .name = "Standard",
                                        .label = "ST",
                                        .color_hex = "#112233",
                                        .config = v1::StandardDataTableConfig{"nM", true},
                                        .table = {.column_names = {"concentration"}, .rows = {{v3::TableCell(1.5)}}}};
    protocol.add_known_component(standard);
    protocol.add_control_component(v1::WellDataTableComponent{
        .id = boost::uuids::random_generator()(), .label = "BK", .config = v1::SubtractionWellDataTableConfig{true}});
    protocol.plate_layout_model()->set_assignment(0, QString::fromStdString(boost::uuids::to_string(standard.id)), 0);
    protocol.q_set_new(false);
    // The protocol is local, so its record is returned by value and outlives it.
    return protocol.data();
}

using MiravexStorage = kivo::test::stored::ProtocolStorageTest<Manager>;

} // namespace

TEST_F(MiravexStorage, ProtocolComesBackFromTheDatabaseAsItWasStored)
{
    auto const record = filled_record();
    {
        // The first registry is gone at the end of this block. The second one below then has to
        // read the protocol from the database and cannot find it in the memory of the first.
        auto const first = registry("mvx");
        // The list gets a copy of the record to move from, which leaves record unchanged as the
        // yardstick for the loaded one.
        list(*first).emplace(0, MiravexProtocol::Data(record));
    }
    auto const second = registry("mvx");
    ASSERT_EQ(list(*second).rows().size(), 1);
    auto const& loaded = *list(*second).rows().front();
    EXPECT_EQ(loaded.data(), record);
    // The assignment was made with 0 as its last argument and shows up as index 1 on the label, so
    // the two do not count from the same number.
    EXPECT_EQ(loaded.assigned_labels()[0]->index(), 1);
    EXPECT_TRUE(loaded.use_blank_correction());
}

TEST_F(MiravexStorage, DocumentFileImportsUnderANewIdOrTheKeptOne)
{
    auto const record = filled_record();
    auto const registered = registry("mvx");
    data::persistence::PersistenceManager<data::protocol::BaseProtocol> files(registered);
    // The type has to be registered before exporting or importing. The last argument is the file
    // extension: the export below is given the path "fluorescein" and writes "fluorescein.kvp".
    files.register_type<Manager>("osr.mvx.protocol", 1, "kvp");

    MiravexProtocol const original{MiravexProtocol::Data(record)};
    ASSERT_TRUE(files.export_entity(original, folder() / "fluorescein"));
    auto const file = folder() / "fluorescein.kvp";
    ASSERT_TRUE(std::filesystem::exists(file));

    auto const copy = std::dynamic_pointer_cast<MiravexProtocol>(files.import(file, data::persistence::ImportMode::NewId));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->id(), original.id());
    auto expected = record;
    // An import under a new id differs from the original in this id and in its time stamps, so
    // these are brought into line, and the content is then compared part by part.
    expected.common.id = copy->id();
    auto imported = copy->data();
    imported.common.last_user_modified = expected.common.last_user_modified;
    imported.common.last_system_modified = expected.common.last_system_modified;
    imported.common.created = expected.common.created;
    EXPECT_EQ(imported.readout_config, expected.readout_config);
    EXPECT_EQ(imported.evaluation, expected.evaluation);
    EXPECT_EQ(imported.known_components, expected.known_components);
    // The layout refers to components by id. It can match the original only if the components keep
    // their ids while the protocol gets a new one.
    EXPECT_EQ(imported.plate_layout, expected.plate_layout);
    EXPECT_EQ(imported.kinetic_config, expected.kinetic_config);
    EXPECT_EQ(copy->name(), "Fluorescein");

    // The original was built outside the registry, so its id is still free there and the import
    // can keep it. The list then holds the two imports and nothing else, which gives the size of
    // 2.
    auto const kept = files.import(file, data::persistence::ImportMode::KeepId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->id(), original.id());
    EXPECT_EQ(list(*registered).rows().size(), 2);
    EXPECT_TRUE(files.last_error().isEmpty());
}
