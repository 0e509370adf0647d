#pragma once

#include "build_path.h"
#include "private_folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kivo::test {

// Starts the real application offscreen. Every run gets data, settings and runtime folders of its
// own, so what one run logs or leaves behind is never read as another's.
class KivoProcess {
public:
    // `program`: the executable's path relative to the test's own (kivo_path_definitions).
    explicit KivoProcess(char const* program, QStringList const& arguments = {},
                         QProcessEnvironment const& extra = QProcessEnvironment())
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(extra);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (auto const& [variable, path] : kivo::test::make_private_folders(home_.path()))
            environment.insert(variable, path);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        program_ = QString::fromStdString(kivo::test::beside_executable(program));
        arguments_ = arguments;
    }
    ~KivoProcess()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Starts the run; what the run finds in its data folder must be put there before.
    void start() { process_.start(program_, arguments_); }

    // Reads the output until `text` appears or 30 s have passed.
    bool wait_for(QString const& text)
    {
        QElapsedTimer timer;
        timer.start();
        while (!output_.contains(text) && timer.elapsed() < 30000) {
            if (!process_.waitForReadyRead(1000) && process_.state() == QProcess::NotRunning)
                break;
            output_ += QString::fromUtf8(process_.readAll());
        }
        return output_.contains(text);
    }

    // Waits for the end; the exit code, or -1000 when the process did not end normally.
    int finish()
    {
        process_.waitForFinished(30000);
        output_ += QString::fromUtf8(process_.readAll());
        return process_.exitStatus() == QProcess::NormalExit ? static_cast<int>(static_cast<signed char>(process_.exitCode()))
                                                             : -1000;
    }

    void terminate() { process_.terminate(); }
    // Ends the process at once, as a crash or the system would: nothing of it runs any more.
    void kill()
    {
        process_.kill();
        process_.waitForFinished();
    }
    [[nodiscard]] qint64 id() const { return process_.processId(); }
    [[nodiscard]] QString const& output() const { return output_; }

    // The application's folder in this run's data folder.
    [[nodiscard]] QString data_folder() const { return home_.filePath(QStringLiteral("xdg_data_home/Ostrel/Kivo")); }

    [[nodiscard]] QString log_file_text() const
    {
        QFile file(QDir(data_folder()).filePath(QStringLiteral("Kivo.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir home_;
    QProcess process_;
    QString program_;
    QStringList arguments_;
    QString output_;
};

} // namespace kivo::test
