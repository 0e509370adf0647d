#include "data/persistence/persistence_managers.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace data::persistence {

namespace {

class RegisteredFileTypes {
public:
    void add(FileTypes types)
    {
        std::scoped_lock const lock(mutex_);
        if (std::ranges::none_of(types_, [&types](FileTypes const& known) { return known.type == types.type; }))
            types_.push_back(std::move(types));
    }

    [[nodiscard]] std::vector<FileTypes> all() const
    {
        std::scoped_lock const lock(mutex_);
        return types_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<FileTypes> types_;
};

RegisteredFileTypes& registered_file_types()
{
    static RegisteredFileTypes types;
    return types;
}

} // namespace

void register_file_types(FileTypes types)
{
    registered_file_types().add(std::move(types));
}

// The file types in the order the models told them: Pelquin comes before Miravex, the order in
// which an export asks the types. Undecided protocols and the Zorvane documents have no files.
std::shared_ptr<ProtocolPersistenceManager> create_protocol_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry)
{
    auto manager = std::make_shared<ProtocolPersistenceManager>(std::move(registry), max_protocol_content_size);
    for (auto const& types : registered_file_types().all())
        types.add_protocol_files(*manager);
    return manager;
}

std::shared_ptr<AssayPersistenceManager> create_assay_persistence_manager(
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry)
{
    auto manager = std::make_shared<AssayPersistenceManager>(std::move(registry), max_result_content_size);
    for (auto const& types : registered_file_types().all())
        types.add_result_files(*manager);
    return manager;
}

} // namespace data::persistence
