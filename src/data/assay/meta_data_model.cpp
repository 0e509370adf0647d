/*
 * Serves a snapshot of an assay's synopsis rows to Qt views. Refreshing replaces the snapshot
 * inside a model reset, and the row count and cell values are then answered from it without asking
 * the assay again. Changing the assay only swaps the pointer, so a refresh has to follow before
 * views see its rows.
 */
#include "data/assay/meta_data_model.h"

#include "data/assay/base_assay.h"
#include "data/assay/detail/base_assay_p.h"
#include "data/meta/meta_row.h"
#include "data/meta/meta_value_pieces.h"

#include <stdexcept>
#include <vector>

namespace data::assay {

namespace {

QVariantList pieces_of(meta::MetaRow const& row)
{
    QVariantList pieces;
    for (auto const& piece : meta::meta_value_pieces(row))
        pieces.append(QVariantMap{{QStringLiteral("text"), QString::fromStdString(piece.text)},
                                  {QStringLiteral("id"), piece.id}});
    return pieces;
}

} // namespace

namespace detail {

class MetaDataModelPrivate {
public:
    // Stays the first member: the model's constructor passes only the assay, which aggregate
    // initialization gives to the first member, leaving `rows` empty. It may be null.
    BaseAssay* assay;
    std::vector<meta::MetaRow> rows;
};

} // namespace detail

MetaDataModel::MetaDataModel(BaseAssay* assay, QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<detail::MetaDataModelPrivate>(assay))
{
}

MetaDataModel::~MetaDataModel() = default;

void MetaDataModel::set_assay(BaseAssay* assay)
{
    d->assay = assay;
}

void MetaDataModel::refresh()
{
    beginResetModel();
    d->rows.clear();
    if (d->assay != nullptr) {
        // The exception is caught here so that endResetModel still runs. The rows were cleared
        // before, and a throw prevents the assignment, so the list stays empty.
        try {
            d->rows = d->assay->synopsis_meta();
        } catch (std::exception const& e) {
            app_log()->error("The meta data of assay {} cannot be shown: {}", *d->assay, e.what());
        }
    }
    endResetModel();
}

int MetaDataModel::rowCount(QModelIndex const& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(d->rows.size());
}

QVariant MetaDataModel::data(QModelIndex const& index, int role) const
{
    // The sign is tested before the cast, because the row -1 of an invalid index would turn into a
    // huge unsigned number.
    if (index.row() < 0 || static_cast<std::size_t>(index.row()) >= d->rows.size())
        return {};
    auto const& row = d->rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SectionRole: return QString::fromStdString(row.section);
    case NameRole: return QString::fromStdString(row.name);
    case ValueRole: return QString::fromStdString(row.value);
    case KindRole: return static_cast<int>(row.kind);
    case PiecesRole: return pieces_of(row);
    default: return {};
    }
}

QHash<int, QByteArray> MetaDataModel::roleNames() const
{
    return {{SectionRole, "section"}, {NameRole, "name"}, {ValueRole, "value"}, {KindRole, "kind"}, {PiecesRole, "pieces"}};
}

} // namespace data::assay
