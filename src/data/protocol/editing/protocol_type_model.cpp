/*
 * Lists the known protocol types that can be selected, with the texts the selector shows for them.
 * The rows are a snapshot: construction, a change of the known types and a change of language each
 * rebuild it as a whole through refill, and data only reads it. The method and container filters
 * take their rows from this model by role.
 */
#include "data/protocol/editing/protocol_type_model.h"

#include "data/settings/application_settings.h"
#include "data/protocol/protocol_kinds.h"
#include "foundation/data/common/v1/common_base.h"
#include "utility/language_change.h"

#include <optional>
#include <vector>

namespace data::protocol::editing {

namespace detail {

struct ProtocolTypeEntry {
    int type;
    QString measurement_type;
    QString container_type;
};

} // namespace detail

namespace {

using Type = osr::foundation::data::common::v1::CommonBase::Type;
using Entry = detail::ProtocolTypeEntry;

// The texts the protocol types show in their type selector.
std::optional<Entry> entry_of(int type)
{
    // An unknown type has no kind, and a kind may lack the SelectableType capability; either way
    // the type gets no row.
    auto const* kind = protocol_kind_of(static_cast<Type>(type));
    auto const* selectable = kind == nullptr ? nullptr : kind->capabilities.find<SelectableType>();
    if (selectable == nullptr)
        return std::nullopt;
    return Entry{type, selectable->method_name(), selectable->container_name()};
}

} // namespace

namespace detail {

class ProtocolTypeModelPrivate {
public:
    ProtocolTypeModelPrivate(ProtocolTypeModel* model, std::function<QList<int>()> known_types)
        : model(model), known_types(std::move(known_types))
    {
    }

    void refill();

    ProtocolTypeModel* model;
    std::function<QList<int>()> known_types; // empty without settings
    std::vector<Entry> entries;
};

void ProtocolTypeModelPrivate::refill()
{
    model->beginResetModel();
    entries.clear();
    // Calling an empty std::function throws, so a model without settings stops here with an empty
    // list.
    if (known_types) {
        for (auto const type : known_types()) {
            auto entry = entry_of(type);
            // A type without a method text is left out: ProtocolTypeContainerModel takes an empty
            // method as no choice, so such a row could never be reached.
            if (entry && !entry->measurement_type.isEmpty())
                entries.push_back(std::move(*entry));
        }
    }
    model->endResetModel();
}

} // namespace detail

// The function keeps the bare settings pointer and runs again on each refill, also after a
// language change, so the settings must outlive the model.
ProtocolTypeModel::ProtocolTypeModel(data::settings::ApplicationSettings* settings, QObject* parent)
    : ProtocolTypeModel(settings == nullptr ? std::function<QList<int>()>()
                                            : [settings] { return settings->known_protocol_types(); },
                        parent)
{
    // The delegated constructor has already made d and filled the list, so the slot can use d at
    // once.
    if (settings != nullptr)
        connect(settings, &data::settings::ApplicationSettings::known_protocol_types_changed, this, [this] { d->refill(); });
}

ProtocolTypeModel::ProtocolTypeModel(std::function<QList<int>()> known_types, QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<detail::ProtocolTypeModelPrivate>(this, std::move(known_types)))
{
    d->refill();
    // The entries hold finished texts, so a new language shows only after they are fetched again.
    utility::on_language_change(this, [this] { d->refill(); });
}

// Defined here, where ProtocolTypeModelPrivate is complete, as the unique pointer needs to delete
// it.
ProtocolTypeModel::~ProtocolTypeModel() = default;

int ProtocolTypeModel::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d->entries.size());
}

QVariant ProtocolTypeModel::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    auto const& entry = d->entries[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ProtocolTypeRole:
        return entry.type;
    case MeasurementTypeRole:
        return entry.measurement_type;
    case ContainerTypeRole:
        return entry.container_type;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProtocolTypeModel::roleNames() const
{
    return {{ProtocolTypeRole, "protocolType"},
            {MeasurementTypeRole, "measurementType"},
            {ContainerTypeRole, "containerType"}};
}

} // namespace data::protocol::editing
