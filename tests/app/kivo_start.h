#pragma once

#include "build_path.h"
#include "private_folders.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kivo::test {

// A start of the real application offscreen over the data folder of `home`: a later start over the
// same home is the next start of the application on the same machine.
class KivoStart {
public:
    // The command line, the folder it is given in (the test's own when empty), and variables of
    // the environment set apart from the home's (an empty value removes the variable).
    struct Command {
        QStringList arguments;
        QString folder;
        std::vector<std::pair<QString, QString>> environment;
        // A process group of its own, for a run the test stops (SIGSTOP): stopped in the test's
        // group, it would be hung up (SIGHUP), and so ended, as soon as that group is orphaned,
        // as when the shell that started the tests in the background ends before they do.
        bool own_process_group;
    };

    // `program`: the executable's path relative to the test's own (kivo_path_definitions).
    // `platform`: the Qt platform it shows its windows on; "xcb" needs a display (VirtualDisplay).
    KivoStart(char const* program, QString const& home, int wait_ms = 120000,
              QString const& platform = QStringLiteral("offscreen"), Command const& command = {})
        : wait_ms_(wait_ms)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        for (auto const& [variable, path] : make_private_folders(home))
            environment.insert(variable, path);
        for (auto const& [variable, value] : command.environment) {
            if (value.isEmpty())
                environment.remove(variable);
            else
                environment.insert(variable, value);
        }
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setWorkingDirectory(command.folder);
        if (command.own_process_group)
            process_.setChildProcessModifier([] { ::setpgid(0, 0); });
        process_.start(QString::fromStdString(beside_executable(program)), command.arguments);
    }
    // A start with a command line, as from a terminal or a file manager.
    KivoStart(char const* program, QString const& home, Command const& command)
        : KivoStart(program, home, 120000, QStringLiteral("offscreen"), command)
    {
    }
    ~KivoStart()
    {
        process_.kill();
        process_.waitForFinished();
    }
    KivoStart(KivoStart const&) = delete;
    KivoStart& operator=(KivoStart const&) = delete;

    // Reads the output until `done` holds; false when the run ended or took too long first.
    template<class Done>
    bool wait_until(Done const& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (process_.state() == QProcess::NotRunning || timer.elapsed() > wait_ms_)
                return false;
            process_.waitForReadyRead(5);
            output_ += QString::fromUtf8(process_.readAll());
        }
        return true;
    }
    bool wait_for_output(QString const& text)
    {
        return wait_until([&] { return output_.contains(text); });
    }
    void kill()
    {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished();
    }
    // Ends the run as the system does at log-out; its exit code.
    int terminate()
    {
        process_.terminate();
        process_.waitForFinished(wait_ms_);
        output_ += QString::fromUtf8(process_.readAll());
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1000;
    }
    [[nodiscard]] QString const& output() const { return output_; }
    [[nodiscard]] qint64 id() const { return process_.processId(); }
    // Whether the run has ended.
    [[nodiscard]] bool ended() const { return process_.state() == QProcess::NotRunning; }
    // The most memory the run has held so far (the system's high-water mark), in kB; nothing once
    // it ended.
    [[nodiscard]] std::optional<long> peak_memory_kb() const
    {
        std::ifstream status("/proc/" + std::to_string(process_.processId()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:"))
                return std::stol(line.substr(6));
        return std::nullopt;
    }

    // The processor time the run has taken so far, in seconds: of a start on a busy machine, what the
    // start itself cost. Nothing once it ended.
    [[nodiscard]] std::optional<double> processor_seconds() const
    {
        std::ifstream stat("/proc/" + std::to_string(process_.processId()) + "/stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            return std::nullopt;
        // After the name in parentheses: the state (field 3), ... user time (14) and system time (15).
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        std::string field;
        long ticks = 0;
        for (int number = 3; number <= 15 && fields >> field; ++number)
            if (number >= 14)
                ticks += std::stol(field);
        return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

private:
    int wait_ms_;
    QProcess process_;
    QString output_;
};

// Whether an entry of `folder` has a name that starts so.
inline bool any_entry_starting_with(std::filesystem::path const& folder, std::string const& start)
{
    std::error_code error;
    for (auto const& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().starts_with(start))
            return true;
    return false;
}

} // namespace kivo::test
