// Each device model is described once, in its own folders, and registered at start-up: every
// registered model answers what each layer asks of it, and a protocol of a type nobody registered is
// of no device model, everywhere, without a crash.

#include "test_protocol.h"

#include "data/assay/assay_kinds.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/errors/protocol_checks.h"
#include "data/protocol/protocol_list_actions.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_kinds.h"
#include "data/protocol/kind_registry.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "controllers/protocol/protocol_filters.h"
#include "frame/reader_registration.h"
#include "readout/jobs/job_plan.h"
#include "readout/readout_kinds.h"

#include "foundation/data/database/stored_collections.h"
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
using DeviceType = data::protocol::ProtocolKind::DeviceType;

// Protocol, result and readout records live in separate lists and are tied together only by an
// equal type_id. A layer without a record for the type gives null, which the caller either expects
// or asserts against.
template<class Record>
Record const* with_type(std::vector<Record const*> const& records, std::string const& type_id)
{
    auto const found = std::ranges::find_if(records, [&type_id](Record const* record) { return record->type_id == type_id; });
    return found == records.end() ? nullptr : *found;
}

// Walks the protocol records and looks up the matching records of the other layers by type_id. The
// registration has to be done before this runs, as nothing here calls it. A new device model has
// to be added to the expected sets at the end, which are compared whole.
TEST(ReaderRegistrationTest, EveryRegisteredDeviceModelAnswersInEveryLayer)
{
    using data::protocol::ReaderModel;
    std::set<std::string> registered;
    for (auto const* kind : data::protocol::protocol_kinds()) {
        SCOPED_TRACE(kind->type_id);
        registered.insert(kind->type_id);
        EXPECT_NE(kind->document, nullptr);
        EXPECT_NE(kind->run_blocker, nullptr);
        // The type number has to lead back to the very same record; were it shared by two records,
        // the lookup could return only one of them and the other would fail here.
        EXPECT_EQ(data::protocol::protocol_kind_of(kind->type), kind) << "each type number is one type's";
        // An assertion rather than an expectation, because the next lines read through the
        // pointer. It ends the whole test, so the records after this one are not looked at.
        ASSERT_NE(kind->list, nullptr);
        EXPECT_NE(kind->list->list_model, nullptr);
        EXPECT_NE(kind->list->add_new, nullptr);
        EXPECT_NE(kind->list->add_copy, nullptr);
        EXPECT_NE(kind->list->remove, nullptr);
        EXPECT_NE(kind->list->stored, nullptr);
        auto const* results = with_type(data::assay::assay_kinds(), kind->type_id);
        auto const* readout = with_type(readout::readout_kinds(), kind->type_id);
        auto const* model = kind->capabilities.find<ReaderModel>();
        // The presence of a ReaderModel splits the records in two: without one, a type must have
        // neither results nor a readout and must not be selectable, though its protocols are still
        // kept.
        if (model == nullptr) {
            EXPECT_EQ(results, nullptr) << "a protocol of no device model has no results";
            EXPECT_EQ(readout, nullptr) << "and runs on no reader";
            EXPECT_EQ(kind->capabilities.find<data::protocol::SelectableType>(), nullptr)
                << "the type selector does not offer it";
            EXPECT_NE(kind->capabilities.find<data::protocol::KeptProtocols>(), nullptr);
            // The checks below read through the model, which is null here.
            continue;
        }
        EXPECT_FALSE(model->device_types.empty());
        // The way back from a device type has to end at this record too, so a device type claimed
        // by two models fails for at least one of them.
        for (auto const device_type : model->device_types)
            EXPECT_EQ(data::protocol::protocol_kind_for(device_type), kind) << "each reader runs one type";
        EXPECT_NE(model->name, nullptr);
        EXPECT_NE(kind->capabilities.find<data::protocol::SelectableType>(), nullptr);
        EXPECT_NE(kind->capabilities.find<data::protocol::errors::ProtocolChecks>(), nullptr);
        ASSERT_NE(results, nullptr);
        EXPECT_NE(results->document, nullptr);
        // Compares two presences, not two values: a model may have both capabilities or neither,
        // but not one without the other.
        EXPECT_EQ(results->capabilities.find<data::assay::KeptResults>() != nullptr,
                  kind->capabilities.find<data::protocol::KeptProtocols>() != nullptr)
            << "a model keeps its results where it keeps its protocols";
        ASSERT_NE(readout, nullptr);
    }
    EXPECT_EQ(registered, (std::set<std::string>{"osr.mvx.protocol", "osr.plq.protocol", "osr.undecided.protocol",
                                                 "osr.zrv.protocol"}));
    std::vector<std::string> listed;
    for (auto const* readout : readout::readout_kinds())
        if (auto const* readers = readout->capabilities.find<readout::ListedReaders>())
            listed.emplace_back(readers->driver);
    // A vector, so the order counts as well as the content: Pelquin comes before Miravex. A
    // readout without ListedReaders adds nothing.
    EXPECT_EQ(listed, (std::vector<std::string>{"com.ostrel.pelquin", "com.ostrel.miravex"}))
        << "the Zorvane readers are never listed";
    // What a database keeps, which its import and the carry of a damaged one take, each collection
    // with the check of a text read past SQLite.
    std::set<std::pair<std::string, std::string>> collections;
    for (auto const& collection : osr::foundation::data::stored_collections()) {
        ASSERT_NE(collection.problem, nullptr) << collection.scope << "/" << collection.type;
        // The text is well-formed JSON and even has an id, so a check that only parsed it, or only
        // looked for an id, would find no problem and fail here.
        EXPECT_TRUE(collection.problem(R"({"id":"00000000-0000-4000-8000-000000000001","text":"no document"})"))
            << collection.scope << "/" << collection.type;
        collections.emplace(collection.scope, collection.type);
    }
    EXPECT_EQ(collections, (std::set<std::pair<std::string, std::string>>{
                               {"protocol", "plq"}, {"assay", "plq"}, {"protocol", "mvx"}, {"assay", "mvx"},
                               {"protocol", "undecided"}}))
        << "no Zorvane documents are kept";
}

