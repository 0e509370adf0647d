#pragma once

#include "foundation/logging/category.h"

// "app": every message of the application.
osr::foundation::logging::Category const& log_c_app();
// "sentry": only the crash reporter's own messages.
osr::foundation::logging::Category const& log_c_sentry();
