#pragma once

#include "foundation/data/database/database_connection.h"
#include "foundation/data/database/database_notifier.h"
#include "foundation/data/database/database_salvage.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace osr::foundation::data {
struct DatabaseModifier;
}

namespace osr::foundation::data::detail {

class DatabasePrivate {
public:
    DatabasePrivate(std::string name, std::filesystem::path folder, DatabaseModifier const& modifier);
    // The existing database in `folder`, only read: nothing is written into its folder.
    DatabasePrivate(std::string name, std::filesystem::path folder);

    std::string const name;
    std::filesystem::path const folder;
    // This handle's name in the change log; its listeners skip what it wrote.
    std::string const writer;
    ConnectionPool pool;
    ChangeNotifier notifier;
    // Whether the file has the summaries' table; a handle that writes makes it as it opens.
    bool summaries = true;
    DamageLog damage;
};

// A name for a writer in the change log that no other handle or migrator has.
std::string new_writer_name();

// Logs a change of one document for the listeners of other writers, inside the caller's transaction.
void record_change(Connection& connection, std::string_view scope, std::string_view type, std::string_view id,
                   std::string_view writer);

} // namespace osr::foundation::data::detail
