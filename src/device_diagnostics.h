#pragma once

// A reader's diagnostics report written to a text file (UTF-8, lines ending in CR LF): a head
// naming the time and the versions of the application and its libraries, then the report exactly
// as the reader delivers it, and an error block when the reader reports a failure or does not
// answer in time.

#include <QString>

#include <chrono>
#include <functional>

namespace osr::devices {
class Device;
}

// Opens (truncating) the file at `path` and writes the head, then starts the reader's diagnostics
// and returns true; the report is completed when the reader answers, or closed with an error
// block after `timeout`. `finished` hears the outcome (true: the reader delivered its report).
// False, with nothing started, when the file cannot be opened.
[[nodiscard]] bool start_device_diagnostics(osr::devices::Device& device, QString const& path,
                                            std::chrono::milliseconds timeout, std::function<void(bool ok)> finished);
