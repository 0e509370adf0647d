/*
 * Presents assays as list rows and keeps those rows current. Reads go through the roles, while
 * signals of each watched assay are turned into changes of its row, limited to the roles they
 * affect. A change of language refreshes the translated texts.
 */
#include "data/assay/assay_list_model.h"

#include "data/assay/base_assay.h"
#include "utility/language_change.h"

namespace data::assay {

namespace {

// Every state except Complete and InProgress counts, so a newly added completeness value would be
// shown as incomplete until it is handled here.
bool ended_early(BaseAssay const& assay)
{
    auto const completeness = assay.completeness();
    return completeness != BaseAssay::Completeness::Complete && completeness != BaseAssay::Completeness::InProgress;
}

// A row has room for a word: why the run ended early is told where the result is shown.
QString completeness_mark(BaseAssay const& assay)
{
    if (ended_early(assay))
        //% "Incomplete"
        return qtTrId("result-list-incomplete");
    return assay.completeness_text();
}

} // namespace

AssayListModel::AssayListModel()
{
    utility::on_language_change(this, [this] {
        // Only these two roles can return translated text. An empty list is skipped because it has
        // no first or last row to name.
        if (auto const count = rowCount(); count > 0)
            Q_EMIT dataChanged(index(0), index(count - 1), {NameRole, CompletenessRole});
    });
}

AssayListModel::~AssayListModel() = default;

QHash<int, QByteArray> AssayListModel::roleNames() const
{
    return {{IdRole, "id"},     {LastModifiedRole, "last_modified"}, {NameRole, "name"},
            {AssayRole, "assay"}, {TypeRole, "type"},                  {CompletenessRole, "completeness"},
            {IncompleteRole, "incomplete"}};
}

QVariant AssayListModel::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || !hasIndex(index.row(), index.column(), index.parent()))
        return {};
    auto const& assay = assay_at(index.row());
    switch (role) {
    case IdRole: return assay.q_id();
    case AssayRole: return assay_value(index.row());
    case LastModifiedRole: return assay.q_last_modified();
    case NameRole: {
        auto name = assay.q_name();
        //% "Untitled Result"
        return name.isEmpty() ? qtTrId("untitled-result-name") : name;
    }
    case TypeRole: return QVariant::fromValue(assay.type());
    case CompletenessRole: return completeness_mark(assay);
    case IncompleteRole: return ended_early(assay);
    default: return {};
    }
}

void AssayListModel::watch(BaseAssay* assay)
{
    // The connections keep the id, not the row, since rows shift when entries are added or
    // removed. The row is looked up when a signal arrives, and a negative answer means the assay
    // is not in the list, so nothing is emitted.
    auto const id = assay->id();
    auto const refresh = [this, id](QList<int> const& changed) {
        if (auto const row = assay_row(id); row >= 0)
            Q_EMIT dataChanged(index(row), index(row), changed);
    };
    connect(assay, &BaseAssay::storable_data_changed, this, [this, id] {
        if (auto const row = assay_row(id); row >= 0)
            Q_EMIT storable_data_changed(row);
    });
    connect(assay, &BaseAssay::name_changed, this, [refresh] { refresh({NameRole}); });
    connect(assay, &BaseAssay::last_modified_changed, this, [refresh] { refresh({LastModifiedRole}); });
    // One state feeds both the text and the flag, so they are refreshed together.
    connect(assay, &BaseAssay::workflow_state_changed, this, [refresh] { refresh({CompletenessRole, IncompleteRole}); });
}

void AssayListModel::unwatch(BaseAssay* assay)
{
    // The null signal and slot match everything: each connection from this assay to the model is
    // cut, including any made outside watch().
    disconnect(assay, nullptr, this, nullptr);
}

} // namespace data::assay
