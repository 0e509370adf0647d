/*
 * Gathers data managers of different document types behind one list model and one set of commands.
 * Adding a manager appends its model to a concatenating proxy and connects its state signals to
 * the registry. Those signals make the registry recompute its two flags over all managers and
 * announce only real changes. Commands go to the managers in turn, and a lookup finds one by its
 * concrete type.
 */
#include "foundation/data/registry/data_manager_registry.h"

#include "foundation/data/registry/storable_q_abstract_list_model.h"

#include <fmt/format.h>

#include <QConcatenateTablesProxyModel>

#include <algorithm>
#include <stdexcept>

namespace osr::foundation::data {

namespace detail {

// Qt 6.4's concatenation knows only the default roles; the views address documents by the
// role names of the document models, which every model of one family shares.
class ConcatenatedDocuments : public QConcatenateTablesProxyModel {
public:
    // Merges the names of all sources; where two use the same role number, the later source's name
    // wins.
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (auto const* source : sourceModels())
            names.insert(source->roleNames());
        return names;
    }
};

class DataManagerRegistryPrivate {
public:
    std::vector<std::shared_ptr<BaseDataManager>> managers;
    // The last combined states, kept so that an update can tell whether a signal is due.
    bool loading = false;
    bool store_failing = false;
    // Declared last, so it lets go of the managers' models before they may go.
    ConcatenatedDocuments documents;
};

} // namespace detail

DataManagerRegistry::DataManagerRegistry(QObject* parent)
    : QObject(parent)
    , d_(std::make_unique<detail::DataManagerRegistryPrivate>())
{
}

DataManagerRegistry::~DataManagerRegistry() = default;

std::vector<std::shared_ptr<BaseDataManager>> const& DataManagerRegistry::managers() const
{
    return d_->managers;
}

void DataManagerRegistry::add_manager(std::shared_ptr<BaseDataManager> manager)
{
    // Fetched before the shared pointer is moved into the list, after which `manager` is empty.
    auto* const model = manager->model();
    d_->managers.push_back(std::move(manager));
    d_->documents.addSourceModel(model);
    connect(model, &StorableQAbstractListModel::loading_data_changed, this, &DataManagerRegistry::update_loading);
    connect(model, &StorableQAbstractListModel::store_failing_changed, this, &DataManagerRegistry::update_store_failing);
    // The new manager may already be loading or failing, and a signal it sent before the
    // connections above was missed, so both flags are computed afresh here.
    update_loading();
    update_store_failing();
}

QAbstractItemModel* DataManagerRegistry::model() const
{
    // The registry keeps ownership; the pointer is valid only as long as the registry lives.
    return &d_->documents;
}

bool DataManagerRegistry::loading() const
{
    return d_->loading;
}

bool DataManagerRegistry::store_failing() const
{
    return d_->store_failing;
}

void DataManagerRegistry::leave_documents_to_exit() const
{
    for_each_manager(&BaseDataManager::leave_documents_to_exit);
}

void DataManagerRegistry::hold_writes() const
{
    for_each_manager(&BaseDataManager::hold_writes);
}

void DataManagerRegistry::finish_writes() const
{
    for_each_manager(&BaseDataManager::finish_writes);
}

bool DataManagerRegistry::changes_noted() const
{
    return std::ranges::any_of(d_->managers, [](auto const& manager) { return manager->changes_noted(); });
}

void DataManagerRegistry::finish_queued_writes() const
{
    for_each_manager(&BaseDataManager::finish_queued_writes);
}

void DataManagerRegistry::defer_first_loads() const
{
    for_each_manager(&BaseDataManager::defer_first_load);
}

void DataManagerRegistry::start_first_loads() const
{
    for_each_manager(&BaseDataManager::start_first_load);
}

// Calls through the member pointer are virtual, so each manager runs its own override, in the
// order of adding. The calls are made one after another: a slow one delays the rest.
void DataManagerRegistry::for_each_manager(void (BaseDataManager::*action)()) const
{
    for (auto const& manager : d_->managers)
        ((*manager).*action)();
}

std::shared_ptr<BaseDataManager> DataManagerRegistry::find(std::type_info const& type) const
{
    auto const found = std::ranges::find_if(d_->managers, [&type](auto const& manager) {
        // typeid on a reference to a polymorphic object gives its dynamic type, so the match is
        // exact: asking for a base class does not find a manager derived from it.
        auto const& held = *manager;
        return typeid(held) == type;
    });
    return found == d_->managers.end() ? nullptr : *found;
}

void DataManagerRegistry::throw_already_registered(char const* type_name)
{
    throw std::runtime_error(fmt::format("The given manager type is already registered: {}", type_name));
}

void DataManagerRegistry::update_loading()
{
    auto const loading = std::ranges::any_of(d_->managers, [](auto const& manager) { return manager->loading(); });
    // With two managers loading, the first to finish leaves the result true and nothing is sent;
    // the second turns it false and one signal goes out.
    if (loading == d_->loading)
        return;
    d_->loading = loading;
    Q_EMIT loading_changed();
}

void DataManagerRegistry::update_store_failing()
{
    auto const failing =
        std::ranges::any_of(d_->managers, [](auto const& manager) { return manager->model()->store_failing(); });
    if (failing == d_->store_failing)
        return;
    // Stored before the signal, so a slot that asks `store_failing()` already gets the new value.
    d_->store_failing = failing;
    Q_EMIT store_failing_changed();
}

} // namespace osr::foundation::data
