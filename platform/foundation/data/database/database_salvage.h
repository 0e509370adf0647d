#pragma once

#include "foundation/data/database/database.h"
#include "foundation/data/database/database_connection.h"

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace osr::foundation::data::detail {

// A document's place in the order of the lists: its last-user-modified mark (none first), then
// its id.
using ListPlace = std::pair<std::optional<std::string>, std::string>;

// Steps the statement; false at its end, and where the file is damaged, `damage` then saying why.
[[nodiscard]] bool step_unless_damaged(Statement& statement, std::optional<std::string>& damage);

// What reads of one handle met of damage in its file, for DamageMet.
class DamageLog {
public:
    // A read of the collection met damage; `left_out` names a document it could not read.
    void met(std::string const& scope, std::string const& type, std::optional<std::string> const& left_out = {});
    // A read naming the collections met damage.
    void met_naming_collections();
    [[nodiscard]] std::vector<DamageMet> all() const;
    // Whether any read met damage.
    [[nodiscard]] bool any() const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::set<std::string>> collections_;
    bool naming_collections_ = false;
};

// Reads what a file damaged somewhere in the collection still gives of it after a read in the
// lists' order ended at the damage (`damage` says why), having handed out everything up to
// `after`: every row that either index or the table still names and that comes later, each read
// alone by its row number, in the lists' order, handed to `take` `batch_size` at a time as a list
// reads it (`listed`: with the summary kept beside the text). A row that cannot be read is logged
// and noted in `log` as left out.
void salvage_collection(Connection& connection, DamageLog& log, std::string const& scope, std::string const& type,
                        std::optional<ListPlace> const& after, std::string const& damage, bool listed,
                        std::size_t batch_size, std::function<void(std::vector<ListedText>& texts)> const& take);

} // namespace osr::foundation::data::detail
