#pragma once

#include <memory>

namespace update {

class AbstractUpdater;

// The process-wide updater of the platform the application runs on. Made on the first call, it
// lives until the process ends.
std::shared_ptr<AbstractUpdater> platform_updater();

} // namespace update
