/*
 * Writes a diagnostics report to a file in two stages: the head at once, the rest when the
 * reader's answer or the deadline arrives. A shared run object is captured by both signal
 * handlers, and whichever fires first closes the file; the open file is thus the mark that the run
 * is still going, and the other handler does nothing. The block builders only assemble bytes, so
 * the writing is done in the starting function and in the run's end.
 */
#include "device_diagnostics.h"

#include "log_categories.h"

#include "devices/device.h"
#include "devices/devices.h"
#include "foundation/logging/logger.h"
#include "foundation/version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

using osr::devices::Device;

QByteArray line(QString const& text)
{
    return text.toUtf8() + "\r\n";
}

QByteArray report_head()
{
    auto const rule = [](char c) { return line(QString(96, QLatin1Char(c))); };
    return rule('=') + line(QStringLiteral("Device Diagnostic Report")) + rule('-')
           + line(QStringLiteral("Generated:   ") + QDateTime::currentDateTime().toString(Qt::ISODate))
           + line(QStringLiteral("Application: ") + QCoreApplication::applicationName() + QLatin1Char(' ')
                  + QCoreApplication::applicationVersion())
           + line(QStringLiteral("Driver:      ") + osr::devices::version())
           + line(QStringLiteral("Foundation:      ") + QString::fromStdString(osr::foundation::version())) + rule('=')
           + line({});
}

QByteArray error_block(QByteArray const& lines)
{
    return "\r\n" + line(QString(98, QLatin1Char('=')))
           + line(QStringLiteral("An error occurred while collecting the device diagnostics report.")) + lines;
}

QByteArray device_error_block(Device const& device)
{
    // The last line is added without a line end, so the file stops right after it. The code is in
    // hexadecimal: 255 reads 0xff.
    return error_block(line(QStringLiteral("Code:                  0x") + QString::number(device.errorCode(), 16))
                       + line(QStringLiteral("Error TrId:            ") + device.errorTrId())
                       + (QStringLiteral("Additional Error TrId: ") + device.errorAdditionalInfoTrId()).toUtf8());
}

QByteArray timeout_block(std::chrono::milliseconds timeout)
{
    // Whole seconds, cut rather than rounded: 1500 ms is reported as 1 s.
    auto const seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout).count();
    return error_block(
        QStringLiteral("Timeout:               the reader did not answer within %1 s").arg(seconds).toUtf8());
}

// One report being written. It ends once: with the reader's answer, or at the deadline; the
// file is closed then and a late answer finds nothing to do. The reader's connection and the
// deadline timer hold it; it goes when both are gone, at the latest with the reader.
struct DiagnosticsRun {
    Device* device = nullptr;
    QFile file;
    QMetaObject::Connection answer;
    QPointer<QTimer> deadline;
    std::function<void(bool)> finished;

    // Detaches both triggers before anything else, then closes the file before calling back, so
    // the listener can already read the finished file. The timer is deleted later rather than at
    // once because this may be running inside its own timeout signal.
    void end(QByteArray const& tail, bool ok)
    {
        QObject::disconnect(answer);
        if (deadline) {
            deadline->stop();
            deadline->deleteLater();
        }
        file.write(tail);
        file.close();
        if (finished)
            finished(ok);
    }

    void on_executed(Device::DeviceFeature feature, bool ok)
    {
        // The signal carries the feature it is about, so answers to other commands are passed
        // over.
        if (feature != Device::DF_Diagnostics || !file.isOpen())
            return;
        auto const report = device->descriptor(Device::DF_Diagnostics).toByteArray();
        if (ok)
            app_log()->info("\n============= DEVICE DIAGNOSTIC REPORT =============\n{}\n============= DEVICE DIAGNOSTIC REPORT =============",
                        report.toStdString());
        else
            app_log()->warn("Failed to retrieve device diagnostics report.");
        // On failure whatever the descriptor holds is still written, ahead of the error block.
        end(ok ? report : report + device_error_block(*device), ok);
    }

    void on_timeout(std::chrono::milliseconds timeout)
    {
        if (!file.isOpen())
            return;
        app_log()->warn("The device diagnostics report did not arrive within {} ms.", timeout.count());
        end(timeout_block(timeout), false);
    }
};

} // namespace

bool start_device_diagnostics(Device& device, QString const& path, std::chrono::milliseconds timeout,
                              std::function<void(bool ok)> finished)
{
    auto run = std::make_shared<DiagnosticsRun>();
    run->device = &device;
    run->finished = std::move(finished);
    run->file.setFileName(path);
    // On failure no connection or timer exists yet, so the run is dropped on return and the
    // callback is not called.
    if (!run->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        app_log()->warn("Failed to open device diagnostic export file.");
        return false;
    }
    run->file.write(report_head());
    run->answer = QObject::connect(&device, &Device::executed, &device,
                                   [run](Device::DeviceFeature feature, bool ok) { run->on_executed(feature, ok); });
    run->deadline = new QTimer(&device);
    run->deadline->setSingleShot(true);
    QObject::connect(run->deadline, &QTimer::timeout, run->deadline, [run, timeout] { run->on_timeout(timeout); });
    run->deadline->start(timeout);
    // Comes last: the connection and the timer are in place first, so an answer given during this
    // call is not missed.
    device.execute(Device::DF_Diagnostics);
    return true;
}
