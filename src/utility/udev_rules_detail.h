#pragma once

#include "utility/udev_rules.h"

#include <QByteArray>
#include <QString>

// The pieces of the udev-rules installation, apart so that each can be tested on its own.
namespace utility::detail {

inline constexpr char const* shipped_rules_resource = ":/linux/70-ostrel.rules";
inline constexpr char const* rules_file_name = "70-ostrel.rules";
inline constexpr char const* installed_rules_path = "/etc/udev/rules.d/70-ostrel.rules";

// The number of the "# version: N" line, 0 without one.
int parse_version(QByteArray const& content);
// The whole file, or an empty array when it cannot be read.
QByteArray read_file(QString const& path);
// The status for an installed and a shipped rules version on Linux.
UdevRules::Status status_for(int installed_version, int shipped_version);

// A POSIX shell word that stands for `text` exactly: single quotes, each "'" as "'\''".
QString quote_for_shell(QString const& text);

// Writes the shipped rules into a fresh private (0700) folder of the application data folder and
// returns the file's path; an empty text when that fails.
QString stage_rules();
// Writes the shipped rules anew over the file `stage_rules` staged earlier; false when it is gone
// or cannot be written.
bool restage_rules(QString const& staged_path);
// Removes the folder `stage_rules` made for `staged_path`.
void remove_staged_rules(QString const& staged_path);

// The three commands of a manual installation, each preceded by `prefix`, joined with " && ".
QString install_script(QString const& staged_path, QString const& prefix);

// The part of the privileged command that installs the staged rules at `target_path`, and only
// when they are the shipped ones: it copies the staged file into a folder only root can reach,
// without following a symbolic link, checks that the copy is a regular file whose SHA-256 is
// `expected_sha256` (hexadecimal), and installs that copy. Any other content ends it with a
// non-zero code and leaves the target untouched.
QString verified_copy_script(QString const& staged_path, QByteArray const& expected_sha256, QString const& target_path);

// The whole privileged command: the verified copy to the installed rules path, then the udev reload
// and trigger.
QString privileged_install_script(QString const& staged_path, QByteArray const& expected_sha256);

// The SHA-256 (hexadecimal) of the shipped rules.
QByteArray shipped_rules_sha256();

} // namespace utility::detail
