#pragma once

#include <string>

namespace osr::foundation::data {

// An application that writes a database: its name and version texts. Every handle records its
// modifier when it opens the database, so the database knows each application that ever wrote it.
struct DatabaseModifier {
    std::string name;
    std::string version;

    friend bool operator==(DatabaseModifier const&, DatabaseModifier const&) = default;
};

} // namespace osr::foundation::data
