/*
 * Reads the activation token a start was given and uses such a token to show, raise and activate a
 * window.
 */
#include "frame/activation_token.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QGuiApplication>
#include <QWindow>

namespace frame {

QString given_activation_token()
{
    auto token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    // A variable that is set but empty counts as missing, so the second one is then tried.
    return token.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : token;
}

void bring_to_front(QWindow& window, QString const& token)
{
    // Only the minimised bit is cleared, so a maximised or full-screen window comes back as it
    // was.
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (!token.isEmpty()) {
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            // Qt's Wayland platform reads the token as the window asks to be activated, and lets it go.
            qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
            app_log()->info("The window is brought to the front with the activation token the later start was given");
        } else {
            app_log()->info("The window is brought to the front; the platform '{}' takes no activation token from Kivo",
                            QGuiApplication::platformName().toStdString());
        }
    }
    window.requestActivate();
}

} // namespace frame
