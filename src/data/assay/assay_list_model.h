#pragma once

// The Qt side shared by the list models of the assay types: the roles of a result row, their
// values, the refresh of the names after a language change and the notifications of a row's
// assay. TypedAssayListModel<T> (typed_assay_list_model.h) joins it to the rows of one assay type.

#include "foundation/data/registry/storable_q_abstract_list_model.h"

#include <boost/uuid/uuid.hpp>

#include <QHash>
#include <QVariant>

namespace data::assay {

class BaseAssay;

class AssayListModel : public osr::foundation::data::StorableQAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1, // 257 "id": QUuid
        AssayRole,                 // 258 "assay": the assay as a pointer of the row's type
        LastModifiedRole,          // 259 "last_modified": QDateTime
        NameRole,                  // 260 "name": the name, or "untitled-result-name" translated
        TypeRole,                  // 261 "type": CommonBase::Type
        CompletenessRole,          // 262 "completeness": "Incomplete", "Readout running" or empty, translated
        IncompleteRole,            // 263 "incomplete": the run ended early (interrupted, aborted or failed)
    };

    ~AssayListModel() override;

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;

protected:
    // Without a parent; after a language change the names of every row are refreshed once.
    AssayListModel();

    // The assay of a row (valid rows only), the row's assay as a QVariant of its own pointer type,
    // and the first row holding the assay with that id (-1 when none does).
    [[nodiscard]] virtual BaseAssay const& assay_at(int row) const = 0;
    [[nodiscard]] virtual QVariant assay_value(int row) const = 0;
    [[nodiscard]] virtual int assay_row(boost::uuids::uuid const& id) const = 0;
    // Passes the assay's storable changes on as storable_data_changed(row) and refreshes the row's
    // name, last-modified and completeness roles; the row is found by id when a signal comes.
    void watch(BaseAssay* assay);
    // Drops the connections watch() made: an assay that left the list no longer speaks for a row.
    void unwatch(BaseAssay* assay);
};

} // namespace data::assay