// One protocol and the answers expected for it. An empty run_blocker means that nothing stops a
// run, and empty device_types means that the type has no ReaderModel.
struct ModelCase {
    std::shared_ptr<BaseProtocol> protocol;
    std::string type_id;
    std::set<DeviceType> device_types;
    QString run_blocker;
    bool evaluation_formula;
};

// Starts from a protocol object instead of a record, and passes it on as a BaseProtocol pointer,
// so that the lookups have to find the model from the object itself.
TEST(ReaderRegistrationTest, EachProtocolFindsItsOwnDeviceModel)
{
    auto const pelquin = std::make_shared<data::protocol::pelquin::PelquinProtocol>();
    // With a wavelength set nothing blocks the Pelquin run. The other two models have their
    // choices cleared explicitly, so that each answers with its own blocker whatever a new
    // protocol starts with.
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
        auto const* kind = data::protocol::protocol_kind(protocol.get());
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->type_id, type_id);
        auto const* model = kind->capabilities.find<data::protocol::ReaderModel>();
        // A missing model counts as an empty set, which lets the undecided protocol share this
        // comparison with the device models.
        EXPECT_EQ(model == nullptr ? std::set<DeviceType>{} : model->device_types, device_types);
        EXPECT_EQ(controllers::protocol::detail::run_blocker(protocol.get()), run_blocker);
        EXPECT_EQ(kind->capabilities.find<data::protocol::CuvetteEvaluation>() != nullptr, evaluation_formula);
        EXPECT_EQ(data::protocol::is_undecided(protocol.get()), type_id == "osr.undecided.protocol");
    }
}

