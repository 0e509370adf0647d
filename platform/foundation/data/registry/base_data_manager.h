#pragma once

namespace osr::foundation::data {

class StorableQAbstractListModel;

// What a registry knows of a data manager: its list model and its loading state. The managers
// themselves are templates over their document type.
class BaseDataManager {
public:
    BaseDataManager() = default;
    virtual ~BaseDataManager();
    BaseDataManager(BaseDataManager const&) = delete;
    BaseDataManager& operator=(BaseDataManager const&) = delete;

    [[nodiscard]] virtual StorableQAbstractListModel* model() = 0;
    virtual void load() = 0;
    // The first load starts once the event loop runs, unless it is deferred: it then waits for
    // start_first_load (which starts it at once when it was not deferred and has not started).
    virtual void defer_first_load() {}
    virtual void start_first_load() {}
    [[nodiscard]] virtual bool loading() const = 0;
    // The process ends once the manager goes: its documents are left to the exit instead of being
    // freed one by one. What waits to be stored is still stored as it goes.
    virtual void leave_documents_to_exit() {}
    // Stores what waits and returns once the database holds it (or, when writes fail, once they
    // were tried a last time), for a process that leaves without destroying the manager. Loads
    // stop.
    virtual void finish_writes() {}
    // Any thread: whether documents were changed that the manager has not handed to its storage
    // yet (it does so once the event loop turns).
    [[nodiscard]] virtual bool changes_noted() const { return false; }
    // Any thread: returns once the database holds what the storage was handed, for a process that
    // leaves while the thread of the lists is kept from its loop. Changes noted after stay unstored.
    virtual void finish_queued_writes() {}
    // Keeps every write of the manager's documents waiting from now on (the database was found
    // damaged); the list model then shows its writes failing.
    virtual void hold_writes() = 0;
};

} // namespace osr::foundation::data
