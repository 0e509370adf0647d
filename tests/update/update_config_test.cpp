/*
 * Tests how the update feed's base address is read, first as pure parsing of bytes and then from
 * the file in the drop-in directory. The parsing table covers trimming and refusal. The file test
 * rewrites a single file case by case and checks both the returned address and the logged reason,
 * so its steps depend on their order.
 */
#include "update/update_config.h"
#include "utility/drop_in_directory.h"

#include "log_capture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ConfigCase {
    QByteArray content;
    std::optional<QByteArray> expected;
    // GoogleTest prints a parameter through this function; refused contents show as "none".
    friend void PrintTo(ConfigCase const& c, std::ostream* os) { *os << c.expected.value_or("none").toStdString(); }
};

class ParseUpdateConfig : public testing::TestWithParam<ConfigCase> {};

TEST_P(ParseUpdateConfig, TakesTheFirstLineWithoutTrailingSlashes)
{
    EXPECT_EQ(update::parse_update_config(GetParam().content), GetParam().expected) << GetParam().content.toStdString();
}

// Blank lines before the address are skipped and lines after it ignored. "///" has nothing left
// once its slashes are stripped, so it gives no address, as blank content does.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseUpdateConfig,
    testing::Values(ConfigCase{"  https://updates.example/kivo//  \nsecond line\n", "https://updates.example/kivo"},
                    ConfigCase{"\n\n  https://a.example/feed\n", "https://a.example/feed"},
                    ConfigCase{"https://a.example/feed", "https://a.example/feed"}, ConfigCase{"///\n", std::nullopt},
                    ConfigCase{" \t\n ", std::nullopt}, ConfigCase{"", std::nullopt},
                    ConfigCase{"https://a.example/\x1b[2Jfeed", std::nullopt}));

// One test for every file case: they share the drop-in directory of this test binary.
TEST(ConfiguredFeedBase, ReadsTheDropInDirectorysFile)
{
    auto const folder = QDir(utility::drop_in_directory());
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    auto const path = folder.filePath(QString::fromLatin1(update::UPDATE_CONFIG_FILENAME));
    // A file left by an earlier run would break the first expectation, that a missing file gives
    // no address and logs nothing.
    QFile::remove(path);
    auto const write = [&path](QByteArray const& content) {
        QFile file(path);
        // A failed ASSERT returns from this lambda, not from the test. The file is closed when the
        // lambda ends, so the content is on disk before it is read back.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    kivo::test::LogCapture log;

    EXPECT_EQ(update::configured_feed_base(), std::nullopt);
    EXPECT_TRUE(log.texts().empty());

    write("https://updates.example/kivo/\n");
    EXPECT_EQ(update::configured_feed_base(), QByteArray("https://updates.example/kivo"));
    EXPECT_TRUE(log.contains(QStringLiteral("Update feed base from %1: https://updates.example/kivo").arg(path).toStdString()));

    // An address with a terminal's escape sequence in it is no address, and no empty file either.
    write("https://a.example/\x1b[2Jfeed\n");
    EXPECT_EQ(update::configured_feed_base(), std::nullopt);
    EXPECT_TRUE(log.contains(QStringLiteral("Update config file %1 holds a control character.").arg(path).toStdString()));
    // Must come before the "//" case below, which logs this very message into the same capture.
    EXPECT_FALSE(log.contains(QStringLiteral("Update config file %1 is empty.").arg(path).toStdString()));

    write("//\n");
    EXPECT_EQ(update::configured_feed_base(), std::nullopt);
    EXPECT_TRUE(log.contains(QStringLiteral("Update config file %1 is empty.").arg(path).toStdString()));

    // 102400 plain letters: no control character and not empty, so the size is what gets it
    // refused.
    write(QByteArray(100 * 1024, 'a'));
    EXPECT_EQ(update::configured_feed_base(), std::nullopt);
    EXPECT_TRUE(log.contains(QStringLiteral("Update config file %1 is too large.").arg(path).toStdString()));

    QFile::remove(path);
}

} // namespace
