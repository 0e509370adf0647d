/*
 * Writes single Miravex documents to disk through the same managers the application uses, so what
 * lands there has passed through its own export and storage code. Each writer builds a
 * DocumentSide, waits for both registries to load, adds one named document at the top of a list,
 * then exports it or leaves it in the database. The export writers work on a ScratchSide whose
 * folder vanishes afterwards, while the database writer works in the caller's folder and keeps the
 * result.
 */
#include "document_files.h"

#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "frame/data_managers.h"

#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "wait_for.h"

#include <QTemporaryDir>

#include <memory>

namespace kivo::test {

namespace {

using osr::foundation::data::DataManagerRegistry;

// Both registries with their data managers over the database `name` in `folder`, loaded.
struct DocumentSide {
    DocumentSide(std::filesystem::path const& folder, std::string const& name)
        : database(std::make_shared<osr::foundation::data::Database>(
              name, osr::foundation::data::DatabaseModifier{"Kivo", "test"}, folder))
    {
        frame::register_data_managers(*protocols, *assays, database);
        // A wait that runs out leaves `loaded` false, and each writer then returns false before
        // touching a list.
        loaded = wait_for([this] { return !protocols->loading() && !assays->loading(); }, 10000);
    }

    std::shared_ptr<osr::foundation::data::Database> database;
    std::shared_ptr<DataManagerRegistry> protocols = std::make_shared<DataManagerRegistry>();
    std::shared_ptr<DataManagerRegistry> assays = std::make_shared<DataManagerRegistry>();
    bool loaded = false;
};

// Over a database of its own, which goes with it.
struct ScratchSide {
    // Declared before `side`, whose initializer reads its path; destruction runs in reverse, so
    // the database is let go before the folder is removed.
    QTemporaryDir folder;
    DocumentSide side{folder.path().toStdString(), "kivo_db"};
};

auto new_protocol(DocumentSide const& side, std::string const& name)
{
    auto protocol = side.protocols->manager<data::protocol::miravex::MiravexProtocolManager>()->list_model().emplace(0);
    protocol->set_name(name);
    return protocol;
}

} // namespace

bool write_protocol_file(QString const& path, std::string const& name)
{
    ScratchSide const scratch;
    if (!scratch.side.loaded)
        return false;
    return data::persistence::create_protocol_persistence_manager(scratch.side.protocols)
        ->export_entity(*new_protocol(scratch.side, name), path.toStdString());
}

bool write_protocol_database(std::filesystem::path const& folder, std::string const& database, std::string const& name)
{
    DocumentSide const side(folder, database);
    if (!side.loaded)
        return false;
    new_protocol(side, name);
    // The new name may still be waiting to be stored, so writes are finished before the side goes
    // and true is returned.
    side.protocols->finish_writes();
    return true;
}

bool write_result_file(QString const& path, std::string const& name)
{
    ScratchSide const scratch;
    auto const& side = scratch.side;
    if (!side.loaded)
        return false;
    // The result takes a default-made protocol, so none has to be in the protocol registry first.
    auto const result = side.assays->manager<data::assay::miravex::MiravexAssayManager>()->list_model().emplace(
        0, data::protocol::miravex::MiravexProtocol());
    result->set_name(name);
    return data::persistence::create_assay_persistence_manager(side.assays)->export_entity(*result, path.toStdString());
}

} // namespace kivo::test
