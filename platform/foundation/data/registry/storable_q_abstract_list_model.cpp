#include "foundation/data/registry/storable_q_abstract_list_model.h"

namespace osr::foundation::data {

StorableQAbstractListModel::~StorableQAbstractListModel() = default;

} // namespace osr::foundation::data
