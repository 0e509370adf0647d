/*
 * Compares the installed udev rules with the shipped ones by version number and gets them
 * installed. install() stages a copy, starts a script on it through pkexec and returns without
 * waiting; the outcome arrives in on_finished or on_error. Both drop the process, remove the
 * staged folder, clear the installing flag and end with install_finished. manual_command() instead
 * builds a sudo command over a staged copy that it keeps and reuses.
 */
#include "utility/udev_rules.h"

#include "log/log_categories.h"
#include "utility/udev_rules_detail.h"

#include "foundation/logging/logger.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaEnum>

namespace utility {

namespace {

void log_warning(std::string_view text)
{
    // The text is passed as an argument, not as the format, so braces in it stay literal.
    osr::foundation::logging::detail::logger(log_c_app())->warn("{}", text);
}

} // namespace

UdevRules::UdevRules(QObject* parent)
    : QObject(parent)
{
    // No listener can be connected yet, so the first status has to be read through status().
    refresh();
}

UdevRules::~UdevRules() = default;

UdevRules::Status UdevRules::status() const
{
    return status_;
}

bool UdevRules::installing() const
{
    return installing_;
}

int UdevRules::shipped_version() const
{
    return detail::parse_version(detail::read_file(QString::fromLatin1(detail::shipped_rules_resource)));
}

// Read from disk on each call, so a new installation shows at once. 0 covers a missing file as
// well as one without a version line.
int UdevRules::installed_version() const
{
    return detail::parse_version(detail::read_file(rules_path()));
}

QString UdevRules::rules_path() const
{
    return QString::fromLatin1(detail::installed_rules_path);
}

void UdevRules::set_installing(bool installing)
{
    if (installing == installing_)
        return;
    installing_ = installing;
    Q_EMIT installing_changed();
}

void UdevRules::refresh()
{
#if defined(Q_OS_MACOS)
    auto const status = Status::NotApplicable;
#else
    auto const status = detail::status_for(installed_version(), shipped_version());
#endif
    // A repeated check with the same result stays silent. On macOS the status equals its initial
    // value, so nothing is ever logged or signalled here.
    if (status == status_)
        return;
    status_ = status;
    osr::foundation::logging::detail::logger(log_c_app())
        ->info("Ostrel udev rules: {} (installed version {}, shipped version {})",
               QMetaEnum::fromType<Status>().valueToKey(static_cast<int>(status)), installed_version(),
               shipped_version());
    Q_EMIT status_changed();
}

void UdevRules::install()
{
    // A call during a running installation is dropped, without an install_finished of its own.
    if (installing_)
        return;
    auto const staged_path = detail::stage_rules();
    if (staged_path.isEmpty()) {
        log_warning("The Ostrel udev rules could not be staged for installation");
        Q_EMIT install_finished(false, Failure::NotPrepared);
        return;
    }
    // The hash comes from the built-in resource, not from the staged file, so the script refuses a
    // staged copy that has changed in the meantime.
    auto const script = detail::privileged_install_script(staged_path, detail::shipped_rules_sha256());
    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this,
            [this, process, staged_path](int exit_code, QProcess::ExitStatus exit_status) {
                on_finished(process, staged_path, exit_code, exit_status);
            });
    connect(process, &QProcess::errorOccurred, this, [this, process, staged_path](QProcess::ProcessError error) {
        // A crash is followed by `finished`, which reports it as a rejection.
        if (error != QProcess::Crashed)
            on_error(process, staged_path);
    });
    // Set before start(), which may report a failure to start while it is still running; set
    // afterwards, the flag would stay true for good.
    set_installing(true);
    // The script is a single argument handed straight to /bin/sh, so it needs quoting for one
    // shell only.
    process->start(QStringLiteral("pkexec"), {QStringLiteral("/bin/sh"), QStringLiteral("-c"), script});
}

// The command shown to the user and the one copied come from separate calls: they must name the same
// file, and a dialog shown again and again must not leave a staging folder behind each time.
QString UdevRules::manual_command()
{
    if (manual_staged_path_.isEmpty() || !detail::restage_rules(manual_staged_path_))
        manual_staged_path_ = detail::stage_rules();
    // An empty command means that staging failed; copy_manual_command() then leaves the clipboard
    // as it was.
    if (manual_staged_path_.isEmpty())
        return {};
    return detail::install_script(manual_staged_path_, QStringLiteral("sudo "));
}

void UdevRules::copy_manual_command()
{
    auto const command = manual_command();
    // The clipboard belongs to QGuiApplication, so under a plain QCoreApplication nothing is
    // copied.
    if (command.isEmpty() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(command, QClipboard::Clipboard);
}

void UdevRules::on_finished(QProcess* process, QString const& staged_path, int exit_code,
                            QProcess::ExitStatus exit_status)
{
    auto const error_output = QString::fromUtf8(process->readAllStandardError()).trimmed();
    process->disconnect(this);
    // Deleted later because this runs inside a signal of the process itself.
    process->deleteLater();
    detail::remove_staged_rules(staged_path);
    // The flag and the status are brought up to date before install_finished, so its listeners see
    // the new state and may call install() again.
    set_installing(false);
    refresh();
    if (exit_status == QProcess::CrashExit || exit_code != 0) {
        osr::foundation::logging::detail::logger(log_c_app())
            ->warn("Installing the Ostrel udev rules failed with exit code {}: {}", exit_code,
                   error_output.toStdString());
        Q_EMIT install_finished(false, Failure::Rejected);
        return;
    }
    Q_EMIT install_finished(true, Failure::None);
}

// A process that fails to start never emits `finished`, so the cleanup of on_finished has to be
// done here as well.
void UdevRules::on_error(QProcess* process, QString const& staged_path)
{
    process->disconnect(this);
    process->deleteLater();
    detail::remove_staged_rules(staged_path);
    set_installing(false);
    log_warning("pkexec could not be started to install the Ostrel udev rules");
    Q_EMIT install_finished(false, Failure::NoPolkit);
}

} // namespace utility
