#pragma once

// A reader's diagnostics report written to a text file (UTF-8, lines ending in CR LF): a head
// naming the time and the versions of the application and its libraries, then the report exactly
// as the reader delivers it, and an error block when the reader reports a failure or does not
// answer in time.

#include <QString>

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>

namespace osr::devices {
class Device;
}

namespace controllers {

// How a report ended: `ok` when the reader delivered it and the whole file was written; else the
// user's reason (translated): the reader's failure, its silence, or a file that took no more.
struct DiagnosticsOutcome {
    bool ok = false;
    QString reason;
};

// Opens (truncating) the file at `path` and writes the head, then starts the reader's diagnostics
// and answers; the report is completed when the reader answers, or closed with an error block
// after `timeout`, and `finished` hears the outcome. The user's reason, with nothing started,
// when the file cannot be opened or takes no head.
[[nodiscard]] std::expected<void, QString> start_device_diagnostics(osr::devices::Device& device,
                                                                    std::filesystem::path const& path,
                                                                    std::chrono::milliseconds timeout,
                                                                    std::function<void(DiagnosticsOutcome const&)> finished);

} // namespace controllers
