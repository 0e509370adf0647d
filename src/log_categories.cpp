/*
 * Keeps the two logging categories as function-local statics, each built once, on first use, even
 * with several threads.
 */
#include "log_categories.h"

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
