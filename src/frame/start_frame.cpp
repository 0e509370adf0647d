/*
 * Sets up what the later steps of a start rely on: a termination signal that ends the event loop
 * through Qt's normal quit, and the language taken from the settings.
 */
#include "frame/start_frame.h"

#include "data/settings/application_settings.h"
#include "frame/translation.h"
#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QApplication>
#include <QLocale>

namespace frame {

StartFrame::StartFrame(QApplication const& application)
    : settings_(std::make_shared<data::settings::ApplicationSettings>())
{
    QObject::connect(&sigterm_handler_, &utility::UnixSignalHandler::terminate_requested, &application, [this] {
        app_log()->info("Received SIGTERM, shutting down gracefully.");
        // Set before the quit, so code that runs once the loop has returned can already read it.
        terminated_ = true;
        QCoreApplication::quit();
    });
    QLocale::setDefault(settings_->locale());
    install_translation(translator_, settings_->locale());
}

StartFrame::~StartFrame() = default;

ShowStartFailure StartFrame::failure_window() const
{
    // The returned function holds a reference to this frame's handler and must not be called after
    // the frame is gone.
    return [&handler = sigterm_handler_](QString const& reason) { show_start_failure_window(reason, handler); };
}

} // namespace frame
