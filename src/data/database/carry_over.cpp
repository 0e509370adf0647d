#include "data/database/carry_over.h"

#include "data/database/application_database.h"
#include "log/log_categories.h"

#include "foundation/data/database/database.h"
#include "foundation/logging/logger.h"

#include <QDir>
#include <QTemporaryDir>

#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace data::database {

namespace {

using osr::foundation::data::Database;
using osr::foundation::data::KeyedText;
using Collection = std::pair<std::string, std::string>;

// Documents per write transaction, as the migrator writes them.
constexpr std::size_t batch_size = 200;

auto carry_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

// What the file names, then the application's own collections, which a damaged page may hide
// from the naming read.
std::set<Collection> collections_of(Database const& source)
{
    auto const named = source.collections();
    std::set<Collection> collections(named.begin(), named.end());
    for (auto const& [scope, type] : application_collections)
        collections.emplace(scope, type);
    return collections;
}

void carry_collection(Database const& source, Collection const& collection, Database& into, CarriedOver& carried)
{
    auto const& [scope, type] = collection;
    source.load_in_batches(scope, type, "last_user_modified", batch_size, [&](std::vector<std::string>& texts) {
        std::vector<KeyedText> keyed;
        keyed.reserve(texts.size());
        for (auto& text : texts) {
            try {
                keyed.push_back(Database::keyed(std::move(text)));
            } catch (std::invalid_argument const& error) {
                carry_log()->error("A text of collection {}/{} of the damaged database is no document: {}", scope, type,
                                error.what());
                ++carried.left_behind;
            }
        }
        into.write(keyed, {}, scope, type);
        carried.documents += keyed.size();
    });
}

std::size_t left_out_for_damage(Database const& source)
{
    std::size_t count = 0;
    for (auto const& met : source.damage_met())
        count += met.left_out.size();
    return count;
}

// A copy of the kept folder to read from, in a scratch folder beside it that goes with the copy.
struct ScratchCopy {
    explicit ScratchCopy(std::string const& name, std::filesystem::path const& damaged)
        : folder(QString::fromStdString((damaged.parent_path() / (name + ".carrying-XXXXXX")).string()))
    {
        if (!folder.isValid())
            throw std::runtime_error("no scratch folder could be made: " + folder.errorString().toStdString());
        std::filesystem::copy(damaged, path() / (name + ".cblite2"), std::filesystem::copy_options::recursive);
    }
    [[nodiscard]] std::filesystem::path path() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
};

} // namespace

CarriedOver carry_readable_documents(std::string const& name, std::filesystem::path const& damaged, Database& into)
{
    CarriedOver carried;
    try {
        ScratchCopy const scratch(name, damaged);
        auto const source = Database::open_read_only(name, scratch.path());
        for (auto const& collection : collections_of(*source)) {
            try {
                carry_collection(*source, collection, into, carried);
            } catch (std::exception const& error) {
                carry_log()->error("The documents of collection {}/{} of the damaged database could not all be carried "
                                "into the new one: {}",
                                collection.first, collection.second, error.what());
            }
        }
        carried.left_behind += left_out_for_damage(*source);
    } catch (std::exception const& error) {
        carry_log()->error("The damaged database '{}' could not be read: {}", damaged.string(), error.what());
    }
    carry_log()->info("{} documents of the damaged database were carried into the new one; {} could not be read",
                   carried.documents, carried.left_behind);
    return carried;
}

} // namespace data::database
