#pragma once

// What every step of a start after its command line stands on: SIGTERM turned into the end of the
// run, the settings, and the language they name. Made in this order, released in the reverse.

#include "frame/start_failure_window.h"
#include "utility/unix_signal_handler.h"

#include <QTranslator>

#include <memory>

class QApplication;

namespace data::settings {
class ApplicationSettings;
}

namespace frame {

class StartFrame {
public:
    // SIGTERM quits the loop of `application`; the settings' language is the default locale and
    // its translation is installed.
    explicit StartFrame(QApplication const& application);
    ~StartFrame();
    StartFrame(StartFrame const&) = delete;
    StartFrame& operator=(StartFrame const&) = delete;

    [[nodiscard]] utility::UnixSignalHandler& sigterm_handler() { return sigterm_handler_; }
    // Whether SIGTERM ended the run, not the user in the window.
    [[nodiscard]] bool terminated() const { return terminated_; }
    [[nodiscard]] std::shared_ptr<data::settings::ApplicationSettings> const& settings() const { return settings_; }
    [[nodiscard]] QTranslator& translator() { return translator_; }
    // Why the run cannot start, in a window that SIGTERM closes too (start_failure_window.h).
    [[nodiscard]] ShowStartFailure failure_window() const;

private:
    utility::UnixSignalHandler sigterm_handler_;
    bool terminated_ = false;
    std::shared_ptr<data::settings::ApplicationSettings> settings_;
    QTranslator translator_;
};

} // namespace frame
