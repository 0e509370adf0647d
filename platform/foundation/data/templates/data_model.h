#pragma once

#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_hash.hpp>

#include <QList>

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace osr::foundation::data {

// The rows of a document list: shared documents in display order, upserted by id, and the loading
// flag. It knows nothing of Qt's item models; a list model derives from its Qt list model first
// and from this second, and turns the six hooks into Qt's row calls and signals.
//
// T needs `id()` (a boost::uuids::uuid that stays while the document is listed), a move
// constructor, a move assignment that replaces the content of the object in place, and the
// constructors that callers of `emplace` use. A document that derives from std::enable_shared_from_this<T> is linked to the pointer made here.
template<class T>
class DataModel {
public:
    using Rows = QList<std::shared_ptr<T>>;
    // Called with the row of a document that an upsert replaced in place.
    using ReplacedObserver = std::function<void(int row)>;

    DataModel(DataModel const&) = delete;
    DataModel& operator=(DataModel const&) = delete;

    // Upsert in batch order: a document whose id is a row already replaces that row's content
    // (`data_row_changed` at once); the others are inserted together at `index` (clamped to the
    // rows; negative means the top), in batch order.
    virtual void add_items(std::vector<T> documents, int index) { upsert(shared(std::move(documents)), index); }
    virtual void add_item(T document, int index)
    {
        std::vector<T> documents;
        documents.push_back(std::move(document));
        upsert(shared(std::move(documents)), index);
    }
    // As add_items, for documents built where they will live: a new id's document becomes the row
    // itself, not a copy. Documents made ready by prepare_row come with Preparation::Done.
    enum class Preparation : bool { Pending, Done };
    void add_shared_items(std::vector<std::shared_ptr<T>> documents, int index,
                          Preparation preparation = Preparation::Pending)
    {
        inserting_prepared_ = preparation == Preparation::Done;
        upsert(std::move(documents), index);
        inserting_prepared_ = false;
    }
    // Does for a document what its list does when it becomes a row (watching its signals), on any
    // thread, before it is handed to add_shared_items: a load does it on its own threads, so the
    // GUI thread's share of a row stays small. A prepared document that replaces a row's content
    // instead takes its preparation with it when it goes.
    virtual void prepare_row(T& /*document*/) {}
    // Removes `count` rows from `first` on; nothing happens unless `can_remove(first, count)`.
    virtual void remove_items(int first, int count)
    {
        if (!can_remove(first, count))
            return;
        auto const last = first + count - 1;
        data_rows_removing_begins(first, last);
        for (int row = first; row <= last; ++row)
            unlist(rows_[row]->id());
        rows_.remove(first, count);
        data_rows_removed(first, last);
    }
    // Removes the first (uppermost) row holding the document with that id; false when no row holds
    // it.
    virtual bool remove_by_id(boost::uuids::uuid const& id)
    {
        auto const row = row_of(id);
        if (row < 0)
            return false;
        remove_items(row, 1);
        return true;
    }

    // Builds a new document from `arguments` and inserts it at `index` (kept within the rows).
    template<class... Arguments>
    std::shared_ptr<T> emplace(int index, Arguments&&... arguments)
    {
        index = std::clamp(index, 0, static_cast<int>(rows_.size()));
        data_rows_adding_begins(index, index);
        auto document = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        ++listed_ids_[document->id()];
        rows_.insert(index, document);
        data_rows_added(index, index);
        return document;
    }

    // True when rows first .. first + count - 1 all exist and there is at least one.
    [[nodiscard]] bool can_remove(int first, int count) const
    {
        return first >= 0 && count >= 1 && count <= static_cast<int>(rows_.size()) - first;
    }
    // The first row whose document has that id, or -1.
    [[nodiscard]] int row_of(boost::uuids::uuid const& id) const
    {
        if (!listed(id))
            return -1;
        for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
            if (rows_[row]->id() == id)
                return row;
        return -1;
    }

    [[nodiscard]] Rows const& rows() const { return rows_; }
    [[nodiscard]] bool loading() const { return loading_; }
    // Notifies on every call, also when the flag keeps its value.
    void set_loading(bool loading)
    {
        loading_ = loading;
        notify_loading_data_changed();
    }

    // The data manager learns through this of content replaced by an upsert it did not make
    // itself (an import that keeps a listed id), to store it.
    void set_replaced_observer(ReplacedObserver observer) { replaced_observer_ = std::move(observer); }

protected:
    DataModel() = default;
    // Never destroyed through this base: the list model owns it.
    ~DataModel() = default;

    // Inside data_rows_added: whether the new rows' documents were made ready by prepare_row (a
    // list that prepares nothing may ignore it).
    [[nodiscard]] bool inserting_prepared_rows() const { return inserting_prepared_; }

    virtual void data_rows_adding_begins(int first, int last) = 0;
    virtual void data_rows_added(int first, int last) = 0;
    virtual void data_row_changed(int row) = 0;
    virtual void data_rows_removing_begins(int first, int last) = 0;
    virtual void data_rows_removed(int first, int last) = 0;
    virtual void notify_loading_data_changed() = 0;

private:
    static std::vector<std::shared_ptr<T>> shared(std::vector<T> documents)
    {
        std::vector<std::shared_ptr<T>> pointers;
        pointers.reserve(documents.size());
        for (auto& document : documents)
            pointers.push_back(std::make_shared<T>(std::move(document)));
        return pointers;
    }

    void upsert(std::vector<std::shared_ptr<T>> documents, int index)
    {
        if (documents.empty())
            return;
        Rows pending;
        for (auto& document : documents) {
            if (auto const row = row_of(document->id()); row >= 0) {
                *rows_[row] = std::move(*document);
                data_row_changed(row);
                if (replaced_observer_)
                    replaced_observer_(row);
            } else {
                pending.push_back(std::move(document));
            }
        }
        if (pending.empty())
            return;
        auto const first = index < 0 ? 0 : std::min(index, static_cast<int>(rows_.size()));
        auto const last = first + static_cast<int>(pending.size()) - 1;
        data_rows_adding_begins(first, last);
        for (auto const& document : pending)
            ++listed_ids_[document->id()];
        rows_.insert(first, pending.size(), nullptr);
        std::ranges::move(pending, rows_.begin() + first);
        data_rows_added(first, last);
    }

    // Whether a row holds the id, without a search of the rows: a search per inserted document
    // made filling a long list quadratic.
    [[nodiscard]] bool listed(boost::uuids::uuid const& id) const { return listed_ids_.contains(id); }
    void unlist(boost::uuids::uuid const& id)
    {
        if (auto const found = listed_ids_.find(id); found != listed_ids_.end() && --found->second == 0)
            listed_ids_.erase(found);
    }

    Rows rows_;
    // How many rows hold each id; a listed document keeps its id.
    std::unordered_map<boost::uuids::uuid, int> listed_ids_;
    bool loading_ = false;
    bool inserting_prepared_ = false;
    ReplacedObserver replaced_observer_;
};

} // namespace osr::foundation::data
