#pragma once

#include <QAbstractListModel>

namespace osr::foundation::data {

// The Qt list model of stored documents: a loading flag for the views, and the signal through
// which a row tells its data manager that the document in it must be written again.
class StorableQAbstractListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool loading READ q_loading WRITE q_set_loading NOTIFY loading_data_changed)

public:
    using QAbstractListModel::QAbstractListModel;
    ~StorableQAbstractListModel() override;

    [[nodiscard]] virtual bool q_loading() const = 0;
    virtual void q_set_loading(bool loading) = 0;

Q_SIGNALS:
    void storable_data_changed(int row);
    void loading_data_changed();
};

} // namespace osr::foundation::data
