#include "controllers/device_diagnostics.h"

#include "log/log_categories.h"

#include "devices/device.h"
#include "devices/devices.h"
#include "foundation/logging/logger.h"
#include "foundation/version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace controllers {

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
    return error_block(line(QStringLiteral("Code:                  0x") + QString::number(device.errorCode(), 16))
                       + line(QStringLiteral("Error TrId:            ") + device.errorTrId())
                       + (QStringLiteral("Additional Error TrId: ") + device.errorAdditionalInfoTrId()).toUtf8());
}

QByteArray timeout_block(std::chrono::milliseconds timeout)
{
    auto const seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout).count();
    return error_block(
        QStringLiteral("Timeout:               the reader did not answer within %1 s").arg(seconds).toUtf8());
}

// The user's reason for a report file that took no more bytes.
QString unwritten(QFileDevice const& file)
{
    //% "The report could not be written to '%1'."
    return qtTrId("diagnostics-error-not-written").arg(QDir::toNativeSeparators(file.fileName()));
}

// Writes all of `bytes` through to the file; false when the file took less.
bool write_through(QFileDevice& file, QByteArray const& bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

QString reader_failure(Device const& device)
{
    auto const text = device.errorTrId().isEmpty() ? QStringLiteral("0x%1").arg(device.errorCode(), 0, 16)
                                                   : qtTrId(device.errorTrId().toUtf8().constData());
    //% "The reader could not make its report: %1"
    return qtTrId("diagnostics-error-reader-failed").arg(text);
}

QString reader_silence(std::chrono::milliseconds timeout)
{
    //% "The reader did not answer within %1 s. The report ends with an error note."
    return qtTrId("diagnostics-error-timeout")
        .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout).count());
}

// One report being written. It ends once: with the reader's answer, or at the deadline; the
// file is committed then and a late answer finds nothing to do. Until then the report is written
// beside the file it replaces, so that a report that fails or never ends leaves that file as it was. The reader's connection and the
// deadline timer hold it; it goes when both are gone, at the latest with the reader.
struct DiagnosticsRun {
    Device* device = nullptr;
    QSaveFile file;
    QMetaObject::Connection answer;
    QPointer<QTimer> deadline;
    std::function<void(DiagnosticsOutcome const&)> finished;

    // A report that does not reach the file is no report, whatever the reader said.
    void end(QByteArray const& tail, DiagnosticsOutcome outcome)
    {
        QObject::disconnect(answer);
        if (deadline) {
            deadline->stop();
            deadline->deleteLater();
        }
        auto const written = write_through(file, tail);
        if (!written)
            file.cancelWriting();
        if (!file.commit() || !written) {
            app_log()->warn("The device diagnostics report could not be written: {}", file.errorString().toStdString());
            outcome = {false, unwritten(file)};
        }
        if (finished)
            finished(outcome);
    }

    void on_executed(Device::DeviceFeature feature, bool ok)
    {
        if (feature != Device::DF_Diagnostics || !file.isOpen())
            return;
        auto const report = device->descriptor(Device::DF_Diagnostics).toByteArray();
        if (ok) {
            app_log()->info("\n============= DEVICE DIAGNOSTIC REPORT =============\n{}\n============= DEVICE DIAGNOSTIC REPORT =============",
                            report.toStdString());
            end(report, {true, {}});
            return;
        }
        app_log()->warn("Failed to retrieve device diagnostics report.");
        end(report + device_error_block(*device), {false, reader_failure(*device)});
    }

    void on_timeout(std::chrono::milliseconds timeout)
    {
        if (!file.isOpen())
            return;
        app_log()->warn("The device diagnostics report did not arrive within {} ms.", timeout.count());
        end(timeout_block(timeout), {false, reader_silence(timeout)});
    }
};

} // namespace

std::expected<void, QString> start_device_diagnostics(Device& device, std::filesystem::path const& path,
                                                      std::chrono::milliseconds timeout,
                                                      std::function<void(DiagnosticsOutcome const&)> finished)
{
    auto run = std::make_shared<DiagnosticsRun>();
    run->device = &device;
    run->finished = std::move(finished);
    run->file.setFileName(QFile::decodeName(path.c_str()));
    // A device or a pipe is no file to replace: the report would land beside it and take its place.
    QFileInfo const target(run->file.fileName());
    if ((target.exists() && !target.isFile()) || !run->file.open(QIODevice::WriteOnly)) {
        app_log()->warn("Failed to open device diagnostic export file.");
        return std::unexpected(unwritten(run->file));
    }
    if (!write_through(run->file, report_head())) {
        app_log()->warn("The device diagnostics report could not be written: {}", run->file.errorString().toStdString());
        return std::unexpected(unwritten(run->file));
    }
    run->answer = QObject::connect(&device, &Device::executed, &device,
                                   [run](Device::DeviceFeature feature, bool ok) { run->on_executed(feature, ok); });
    run->deadline = new QTimer(&device);
    run->deadline->setSingleShot(true);
    QObject::connect(run->deadline, &QTimer::timeout, run->deadline, [run, timeout] { run->on_timeout(timeout); });
    run->deadline->start(timeout);
    device.execute(Device::DF_Diagnostics);
    return {};
}

} // namespace controllers
