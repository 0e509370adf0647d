#include "frame/start_failure_window.h"

#include "log/identity.h"
#include "utility/unix_signal_handler.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace frame {

void show_start_failure_window(QString const& reason, utility::UnixSignalHandler const& handler)
{
    // Where nothing is shown (a run without a screen), no one could close the window and the
    // process would never end: stderr and the log tell it there.
    auto const platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(identity::application), reason, QMessageBox::Ok);
    // The box runs a loop of its own, which the application's quit does not end.
    QObject::connect(&handler, &utility::UnixSignalHandler::terminate_requested, &box, &QMessageBox::reject);
    box.exec();
}

} // namespace frame
