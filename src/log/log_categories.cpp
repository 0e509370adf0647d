/*
 * Builds a logging category on the first call and hands out the same object afterwards; app_log()
 * finds its logger through one of them.
 */
#include "log/log_categories.h"

#include "foundation/logging/logger.h"

osr::foundation::logging::Category const& log_c_app()
{
    static osr::foundation::logging::Category const category{"app"};
    return category;
}

osr::foundation::logging::Category const& log_c_sentry()
{
    static osr::foundation::logging::Category const category{"sentry"};
    return category;
}

std::shared_ptr<spdlog::logger> app_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}
