// The assay log of the stored result versions' migration steps, without the assay document that
// defines it in the application.

#include "data/assay/detail/base_assay_p.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"

namespace data::assay::detail {

std::shared_ptr<spdlog::logger> app_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

} // namespace data::assay::detail
