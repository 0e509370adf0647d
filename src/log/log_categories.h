#pragma once

#include "foundation/logging/category.h"

#include <memory>

namespace spdlog {
class logger;
}

// "app": every message of the application.
osr::foundation::logging::Category const& log_c_app();
// "sentry": only the crash reporter's own messages.
osr::foundation::logging::Category const& log_c_sentry();

// The logger of "app".
std::shared_ptr<spdlog::logger> app_log();