// Every lookup by type gives null, and the functions built on them must turn that into a harmless
// answer: no errors, no blocker, no compatible reader and no job.
TEST(ReaderRegistrationTest, AProtocolOfNoRegisteredTypeIsOfNoDeviceModel)
{
    auto const protocol = std::make_shared<kivo::test::protocol::TestProtocol>();
    EXPECT_EQ(data::protocol::protocol_kind(protocol.get()), nullptr);
    EXPECT_EQ(data::assay::assay_kind(protocol.get()), nullptr);
    EXPECT_EQ(readout::readout_kind(protocol.get()), nullptr);
    EXPECT_FALSE(data::protocol::is_undecided(protocol.get()));
    EXPECT_TRUE(data::protocol::errors::detect_protocol_errors(*protocol).isEmpty());
    EXPECT_TRUE(data::protocol::errors::detect_protocol_device_errors(*protocol, nullptr).isEmpty());
    EXPECT_TRUE(controllers::protocol::detail::run_blocker(protocol.get()).isEmpty());
    // The function returned for an unknown type has to be callable all the same; it is called at
    // once and must say no, even with a null first argument.
    EXPECT_FALSE(
        controllers::protocol::detail::compatibility_function(protocol.get())(nullptr, DeviceType::Pelquin));
    osr::foundation::data::DataManagerRegistry const assays;
    EXPECT_FALSE(readout::detail::plan_job(*protocol, assays, nullptr)) << "no run is planned";
    // No protocol at all is answered like one of an unregistered type.
    EXPECT_EQ(data::protocol::protocol_kind(nullptr), nullptr);
}

TEST(ReaderRegistrationTest, AMissingRegistrationIsToldOncePerType)
{
    struct Record {
        std::string type_id;
    };
    // A registry of its own, with a record type that has nothing but the type_id, keeps the
    // made-up names out of the records the application registers.
    data::protocol::KindRegistry<Record> registry;
    registry.add({.type_id = "known"});
    std::vector<std::string> told;
    // Stores a copy of each name, since a string_view does not keep its text alive.
    auto const tell = [&told](std::string_view type_id) { told.emplace_back(type_id); };
    EXPECT_EQ(registry.find("unknown", tell), nullptr);
    // The answer stays null the second time; only the telling is left out.
    EXPECT_EQ(registry.find("unknown", tell), nullptr);
    ASSERT_NE(registry.find("known", tell), nullptr);
    EXPECT_EQ(registry.find("known", tell)->type_id, "known");
    // Four lookups leave one entry: the first for "unknown" is told, its repeat is not, and the
    // two that find "known" never are.
    EXPECT_EQ(told, std::vector<std::string>{"unknown"});
}

// Start-up adds the models' data managers in this order, and the document lists show them in it.
TEST(ReaderRegistrationTest, RecordsAreListedInTheOrderTheyWereRegistered)
{
    struct Record {
        std::string type_id;
    };
    data::protocol::KindRegistry<Record> registry;
    // The second "c" neither adds a record nor moves the first: the list stays b, c, a, where
    // moving it would give b, a, c.
    for (auto const* type_id : {"b", "c", "a", "c"})
        registry.add({.type_id = type_id});
    std::vector<std::string> listed;
    for (auto const* record : registry.all())
        listed.push_back(record->type_id);
    EXPECT_EQ(listed, (std::vector<std::string>{"b", "c", "a"}));
}

// The lists hold pointers, so comparing them compares addresses. Registering again must not
// replace a record by an equal one elsewhere in memory, which would leave earlier holders with a
// dangling pointer.
TEST(ReaderRegistrationTest, RegisteringAgainKeepsTheRecordsInPlace)
{
    // Taken by value, so that it keeps the old pointers even if the second registration changes
    // the list.
    auto const before = data::protocol::protocol_kinds();
    auto const assays_before = data::assay::assay_kinds();
    register_readers();
    EXPECT_EQ(data::protocol::protocol_kinds(), before) << "lookups on other threads may hold a record";
    EXPECT_EQ(data::assay::assay_kinds(), assays_before);
}

} // namespace
} // namespace kivo::test::readers
