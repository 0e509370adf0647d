/*
 * Drives the logging through a real Manager, with its file and the console, and through
 * LogCapture, which collects the lines in memory. Each test sets up its manager or capture first
 * and only then asks for a logger by category, because that is where the messages are expected to
 * arrive. Tests that read the file or the console flush the manager beforehand.
 */
#include "foundation/logging/logger.h"
#include "foundation/logging/manager.h"
#include "foundation/util/data_location.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace logging = osr::foundation::logging;

namespace {

// Passed by address to create_logger and called directly to look up the logger; the static inside
// makes both see the same category object.
logging::Category const& log_c_test()
{
    static logging::Category const category{"test"};
    return category;
}

// A file that cannot be opened gives an empty string, so the searches in the tests fail instead of
// the read.
std::string read_file(std::string const& path)
{
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace

TEST(Logging, ManagerWritesCategoryMessagesToItsFileInTheDataFolder)
{
    logging::Manager manager(osr::foundation::util::data_location("Ostrel/LoggingTest"), "Ostrel/LoggingTest");
    manager.create_logger(&log_c_test, false);
    logging::detail::logger(log_c_test())->info("Value {} of {}", 3, "seven");
    // Without this, the message could still sit in a buffer when the file is read below.
    manager.flush();

    auto const expected_folder = osr::foundation::util::data_location("Ostrel/LoggingTest");
    EXPECT_EQ(std::filesystem::path(manager.log_filename()).parent_path(), expected_folder);
    auto const text = read_file(manager.log_filename());
    EXPECT_NE(text.find("[test] [info] Value 3 of seven"), std::string::npos) << text;
}

TEST(Logging, CategoriesLogFromManyThreadsWithoutLosingMessages)
{
    kivo::test::LogCapture capture;
    std::vector<std::jthread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i)
                logging::detail::logger(log_c_test())->debug("thread {} message {}", t, i);
        });
    // Destroying a jthread joins it, so all 8 × 100 = 800 messages have been logged before they
    // are counted.
    threads.clear();
    EXPECT_EQ(capture.lines().size(), 800u);
    EXPECT_TRUE(capture.contains("thread 7 message 99"));
}

TEST(Logging, FoundationCategoryIsNamedFoundation)
{
    kivo::test::LogCapture capture;
    logging::detail::logger(osr::foundation::log_c_foundation())->error("broken {}", 1);
    // Stops the test here if nothing was captured, since front() on an empty container is
    // undefined.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines().front().category, "foundation");
    EXPECT_EQ(capture.lines().front().level, spdlog::level::err);
}

// A log file that cannot be opened (say, left behind by a run under another user) must not keep
// the application from starting: it logs to the standard error stream and says why.
TEST(Logging, ManagerWithoutItsFileStillLogs)
{
    auto const folder = osr::foundation::util::data_location("Ostrel/LoggingNoFile");
    // A directory with the log file's name makes opening the file fail for every user, without
    // touching permissions.
    std::filesystem::create_directories(folder / "LoggingNoFile.log");
    // Has to exist before the manager, whose complaint about the file comes during construction
    // and is expected as the first line.
    kivo::test::LogCapture capture;

    // The optional lets the construction stand inside ASSERT_NO_THROW and the manager end before
    // its folder is removed.
    std::optional<logging::Manager> manager;
    ASSERT_NO_THROW(manager.emplace(folder, "Ostrel/LoggingNoFile"));
    logging::detail::logger(log_c_test())->info("still here");
    manager->flush();

    EXPECT_EQ(std::filesystem::path(manager->log_filename()), folder / "LoggingNoFile.log");
    ASSERT_FALSE(capture.lines().empty());
    EXPECT_TRUE(capture.lines().front().text.starts_with("Cannot write the log file '" + manager->log_filename() + "'"))
        << capture.lines().front().text;
    EXPECT_TRUE(capture.contains("still here"));
    manager.reset();
    std::filesystem::remove_all(folder);
}

// Whoever started the application reads what happens on the console, not the trace of how; the
// file keeps every level for the log export.
TEST(Logging, ConsoleShowsInfoAndAboveWhileTheFileKeepsEveryLevel)
{
    logging::Manager manager(osr::foundation::util::data_location("Ostrel/LoggingConsole"), "Ostrel/LoggingConsole");
    testing::internal::CaptureStderr();
    auto const logger = logging::detail::logger(log_c_test());
    logger->trace("trace line");
    logger->debug("debug line");
    logger->info("info line");
    logger->warn("warn line");
    manager.flush();
    // Ends the capture and gives stderr back, so everything meant for the console must be logged
    // and flushed by now.
    auto const console = testing::internal::GetCapturedStderr();

    EXPECT_EQ(console.find("trace line"), std::string::npos) << console;
    EXPECT_EQ(console.find("debug line"), std::string::npos) << console;
    EXPECT_NE(console.find("info line"), std::string::npos) << console;
    EXPECT_NE(console.find("warn line"), std::string::npos) << console;
    auto const file = read_file(manager.log_filename());
    for (auto const* line : {"trace line", "debug line", "info line", "warn line"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
}
