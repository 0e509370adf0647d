#pragma once

#include "foundation/logging/logger.h"
#include "log/log_categories.h"

namespace readout::detail {

// The readout logs through the application's category.
inline std::shared_ptr<spdlog::logger> app_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

} // namespace readout::detail
