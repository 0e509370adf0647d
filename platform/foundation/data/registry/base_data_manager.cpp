/*
 * Anchors the manager interface with an out-of-line definition of its virtual destructor.
 */
#include "foundation/data/registry/base_data_manager.h"

namespace osr::foundation::data {

BaseDataManager::~BaseDataManager() = default;

} // namespace osr::foundation::data
