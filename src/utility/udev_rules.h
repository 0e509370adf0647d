#pragma once

#include "utility/qml_singleton.h"

#include <QObject>
#include <QProcess>
#include <QString>

namespace utility {

// The Linux udev rules that let a user account reach the readers' USB, HID and serial device
// nodes: the shipped and the installed version, a status, and the privileged installation through
// pkexec (or the terminal command a user can run instead). Published to QML as the singleton
// "UdevRules".
class UdevRules : public QObject, public QmlSingleton<UdevRules> {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY status_changed FINAL)
    Q_PROPERTY(bool installing READ installing NOTIFY installing_changed FINAL)
    Q_PROPERTY(int shippedVersion READ shipped_version CONSTANT FINAL)
    Q_PROPERTY(QString rulesPath READ rules_path CONSTANT FINAL)

public:
    enum class Status {
        NotApplicable = 0, // the platform needs no udev rules (macOS)
        UpToDate = 1,
        Missing = 2,
        Outdated = 3,
    };
    Q_ENUM(Status)

    enum class Failure {
        None = 0,
        NotPrepared = 1, // the rules could not be staged
        NoPolkit = 2, // pkexec did not run
        Rejected = 3, // the privileged command crashed or ended with a non-zero code (or was cancelled)
    };
    Q_ENUM(Failure)

    explicit UdevRules(QObject* parent = nullptr);
    ~UdevRules() override;

    [[nodiscard]] Status status() const;
    [[nodiscard]] bool installing() const;
    [[nodiscard]] int shipped_version() const;
    [[nodiscard]] int installed_version() const;
    [[nodiscard]] QString rules_path() const;
    void set_installing(bool installing);

public Q_SLOTS:
    void refresh();
    void install();
    QString manual_command();
    void copy_manual_command();

Q_SIGNALS:
    void status_changed();
    void installing_changed();
    void install_finished(bool success, utility::UdevRules::Failure failure);

private:
    void on_finished(QProcess* process, QString const& staged_path, int exit_code, QProcess::ExitStatus exit_status);
    void on_error(QProcess* process, QString const& staged_path);

    Status status_ = Status::NotApplicable;
    bool installing_ = false;
    // Where the manual command's copy of the rules is staged; it stays for the user to install.
    QString manual_staged_path_;
};

} // namespace utility
