#pragma once

// The protocol types the user works with, for choosing the device model of an undecided protocol:
// one row per known type of the application settings, with its type value, its measurement type
// ("Absorbance", "Fluorescence") and its sample container ("Cuvette", "Plate 96"). The rows follow
// the settings and the user interface's language.

#include <QAbstractListModel>
#include <QList>

#include <functional>
#include <memory>

namespace data::settings {
class ApplicationSettings;
}

namespace data::protocol::editing {

namespace detail {
class ProtocolTypeModelPrivate;
}

class ProtocolTypeModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The role numbers are the small values themselves.
    enum Role { ProtocolTypeRole = 0, MeasurementTypeRole = 1, ContainerTypeRole = 2 };
    Q_ENUM(Role)

    // The known types of the settings; without settings the model is empty and stays so.
    explicit ProtocolTypeModel(data::settings::ApplicationSettings* settings, QObject* parent = nullptr);
    // The types `known_types` gives, read again on every language change: for a list other than
    // the settings' own.
    ProtocolTypeModel(std::function<QList<int>()> known_types, QObject* parent = nullptr);
    ~ProtocolTypeModel() override;

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    friend class detail::ProtocolTypeModelPrivate;
    std::unique_ptr<detail::ProtocolTypeModelPrivate> d;
};

} // namespace data::protocol::editing
