/*
 * Gives a test a tmpfs of limited size, and the namespaces in which it may mount one. A test that
 * finds no own_disk_value() calls run_again_with_own_disk(), which starts the same executable
 * under unshare with the variable set. That second run sees the value and can create its OwnDisk.
 */
#include "own_disk.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cstdlib>
#include <utility>

namespace kivo::test {

namespace {

char const* const value_variable = "KIVO_TEST_OWN_DISK";

std::string size_option(std::uintmax_t bytes)
{
    return "size=" + std::to_string(bytes);
}

} // namespace

OwnDisk::OwnDisk(std::filesystem::path folder, std::uintmax_t bytes) : folder_(std::move(folder))
{
    std::filesystem::create_directories(folder_);
    // A failed mount does not throw; it only shows in mounted(), and writes would then land in the
    // ordinary folder.
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, size_option(bytes).c_str()) == 0;
}

OwnDisk::~OwnDisk()
{
    // Detaching works even while files on the mount are open, where a plain unmount fails as busy.
    if (mounted_)
        ::umount2(folder_.c_str(), MNT_DETACH);
}

bool OwnDisk::grow_to(std::uintmax_t bytes)
{
    // The size is the new total, not an addition.
    return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT, size_option(bytes).c_str()) == 0;
}

std::optional<std::string> own_disk_value()
{
    auto const* value = std::getenv(value_variable);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// Must be called from inside a running test, whose name becomes the filter.
std::optional<OwnDiskRun> run_again_with_own_disk(std::string const& value)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(value_variable), QString::fromStdString(value));
    // The run is of this one test, whatever share of the tests this process was given.
    for (auto const* variable : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT", "XML_OUTPUT_FILE"})
        environment.remove(QString::fromLatin1(variable));
    auto const* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // Mapping to root grants the right to mount inside the new namespaces.
    run.start(QStringLiteral("unshare"),
              {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
               QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
               QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromLatin1(test->test_suite_name()),
                                                          QString::fromLatin1(test->name()))});
    run.waitForFinished(-1);
    auto const output = QString::fromUtf8(run.readAll());
    // unshare itself failed: the system allows no namespaces to this user.
    if (!output.contains(QStringLiteral("[ RUN      ]")))
        return std::nullopt;
    // The exit code is not enough: a skipped test can also end with 0, but then the summary counts
    // 0 passed tests.
    return OwnDiskRun{.passed = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0
                          && output.contains(QStringLiteral("[  PASSED  ] 1 test")),
                      .output = output.toStdString()};
}

} // namespace kivo::test
