/*
 * Keeps the store-failing flag and signals only when it flips.
 */
#include "foundation/data/registry/storable_q_abstract_list_model.h"

namespace osr::foundation::data {

StorableQAbstractListModel::~StorableQAbstractListModel() = default;

void StorableQAbstractListModel::set_store_failing(bool failing)
{
    if (failing == store_failing_)
        return;
    // Set before the signal, so directly connected slots read the new value.
    store_failing_ = failing;
    Q_EMIT store_failing_changed();
}

} // namespace osr::foundation::data
