#pragma once

#include <string>

namespace osr::foundation::data {

// One collection a `DatabaseMigrator` copies, named as the document storages name theirs.
struct DatabaseMigrationSpec {
    std::string scope;
    std::string type;
};

} // namespace osr::foundation::data
