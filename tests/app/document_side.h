#pragma once

// The application's document side as start-up builds it: the application's database, the
// protocol and assay registries with their data managers, and the protocol files' manager. Tests
// that restart it make a new one on the same database folder.

#include "data/database/application_database.h"
#include "data/persistence/persistence_managers.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_list_model.h"
#include "frame/data_managers.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/data/database/database.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kivo::test {

// Removes the application's database, which every test of a process shares, so that a test
// starts without documents.
inline void forget_application_database()
{
    std::filesystem::remove_all(data::database::DataFolder::application().database());
}

struct DocumentSide {
    DocumentSide()
    {
        data::protocol::ProtocolListModel::set_error_check(&data::protocol::errors::has_protocol_errors);
        frame::register_data_managers(*protocols, *assays, database);
        files = data::persistence::create_protocol_persistence_manager(protocols);
    }
    DocumentSide(DocumentSide const&) = delete;
    DocumentSide& operator=(DocumentSide const&) = delete;
    ~DocumentSide() { data::protocol::ProtocolListModel::set_error_check(nullptr); }

    std::shared_ptr<osr::foundation::data::Database> database = std::make_shared<osr::foundation::data::Database>(
        std::string(data::database::application_database_name), osr::foundation::data::DatabaseModifier{"Kivo", "test"},
        data::database::DataFolder::application().directory());
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<data::persistence::ProtocolPersistenceManager> files;
};

} // namespace kivo::test
