#pragma once

// The plate layout as the plate-layout editor paints it: the protocol's plate layout model seen
// through a preview of the assignment the pointer is about to make (the overlay). The overlay
// covers blocks of replication_x plate columns by replication_y plate rows, spreading from the
// block under the first well (the anchor) towards the well under the pointer; in assign mode each
// block takes the next component row, in delete mode its wells show empty and marked. Nothing is
// written until commit_overlay, which writes the whole preview in one step.
//
// Every role of the source reads as if the preview were written, so the wells, their colours and
// their group shapes show the result before it exists. GUI thread only.

#include <QIdentityProxyModel>

#include <memory>

namespace data::protocol::plate {

namespace detail {
class PlateLayoutOverlayModelPrivate;
}

class PlateLayoutOverlayModel : public QIdentityProxyModel {
    Q_OBJECT

public:
    enum Role {
        MarkedForDeletionRole = 1256,
        IsOverlayedRole = 1257,
    };
    Q_ENUM(Role)

    explicit PlateLayoutOverlayModel(QObject* parent = nullptr);
    ~PlateLayoutOverlayModel() override;

    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    // Only a PlateLayoutModel can be painted on; any other source is shown as it is.
    void setSourceModel(QAbstractItemModel* source) override;

    // Drops any preview and previews one block at `start_row`, moved left and up as far as the
    // plate's edges require. In assign mode the component (its id text) and a row of it must
    // exist, or may be created; otherwise nothing is previewed. Delete mode ignores the
    // replication.
    Q_INVOKABLE void begin_overlay(int start_row, QString const& component_uuid, int component_row, bool delete_mode,
                                   int replication_x, int replication_y);
    // Spreads the preview from the anchor block towards the well, in whole blocks.
    Q_INVOKABLE void update_overlay(int row);
    // Writes the preview and ends it: the component row after the last one assigned, or -1 (delete
    // mode, or nothing written).
    Q_INVOKABLE int commit_overlay();
    Q_INVOKABLE void discard_overlay();

private:
    std::unique_ptr<detail::PlateLayoutOverlayModelPrivate> d;
};

} // namespace data::protocol::plate
