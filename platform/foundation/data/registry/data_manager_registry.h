#pragma once

#include "foundation/data/registry/base_data_manager.h"

#include <QObject>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class QAbstractItemModel;

namespace osr::foundation::data {

class Database;

namespace detail {
class DataManagerRegistryPrivate;
}

// The data managers of one document family (the protocols, or the assays), at most one of each
// manager type, in the order they were added. Its model lists the documents of every manager one
// after the other, and it is loading while any of its managers is.
//
//   registry->emplace_manager<PelquinProtocolManager>(database, "protocol", "plq");
//   auto const pelquin = registry->manager<PelquinProtocolManager>();   // empty when not registered
class DataManagerRegistry : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loading_changed)
    Q_PROPERTY(bool store_failing READ store_failing NOTIFY store_failing_changed)

public:
    explicit DataManagerRegistry(QObject* parent = nullptr);
    ~DataManagerRegistry() override;

    [[nodiscard]] std::vector<std::shared_ptr<BaseDataManager>> const& managers() const;
    void add_manager(std::shared_ptr<BaseDataManager> manager);

    // Creates an M from the database and the collection's scope and type, and adds it. Throws
    // std::runtime_error "The given manager type is already registered: {}" when this registry
    // already holds an M; then nothing is created.
    template<class M>
    void emplace_manager(std::shared_ptr<Database> database, std::string const& scope, std::string const& type)
    {
        if (find(typeid(M)))
            throw_already_registered(typeid(M).name());
        add_manager(std::make_shared<M>(std::move(database), scope, type));
    }

    // The registered manager of exactly the type M, or an empty pointer.
    template<class M>
    [[nodiscard]] std::shared_ptr<M> manager() const
    {
        return std::static_pointer_cast<M>(find(typeid(M)));
    }

    // One list of the documents of every manager, in the order the managers were added, with the
    // role names of their models.
    [[nodiscard]] QAbstractItemModel* model() const;
    [[nodiscard]] bool loading() const;
    // Whether writes of any manager's documents fail (and wait): changes are not saved.
    [[nodiscard]] bool store_failing() const;
    // Each manager's leave_documents_to_exit, once nothing shows their lists any more.
    void leave_documents_to_exit() const;
    // Each manager's hold_writes.
    void hold_writes() const;
    // Each manager's finish_writes.
    void finish_writes() const;
    // Any thread: whether a manager noted changes it has not handed to its storage yet, and each
    // manager's finish_queued_writes.
    [[nodiscard]] bool changes_noted() const;
    void finish_queued_writes() const;
    // Each manager's defer_first_load, and start_first_load.
    void defer_first_loads() const;
    void start_first_loads() const;

Q_SIGNALS:
    void loading_changed();
    void store_failing_changed();

private:
    [[nodiscard]] std::shared_ptr<BaseDataManager> find(std::type_info const& type) const;
    void for_each_manager(void (BaseDataManager::*action)()) const;
    [[noreturn]] static void throw_already_registered(char const* type_name);
    void update_loading();
    void update_store_failing();

    std::unique_ptr<detail::DataManagerRegistryPrivate> d_;
};

} // namespace osr::foundation::data
