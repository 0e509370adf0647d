#pragma once

namespace osr::foundation::data {

// Options of one `Database::store`. The storages always pass the default; every store is durable
// and notifies the listeners of other handles, so no option is needed yet.
struct StoreConfig {};

} // namespace osr::foundation::data
