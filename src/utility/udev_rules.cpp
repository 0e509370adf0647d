#include "utility/udev_rules.h"

#include "log_categories.h"
#include "utility/udev_rules_detail.h"

#include "foundation/logging/logger.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace utility {

namespace {

char const* reload_commands[] = {
    "udevadm control --reload-rules",
    "udevadm trigger --subsystem-match=usb --subsystem-match=hidraw --subsystem-match=tty",
};

void log_warning(std::string_view text)
{
    osr::foundation::logging::detail::logger(log_c_app())->warn("{}", text);
}

} // namespace

UdevRules::UdevRules(QObject* parent)
    : QObject(parent)
{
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
    if (installing_)
        return;
    auto const staged_path = detail::stage_rules();
    if (staged_path.isEmpty()) {
        log_warning("The Ostrel udev rules could not be staged for installation");
        Q_EMIT install_finished(false, Failure::NotPrepared);
        return;
    }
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
    set_installing(true);
    process->start(QStringLiteral("pkexec"), {QStringLiteral("/bin/sh"), QStringLiteral("-c"), script});
}

QString UdevRules::manual_command()
{
    auto const staged_path = detail::stage_rules();
    if (staged_path.isEmpty())
        return {};
    return detail::install_script(staged_path, QStringLiteral("sudo "));
}

void UdevRules::copy_manual_command()
{
    auto const command = manual_command();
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
    process->deleteLater();
    detail::remove_staged_rules(staged_path);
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

void UdevRules::on_error(QProcess* process, QString const& staged_path)
{
    process->disconnect(this);
    process->deleteLater();
    detail::remove_staged_rules(staged_path);
    set_installing(false);
    log_warning("pkexec could not be started to install the Ostrel udev rules");
    Q_EMIT install_finished(false, Failure::NoPolkit);
}

namespace detail {

int parse_version(QByteArray const& content)
{
    static QRegularExpression const version_line(QStringLiteral(R"(^#\s*version:\s*(\d+)\s*$)"),
                                                 QRegularExpression::MultilineOption);
    auto const match = version_line.match(QString::fromUtf8(content));
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    auto const version = match.captured(1).toInt(&ok, 10);
    return ok ? version : 0;
}

QByteArray read_file(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

UdevRules::Status status_for(int installed_version, int shipped_version)
{
    if (installed_version == 0)
        return UdevRules::Status::Missing;
    if (installed_version < shipped_version)
        return UdevRules::Status::Outdated;
    return UdevRules::Status::UpToDate;
}

QString quote_for_shell(QString const& text)
{
    auto quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral(R"('\'')"));
    return QStringLiteral("'%1'").arg(quoted);
}

QString stage_rules()
{
    auto const base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty() || !QDir().mkpath(base))
        return {};
    auto const content = read_file(QString::fromLatin1(shipped_rules_resource));
    if (content.isEmpty())
        return {};
    QTemporaryDir folder(QDir(base).filePath(QStringLiteral("udev-rules-XXXXXX")));
    if (!folder.isValid())
        return {};
    QFile file(folder.filePath(QString::fromLatin1(rules_file_name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(content) != content.size())
        return {};
    file.close();
    folder.setAutoRemove(false);
    return file.fileName();
}

void remove_staged_rules(QString const& staged_path)
{
    QDir(QFileInfo(staged_path).path()).removeRecursively();
}

QString install_script(QString const& staged_path, QString const& prefix)
{
    QStringList commands{QStringLiteral("install -m 0644 -- %1 %2")
                             .arg(quote_for_shell(staged_path), quote_for_shell(QString::fromLatin1(installed_rules_path)))};
    for (auto const* command : reload_commands)
        commands << QString::fromLatin1(command);
    for (auto& command : commands)
        command.prepend(prefix);
    return commands.join(QStringLiteral(" && "));
}

QString verified_copy_script(QString const& staged_path, QByteArray const& expected_sha256, QString const& target_path)
{
    QStringList const commands{
        QStringLiteral("work=$(mktemp -d)"),
        QStringLiteral(R"(trap 'rm -rf -- "$work"' EXIT)"),
        QStringLiteral(R"(cp -P -- %1 "$work/rules")").arg(quote_for_shell(staged_path)),
        QStringLiteral(R"([ ! -L "$work/rules" ])"),
        QStringLiteral(R"([ -f "$work/rules" ])"),
        QStringLiteral(R"sh([ "$(sha256sum < "$work/rules" | cut -d ' ' -f 1)" = %1 ])sh")
            .arg(quote_for_shell(QString::fromLatin1(expected_sha256))),
        QStringLiteral(R"(install -m 0644 -- "$work/rules" %1)").arg(quote_for_shell(target_path)),
    };
    return commands.join(QStringLiteral(" && "));
}

QString privileged_install_script(QString const& staged_path, QByteArray const& expected_sha256)
{
    QStringList commands{verified_copy_script(staged_path, expected_sha256, QString::fromLatin1(installed_rules_path))};
    for (auto const* command : reload_commands)
        commands << QString::fromLatin1(command);
    return commands.join(QStringLiteral(" && "));
}

QByteArray shipped_rules_sha256()
{
    return QCryptographicHash::hash(read_file(QString::fromLatin1(shipped_rules_resource)), QCryptographicHash::Sha256)
        .toHex();
}

} // namespace detail

} // namespace utility
