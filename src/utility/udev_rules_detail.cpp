/*
 * Reads, stages and compares the rules file and builds the shell text that installs it; nothing
 * here runs a command. The manual script installs the staged file directly, with a prefix on each
 * command, while the privileged one installs a private copy whose hash it has checked. Commands
 * are joined with "&&", so the first failure skips the rest and gives the script its exit code.
 */
#include "utility/udev_rules_detail.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace utility {

namespace {

// The order counts: udev must load the new rules before the trigger replays events for devices
// already connected.
char const* const reload_commands[] = {
    "udevadm control --reload-rules",
    "udevadm trigger --subsystem-match=usb --subsystem-match=hidraw --subsystem-match=tty",
};

bool write_shipped_rules(QString const& path, QIODevice::OpenMode mode)
{
    auto const content = detail::read_file(QString::fromLatin1(detail::shipped_rules_resource));
    QFile file(path);
    // The content is checked before the file is opened, so an unreadable resource neither creates
    // a file nor truncates one. `mode` says whether the file must be new or must exist already.
    return !content.isEmpty() && file.open(QIODevice::WriteOnly | mode) && file.write(content) == content.size();
}

} // namespace

namespace detail {

int parse_version(QByteArray const& content)
{
    // The line may stand anywhere in the file and the first match wins: "# version: 12" gives 12,
    // "# version: 1.2" does not match.
    static QRegularExpression const version_line(QStringLiteral(R"(^#\s*version:\s*(\d+)\s*$)"),
                                                 QRegularExpression::MultilineOption);
    auto const match = version_line.match(QString::fromUtf8(content));
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    auto const version = match.captured(1).toInt(&ok, 10);
    // A number too large for int also gives 0, which status_for takes as missing.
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
    // A newer installed version counts too: installed 5 with shipped 4 is up to date, so no
    // downgrade is suggested.
    return UdevRules::Status::UpToDate;
}

QString quote_for_shell(QString const& text)
{
    auto quoted = text;
    // A quote inside closes the word, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral(R"('\'')"));
    return QStringLiteral("'%1'").arg(quoted);
}

QString stage_rules()
{
    auto const base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty() || !QDir().mkpath(base))
        return {};
    QTemporaryDir folder(QDir(base).filePath(QStringLiteral("udev-rules-XXXXXX")));
    if (!folder.isValid())
        return {};
    auto const path = folder.filePath(QString::fromLatin1(rules_file_name));
    if (!write_shipped_rules(path, QIODevice::NewOnly))
        return {};
    // Up to here an early return lets QTemporaryDir delete the folder; from now on it stays until
    // remove_staged_rules is called.
    folder.setAutoRemove(false);
    return path;
}

bool restage_rules(QString const& staged_path)
{
    return write_shipped_rules(staged_path, QIODevice::ExistingOnly | QIODevice::Truncate);
}

void remove_staged_rules(QString const& staged_path)
{
    // Deletes the file's parent folder with all its contents, so pass only paths that came from
    // stage_rules.
    QDir(QFileInfo(staged_path).path()).removeRecursively();
}

QString install_script(QString const& staged_path, QString const& prefix)
{
    // One arg() call fills both places; chained calls would also replace a "%2" occurring in the
    // staged path.
    QStringList commands{QStringLiteral("install -m 0644 -- %1 %2")
                             .arg(quote_for_shell(staged_path), quote_for_shell(QString::fromLatin1(installed_rules_path)))};
    for (auto const* command : reload_commands)
        commands << QString::fromLatin1(command);
    // sudo covers a single command, so each part of the chain needs its own prefix.
    for (auto& command : commands)
        command.prepend(prefix);
    return commands.join(QStringLiteral(" && "));
}

QString verified_copy_script(QString const& staged_path, QByteArray const& expected_sha256, QString const& target_path)
{
    // The checks look at the copy, not at the staged file, which could still change between check
    // and installation. `cp -P` copies a link as a link, which the `-L` test then rejects. The
    // trap removes the work folder when the shell exits, on failure as well.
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
    // toHex() yields lowercase digits, as sha256sum prints them, so the script can compare the two
    // as text.
    return QCryptographicHash::hash(read_file(QString::fromLatin1(shipped_rules_resource)), QCryptographicHash::Sha256)
        .toHex();
}

} // namespace detail

} // namespace utility
