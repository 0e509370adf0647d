#pragma once

// The list through which the user interface shows an assay's synopsis: one row per synopsis row,
// with its section, name (a translation id), value and kind. It holds the rows of the last
// refresh; the assay refreshes it after writing meta data and, queued, after whole-document
// changes and override changes (BaseAssay::sync_meta_data).

#include <QAbstractListModel>

#include <memory>

namespace data::assay {

class BaseAssay;

namespace detail {
class MetaDataModelPrivate;
}

class MetaDataModel : public QAbstractListModel {
    Q_OBJECT

public:
    // PiecesRole: the value's pieces, each a map of "text" and "id" (true: a translation id, the
    // only pieces a view translates).
    enum DataRoles { SectionRole = Qt::UserRole + 1, NameRole, ValueRole, KindRole, PiecesRole };
    Q_ENUM(DataRoles)
    // The same values as meta::MetaKind.
    enum Kind { Text = 0, Check = 1, Infinity = 2 };
    Q_ENUM(Kind)

    MetaDataModel(BaseAssay* assay, QObject* parent);
    ~MetaDataModel() override;

    // Follows another assay object; the rows stay those of the last refresh.
    void set_assay(BaseAssay* assay);
    // Takes the assay's synopsis anew (no rows without an assay). A synopsis that cannot be read
    // (a stored cell holding no text) leaves the list empty and is logged.
    void refresh();

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::unique_ptr<detail::MetaDataModelPrivate> d;
};

} // namespace data::assay
