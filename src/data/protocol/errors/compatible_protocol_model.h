#pragma once

// The protocols a connected reader can be asked to run, for the readout page: the protocol list of
// the reader's device model, whose "error" role tells whether a protocol has findings of its own or
// against this reader (a wavelength or filter set it does not offer). A reader of no known model,
// or of a model whose protocols are not registered, lists nothing. GUI thread only.

#include <QIdentityProxyModel>

#include <memory>

namespace osr::devices {
class Device;
}
namespace osr::foundation::data {
class DataManagerRegistry;
}

namespace data::protocol::errors {

class CompatibleProtocolModel : public QIdentityProxyModel {
    Q_OBJECT

public:
    // `protocols` holds the protocol data managers.
    explicit CompatibleProtocolModel(std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                                     QObject* parent = nullptr);
    ~CompatibleProtocolModel() override;

    // Lists the protocols of the reader's device model and judges them against the reader, which
    // it follows from now on. A null reader keeps the list, judged against no reader.
    void set_device(std::shared_ptr<osr::devices::Device> device);
    // Every row's "error" may have changed.
    void check_compatibility();

    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;

private:
    void follow(osr::devices::Device& device);
    [[nodiscard]] QAbstractItemModel* protocol_list_of(osr::devices::Device const& device) const;

    std::shared_ptr<osr::devices::Device> device_;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols_;
};

} // namespace data::protocol::errors
