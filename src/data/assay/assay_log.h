#pragma once

// The log of the assay modules and of every device model's assay: the application's log ("app").

#include <spdlog/logger.h>

#include <memory>

namespace data::assay {

std::shared_ptr<spdlog::logger> app_log();

} // namespace data::assay
