/*
 * Reads protocols back from the text the database stores, so that a test sees what was written and
 * not the document in memory, and disturbs the stored documents from outside. A protocol goes
 * through the manager of its kind to the stored text and becomes a new object, which is kept until
 * the helper goes. The workflow steps are given only for such a kept object, while fitting
 * parameters and criteria are read from whatever protocol is passed in. The methods that fill the
 * disk or remove a document work from the database file's path and leave the shared database
 * handle alone.
 */
#include "stored_protocols.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"
#include "data/protocol/editing/steps_model.h"
#include "data/protocol/protocol_kinds.h"
#include "data/protocol/undecided/undecided_protocol_manager.h"
#include "data/protocol/undecided/undecided_protocol_serializer.h"
#include "data/protocol/zorvane/zorvane_protocol_manager.h"
#include "data/protocol/zorvane/zorvane_protocol_serializer.h"

#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "full_disk.h"
#include "removed_behind.h"

#include <boost/uuid/uuid_io.hpp>

#include <QQmlEngine>

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace kivo::test {

namespace {

using data::protocol::BaseProtocol;

// The stored text of the document, read into a new document of the manager's type.
template<class Manager>
std::shared_ptr<BaseProtocol> read_stored(osr::foundation::data::DataManagerRegistry& registry,
                                          osr::foundation::data::Database const& database, char const* type,
                                          BaseProtocol const& protocol)
{
    // A document the manager does not report as stored ends here, before the database is asked for
    // its text.
    auto const manager = registry.manager<Manager>();
    if (!manager || !manager->stored(protocol.id()))
        return nullptr;
    // One id is asked for, so the first text is the protocol's; the check for an empty answer must
    // come before front().
    auto const texts = database.load({boost::uuids::to_string(protocol.id())}, "protocol", type);
    if (texts.empty())
        return nullptr;
    using Data = typename Manager::DocData;
    // Built from the text alone, so a change made to the listed document but not written does not
    // show in it.
    return std::make_shared<typename Manager::Doc>(osr::foundation::data::Serializer<Data>::deserialize(texts.front()));
}

} // namespace

StoredProtocols::StoredProtocols(std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry,
                                 std::shared_ptr<osr::foundation::data::Database> database,
                                 std::filesystem::path database_file)
    : registry_(std::move(registry))
    , database_(std::move(database))
    , database_file_(std::move(database_file))
{
}

bool StoredProtocols::set_disk_full(bool full) const
{
    // SQLite usually hands back a handle even when opening fails, so the close below runs in both
    // cases; on null it does nothing.
    sqlite3* db = nullptr;
    bool done = sqlite3_open(database_file_.c_str(), &db) == SQLITE_OK;
    // Waits up to ten seconds for another connection's lock, where the statement would otherwise
    // fail at once as busy.
    sqlite3_busy_timeout(db, 10'000);
    done = done && sqlite3_exec(db, full ? fill_the_disk : free_the_disk, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

bool StoredProtocols::remove_elsewhere(QObject* object) const
{
    auto const* protocol = qobject_cast<data::protocol::BaseProtocol const*>(object);
    // Gives the scope and type the document is stored under; a protocol without them has no stored
    // document to name.
    auto const* kept = data::protocol::capability_of<data::protocol::KeptProtocols>(protocol);
    if (kept == nullptr)
        return false;
    // The handle is opened by name and parent folder, both taken from the file's path:
    // /tmp/lab/kivo/data.db gives the name "kivo" and the folder /tmp/lab. The file's own name
    // plays no part, and stem() would cut an extension off the folder's name.
    auto const folder = database_file_.parent_path();
    // The caller is QML, which cannot catch a C++ exception, so a failure to open or remove
    // becomes false.
    try {
        osr::foundation::data::Database elsewhere(folder.stem().string(),
                                                  osr::foundation::data::DatabaseModifier{"Kivo", "elsewhere"},
                                                  folder.parent_path());
        elsewhere.remove(boost::uuids::to_string(protocol->id()), kept->collection.scope, kept->collection.type);
        return true;
    } catch (std::exception const&) {
        return false;
    }
}

bool StoredProtocols::remove_behind(QObject* object) const
{
    auto const* protocol = qobject_cast<data::protocol::BaseProtocol const*>(object);
    auto const* kept = data::protocol::capability_of<data::protocol::KeptProtocols>(protocol);
    // The qualified name reaches the free function; a plain remove_behind would find this method.
    // The null test comes first because the arguments read through the pointer.
    return kept != nullptr
           && kivo::test::remove_behind(database_file_, kept->collection.scope, kept->collection.type,
                                        boost::uuids::to_string(protocol->id()));
}

StoredProtocols::~StoredProtocols() = default;

// Each branch pairs a manager with the type its documents are stored under, and the two must
// match. A new kind of protocol needs a branch of its own, or it reads back as null.
QObject* StoredProtocols::read_back(QObject* object)
{
    namespace protocol = data::protocol;
    auto const* listed = qobject_cast<BaseProtocol const*>(object);
    if (!listed)
        return nullptr;
    std::shared_ptr<BaseProtocol> stored;
    if (qobject_cast<protocol::pelquin::PelquinProtocol const*>(listed))
        stored = read_stored<protocol::pelquin::PelquinProtocolManager>(*registry_, *database_, "plq", *listed);
    else if (qobject_cast<protocol::miravex::MiravexProtocol const*>(listed))
        stored = read_stored<protocol::miravex::MiravexProtocolManager>(*registry_, *database_, "mvx", *listed);
    else if (qobject_cast<protocol::zorvane::ZorvaneProtocol const*>(listed))
        stored = read_stored<protocol::zorvane::ZorvaneProtocolManager>(*registry_, *database_, "zrv", *listed);
    else if (qobject_cast<protocol::undecided::UndecidedProtocol const*>(listed))
        stored = read_stored<protocol::undecided::UndecidedProtocolManager>(*registry_, *database_, "undecided", *listed);
    if (!stored)
        return nullptr;
    // Growing the vector moves the shared pointers, not the protocols, so pointers given out
    // earlier stay valid. Reading a protocol twice gives two objects, the first still showing the
    // older text.
    read_.push_back(stored);
    // Kept here: the JS engine would otherwise take the returned object for its own.
    QQmlEngine::setObjectOwnership(stored.get(), QQmlEngine::CppOwnership);
    return stored.get();
}

QVariantList StoredProtocols::workflow_steps(QObject* stored) const
{
    // The model below wants a shared owner, which a bare pointer from QML cannot give, so it is
    // looked up among the kept ones. A listed protocol is not found and gives an empty list.
    auto const found = std::ranges::find_if(read_, [stored](auto const& protocol) { return protocol.get() == stored; });
    if (found == read_.end())
        return {};
    data::protocol::editing::StepsModel const model{std::shared_ptr<BaseProtocol const>(*found)};
    QVariantList steps;
    auto const roles = model.roleNames();
    for (int row = 0; row < model.rowCount(); ++row) {
        QVariantMap step;
        // Takes the roles from the model itself, so a role added there appears in the maps with no
        // change here.
        for (auto [role, name] : roles.asKeyValueRange())
            step.insert(QString::fromUtf8(name), model.data(model.index(row), role));
        steps.append(step);
    }
    return steps;
}

QVariantMap StoredProtocols::fitting_parameter_values(QObject* stored) const
{
    QVariantMap values;
    auto const* read = qobject_cast<BaseProtocol*>(stored);
    if (read == nullptr)
        return values;
    auto const* parameters = read->fitting_parameters();
    for (std::size_t index = 0; index < parameters->count(); ++index) {
        auto const parameter = parameters->parameter(index);
        // A value may be unset or hold something other than a double, on which std::get would
        // throw. Of two parameters with one name, the later one stays in the map.
        if (parameter && parameter->value && std::holds_alternative<double>(*parameter->value))
            values.insert(QString::fromStdString(parameter->name), std::get<double>(*parameter->value));
    }
    return values;
}

// Criteria switched off are listed too, with "enabled" false. An object that is no protocol gives
// an empty list, just like a protocol without criteria.
QVariantList StoredProtocols::validation_criteria(QObject* stored) const
{
    QVariantList criteria;
    if (auto const* read = qobject_cast<BaseProtocol*>(stored)) {
        for (auto const& criterion : read->validation_criteria())
            criteria.append(QVariantMap{{"name", QString::fromStdString(criterion.name)},
                                        {"enabled", criterion.enabled},
                                        {"formula", QString::fromStdString(criterion.formula.text)},
                                        {"blank", criterion.formula.use_blank_correction}});
    }
    return criteria;
}

} // namespace kivo::test
