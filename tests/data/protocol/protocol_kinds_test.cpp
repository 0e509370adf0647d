// A reader model tells the settings its protocol type as it registers, so the settings take a new
// model's type without naming it.

#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_kinds.h"
#include "data/settings/application_settings.h"

#include "../settings/settings_fixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <string>

namespace kivo::test::protocol_kinds {
namespace {

using data::protocol::BaseProtocol;
using data::protocol::KeptProtocols;
using data::protocol::ProtocolKind;
using data::protocol::ReaderModel;
using Type = ProtocolKind::Type;

// Builds a reader model of which only the name means anything. Its callbacks are stubs: no device
// matches, nothing is watched and no protocol is made for a reader, so registering it needs no
// hardware.
ReaderModel reader_model(char const* name)
{
    return {
        .name = name,
        .device_types = {},
        .lists_readers_without_protocol = false,
        .compatibility = [](BaseProtocol const&) -> ReaderModel::Compatibility {
            // Compatibility has two stages: the protocol gives a predicate, and the predicate
            // judges a device and its type. This one refuses each device.
            return [](osr::devices::Device const*, data::protocol::DeviceType) { return false; };
        },
        .watch_reader_needs = [](BaseProtocol const&, QObject*, std::function<void()> const&) {},
        .for_reader = [](osr::devices::Device const&) -> std::shared_ptr<BaseProtocol> { return nullptr; },
    };
}

// The capability that marks a kind's protocols as kept by the application. Its manager callback
// adds nothing, so no database is needed.
KeptProtocols const kept{.collection = {"protocol", "kept-by-a-test"},
                         .add_manager = [](KeptProtocols::Registry&, std::shared_ptr<osr::foundation::data::Database> const&,
                                           KeptProtocols::Collection const&) {}};

// Only the id, type and capabilities vary between the kinds below. The document is the base
// class's meta-object, since these types have no protocol class of their own here.
ProtocolKind kind(std::string type_id, Type type, data::protocol::Capabilities capabilities)
{
    return {
        .type_id = std::move(type_id),
        .type = type,
        .document = &BaseProtocol::staticMetaObject,
        .run_blocker = [](BaseProtocol const&) -> char const* { return nullptr; },
        .list = nullptr,
        .capabilities = std::move(capabilities),
    };
}

class ProtocolKindRegistration : public SettingsTest {};

// Types no release registered a reader model for: one whose protocols the application keeps, one
// whose it does not, and one readers do not run.
TEST_F(ProtocolKindRegistration, AReaderModelsTypeBecomesOneTheUserMayKnow)
{
    data::protocol::register_protocol_kind(kind("test-dravik", Type::Dravik, {reader_model("Dravik"), kept}));
    data::protocol::register_protocol_kind(kind("test-sorbeth", Type::Sorbeth, {reader_model("Sorbeth")}));
    // The cast makes type 6 without naming an enumerator. It is kept but has no reader model, the
    // reverse of Sorbeth.
    data::protocol::register_protocol_kind(kind("test-unread", static_cast<Type>(6), {kept}));

    data::settings::ApplicationSettings settings;
    for (auto const type : {3, 2, 6})
        settings.register_protocol_type(type);

    // Type 3 has a reader model and is kept, so it is offered. Type 2 lacks the second and type 6
    // the first.
    EXPECT_EQ(settings.known_protocol_types(), QList<int>{3}) << "the type not kept is known but not offered";
    // The setting holds names, not numbers, in the order registered: 3, then 2. Type 6 leaves no
    // entry.
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/known_protocol_types")).toStringList(),
              (QStringList{QStringLiteral("Dravik"), QStringLiteral("Sorbeth")}));
}

} // namespace
} // namespace kivo::test::protocol_kinds
