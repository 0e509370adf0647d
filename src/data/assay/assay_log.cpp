/*
 * Fetches the application's logger by its category on every call.
 */
#include "data/assay/assay_log.h"

#include "foundation/logging/logger.h"
#include "log/log_categories.h"

namespace data::assay {

std::shared_ptr<spdlog::logger> app_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

} // namespace data::assay
