#pragma once

#include <spdlog/sinks/sink.h>

#include <memory>

namespace osr::foundation::logging::detail {

// Every category logger writes to one shared fan-out sink; these add and remove its outputs.
// The logging manager installs the log file and stderr; tests add a sink to read the messages.
void add_sink(std::shared_ptr<spdlog::sinks::sink> sink);
void remove_sink(std::shared_ptr<spdlog::sinks::sink> const& sink);

} // namespace osr::foundation::logging::detail
