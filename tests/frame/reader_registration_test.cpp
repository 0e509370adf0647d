// Each device model is described once, in its own folders, and registered at start-up: every
// registered model answers what each layer asks of it, and a protocol of a type nobody registered is
// of no device model, everywhere, without a crash.

#include "test_protocol.h"

#include "data/assay/assay_readers.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/errors/protocol_checks.h"
#include "data/protocol/protocol_list_actions.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_readers.h"
#include "data/protocol/reader_registry.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "controllers/protocol/protocol_filters.h"
#include "frame/reader_registration.h"
#include "readout/jobs/job_plan.h"
#include "readout/readout_readers.h"

#include "foundation/data/registry/data_manager_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using frame::register_readers;

namespace kivo::test::readers {
namespace {

using data::protocol::BaseProtocol;
using DeviceType = data::protocol::ProtocolReader::DeviceType;

template<class Record>
Record const* with_type(std::vector<Record const*> const& records, std::string const& type_id)
{
    auto const found = std::ranges::find_if(records, [&type_id](Record const* record) { return record->type_id == type_id; });
    return found == records.end() ? nullptr : *found;
}

TEST(ReaderRegistrationTest, EveryRegisteredDeviceModelAnswersInEveryLayer)
{
    std::set<std::string> registered;
    for (auto const* reader : data::protocol::protocol_readers()) {
        SCOPED_TRACE(reader->type_id);
        registered.insert(reader->type_id);
        EXPECT_NE(reader->document, nullptr);
        EXPECT_NE(reader->run_blocker, nullptr);
        EXPECT_EQ(data::protocol::protocol_reader_of(reader->type), reader) << "each type number is one type's";
        ASSERT_NE(reader->list, nullptr);
        EXPECT_NE(reader->list->list_model, nullptr);
        EXPECT_NE(reader->list->add_new, nullptr);
        EXPECT_NE(reader->list->add_copy, nullptr);
        EXPECT_NE(reader->list->remove, nullptr);
        EXPECT_NE(reader->list->stored, nullptr);
        auto const* results = with_type(data::assay::assay_readers(), reader->type_id);
        auto const* readout = with_type(readout::readout_readers(), reader->type_id);
        if (!reader->decided) {
            EXPECT_TRUE(reader->device_types.empty());
            EXPECT_EQ(results, nullptr) << "a protocol of no device model has no results";
            EXPECT_EQ(readout, nullptr) << "and runs on no reader";
            EXPECT_EQ(reader->method_name, nullptr) << "the type selector does not offer it";
            EXPECT_EQ(reader->add_from_undecided, nullptr);
            EXPECT_NE(reader->add_manager, nullptr);
            continue;
        }
        EXPECT_FALSE(reader->device_types.empty());
        for (auto const device_type : reader->device_types)
            EXPECT_EQ(data::protocol::protocol_reader_for(device_type), reader) << "each reader runs one type";
        EXPECT_NE(reader->model_name, nullptr);
        EXPECT_NE(reader->method_name, nullptr);
        EXPECT_NE(reader->container_name, nullptr);
        EXPECT_NE(reader->add_from_undecided, nullptr);
        EXPECT_NE(reader->for_reader, nullptr);
        EXPECT_NE(reader->compatibility, nullptr);
        EXPECT_NE(reader->watch_reader_needs, nullptr);
        ASSERT_NE(reader->checks, nullptr);
        EXPECT_NE(reader->checks->errors, nullptr);
        EXPECT_NE(reader->checks->device_errors, nullptr);
        EXPECT_NE(reader->checks->watch, nullptr);
        ASSERT_NE(results, nullptr);
        EXPECT_NE(results->document, nullptr);
        EXPECT_NE(results->assay_maker, nullptr);
        EXPECT_NE(results->remove, nullptr);
        EXPECT_EQ(results->add_manager != nullptr, reader->add_manager != nullptr)
            << "a model keeps its results where it keeps its protocols";
        ASSERT_NE(readout, nullptr);
        EXPECT_NE(readout->make_workflow, nullptr);
    }
    EXPECT_EQ(registered, (std::set<std::string>{"osr.mvx.protocol", "osr.plq.protocol", "osr.undecided.protocol",
                                                 "osr.zrv.protocol"}));
    std::vector<std::string> listed;
    for (auto const* readout : readout::readout_readers())
        if (readout->listed_driver != nullptr)
            listed.emplace_back(readout->listed_driver);
    EXPECT_EQ(listed, (std::vector<std::string>{"com.ostrel.pelquin", "com.ostrel.miravex"}))
        << "the Zorvane readers are never listed";
}

struct ModelCase {
    std::shared_ptr<BaseProtocol> protocol;
    std::string type_id;
    std::set<DeviceType> device_types;
    QString run_blocker;
    bool evaluation_formula;
};

TEST(ReaderRegistrationTest, EachProtocolFindsItsOwnDeviceModel)
{
    auto const pelquin = std::make_shared<data::protocol::pelquin::PelquinProtocol>();
    pelquin->set_wavelength(405);
    auto const zorvane = std::make_shared<data::protocol::zorvane::ZorvaneProtocol>();
    zorvane->set_wavelengths({});
    auto const miravex = std::make_shared<data::protocol::miravex::MiravexProtocol>();
    miravex->set_filter_sets({});
    std::vector<ModelCase> const cases{
        {pelquin, "osr.plq.protocol", {DeviceType::Pelquin}, {}, true},
        {zorvane, "osr.zrv.protocol", {DeviceType::Zorvane, DeviceType::ZorvaneAuto},
         QStringLiteral("protocol-error-no-wavelength"), false},
        {miravex, "osr.mvx.protocol", {DeviceType::Miravex}, QStringLiteral("no-filter-set-selected"), false},
        {std::make_shared<data::protocol::undecided::UndecidedProtocol>(), "osr.undecided.protocol", {},
         QStringLiteral("run-blocked-no-measurement-type"), false},
    };
    for (auto const& [protocol, type_id, device_types, run_blocker, evaluation_formula] : cases) {
        SCOPED_TRACE(type_id);
        auto const* reader = data::protocol::protocol_reader(protocol.get());
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->type_id, type_id);
        EXPECT_EQ(reader->device_types, device_types);
        EXPECT_EQ(controllers::protocol::detail::run_blocker(protocol.get()), run_blocker);
        EXPECT_EQ(reader->evaluation_formula != nullptr, evaluation_formula);
        EXPECT_EQ(data::protocol::is_undecided(protocol.get()), type_id == "osr.undecided.protocol");
    }
}

TEST(ReaderRegistrationTest, AProtocolOfNoRegisteredTypeIsOfNoDeviceModel)
{
    auto const protocol = std::make_shared<kivo::test::protocol::TestProtocol>();
    EXPECT_EQ(data::protocol::protocol_reader(protocol.get()), nullptr);
    EXPECT_EQ(data::assay::assay_reader(protocol.get()), nullptr);
    EXPECT_EQ(readout::readout_reader(protocol.get()), nullptr);
    EXPECT_FALSE(data::protocol::is_undecided(protocol.get()));
    EXPECT_TRUE(data::protocol::errors::detect_protocol_errors(*protocol).isEmpty());
    EXPECT_TRUE(data::protocol::errors::detect_protocol_device_errors(*protocol, nullptr).isEmpty());
    EXPECT_TRUE(controllers::protocol::detail::run_blocker(protocol.get()).isEmpty());
    EXPECT_FALSE(
        controllers::protocol::detail::compatibility_function(protocol.get())(nullptr, DeviceType::Pelquin));
    osr::foundation::data::DataManagerRegistry const assays;
    EXPECT_FALSE(readout::detail::plan_job(*protocol, assays, nullptr)) << "no run is planned";
    EXPECT_EQ(data::protocol::protocol_reader(nullptr), nullptr);
}

TEST(ReaderRegistrationTest, AMissingRegistrationIsToldOncePerType)
{
    struct Record {
        std::string type_id;
    };
    data::protocol::ReaderRegistry<Record> registry;
    registry.add({.type_id = "known"});
    std::vector<std::string> told;
    auto const tell = [&told](std::string_view type_id) { told.emplace_back(type_id); };
    EXPECT_EQ(registry.find("unknown", tell), nullptr);
    EXPECT_EQ(registry.find("unknown", tell), nullptr);
    ASSERT_NE(registry.find("known", tell), nullptr);
    EXPECT_EQ(registry.find("known", tell)->type_id, "known");
    EXPECT_EQ(told, std::vector<std::string>{"unknown"});
}

// Start-up adds the models' data managers in this order, and the document lists show them in it.
TEST(ReaderRegistrationTest, RecordsAreListedInTheOrderTheyWereRegistered)
{
    struct Record {
        std::string type_id;
    };
    data::protocol::ReaderRegistry<Record> registry;
    for (auto const* type_id : {"b", "c", "a", "c"})
        registry.add({.type_id = type_id});
    std::vector<std::string> listed;
    for (auto const* record : registry.all())
        listed.push_back(record->type_id);
    EXPECT_EQ(listed, (std::vector<std::string>{"b", "c", "a"}));
}

TEST(ReaderRegistrationTest, RegisteringAgainKeepsTheRecordsInPlace)
{
    auto const before = data::protocol::protocol_readers();
    auto const assays_before = data::assay::assay_readers();
    register_readers();
    EXPECT_EQ(data::protocol::protocol_readers(), before) << "lookups on other threads may hold a record";
    EXPECT_EQ(data::assay::assay_readers(), assays_before);
}

} // namespace
} // namespace kivo::test::readers
