#pragma once

#include <QAbstractListModel>

namespace osr::foundation::data {

// The Qt list model of stored documents: a loading flag for the views, the signal through which a
// row tells its data manager that the document in it must be written again, and whether writes of
// its documents fail (a full disk): changes then wait, not saved, and are tried again.
class StorableQAbstractListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool loading READ q_loading WRITE q_set_loading NOTIFY loading_data_changed)
    Q_PROPERTY(bool store_failing READ store_failing NOTIFY store_failing_changed)

public:
    using QAbstractListModel::QAbstractListModel;
    ~StorableQAbstractListModel() override;

    [[nodiscard]] virtual bool q_loading() const = 0;
    virtual void q_set_loading(bool loading) = 0;

    [[nodiscard]] bool store_failing() const { return store_failing_; }
    void set_store_failing(bool failing);

Q_SIGNALS:
    void storable_data_changed(int row);
    void loading_data_changed();
    void store_failing_changed();

private:
    bool store_failing_ = false;
};

} // namespace osr::foundation::data
