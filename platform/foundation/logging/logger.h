#pragma once

#include "foundation/logging/category.h"

#include <spdlog/logger.h>

#include <memory>

namespace osr::foundation::logging::detail {

// The logger of a category. Loggers are made on first use and live until the process ends;
// they write to every sink the logging manager installed, and may be used from any thread.
std::shared_ptr<spdlog::logger> logger(Category const& category);

} // namespace osr::foundation::logging::detail
