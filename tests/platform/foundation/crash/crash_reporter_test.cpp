/*
 * Exercises the crash reporter's life cycle against real signals and real folders. Each test makes
 * a temporary folder where it needs one and goes through start(), which fills the options and
 * calls init(). Tests that stay alive call close() afterwards and look at the log messages or the
 * signal handlers. The crash cases start the reporter in a child process, let it die, and then
 * read from the parent what the child left on disk.
 */
#include "foundation/crash/crash_reporter.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace crash = osr::foundation::crash;
namespace fs = std::filesystem;

namespace {

struct Message {
    int level;
    std::string text;
    bool operator==(Message const&) const = default;
};

// user_data must be the vector that start() handed over together with this callback. vsnprintf
// cuts a message after 511 characters, and a cut text would no longer equal the full one a test
// searches for.
void collect(int level, char const* format, std::va_list arguments, void* user_data)
{
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    static_cast<std::vector<Message>*>(user_data)->push_back({level, text.data()});
}

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp replaces the X characters in place, so it needs a writable string, not a
        // constant. The pointer it returns leads into that string, and path_ keeps its own copy.
        auto pattern = (fs::temp_directory_path() / "kivo-crash-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    [[nodiscard]] fs::path const& path() const { return path_; }

private:
    fs::path path_;
};

constexpr char const* release = "Kivo@2026.9.3";

// Returns the result of init(), where 0 means success. The options are complete before init()
// receives them. The message vector is passed as a raw pointer, so it has to outlive the time in
// which messages can arrive.
int start(fs::path const& database, std::vector<Message>* messages = nullptr)
{
    auto* options = crash::options_new();
    crash::options_set_require_user_consent(options, 1);
    if (messages)
        crash::options_set_logger(options, &collect, messages);
    crash::options_set_database_path(options, database.c_str());
    crash::options_set_release(options, release);
    crash::options_set_debug(options, 1);
    return crash::init(options);
}

std::string read_text(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The undefined-behaviour sanitizer would end the child at the write itself, before the signal
// this test is about.
__attribute__((no_sanitize("undefined"))) void write_through_null()
{
    // The volatile pointer stops the compiler from assuming that the address is null, and the
    // volatile target stops it from dropping the store. Without them the write might never happen
    // as a real fault.
    int volatile* volatile nowhere = nullptr;
    *nowhere = 1;
}

void call_abort()
{
    std::abort();
}

void raise_bus_error()
{
    std::raise(SIGBUS);
}

// Does nothing on purpose: its address serves as a recognisable value when handlers are compared.
void record_signal(int) {}

} // namespace

TEST(CrashReporter, ReportsItsStartThroughTheLogCallbackAtDebugLevel)
{
    TemporaryFolder folder;
    auto const database = folder.path() / "sentry";
    std::vector<Message> messages;

    ASSERT_EQ(start(database, &messages), 0);
    EXPECT_EQ(crash::close(), 0);

    // The search compares level and text exactly, so a change in the wording of the start message
    // breaks this test.
    auto const started = Message{-1, "crash reporter started, database " + database.string() + ", release " + release};
    EXPECT_NE(std::ranges::find(messages, started), messages.end());
}

TEST(CrashReporter, CloseRestoresThePreviousHandlers)
{
    struct sigaction own {};
    own.sa_handler = &record_signal;
    sigemptyset(&own.sa_mask);
    struct sigaction original {};
    sigaction(SIGSEGV, &own, &original);
    TemporaryFolder folder;

    ASSERT_EQ(start(folder.path()), 0);
    struct sigaction during {};
    // With a null new action, sigaction only reads the current handler.
    sigaction(SIGSEGV, nullptr, &during);
    EXPECT_NE(during.sa_handler, &record_signal);
    EXPECT_EQ(crash::close(), 0);
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_handler, &record_signal);

    // Puts back the handler found at the beginning, so that later tests in this process do not run
    // with record_signal.
    sigaction(SIGSEGV, &original, nullptr);
}

TEST(CrashReporter, FailsWithoutADatabaseFolder)
{
    std::vector<Message> messages;
    EXPECT_NE(start(fs::path(), &messages), 0);
    EXPECT_FALSE(messages.empty());
    // close() has to succeed even after an init() that failed.
    EXPECT_EQ(crash::close(), 0);
}

struct CrashCase {
    char const* name;
    int signal;
    void (*crash)();
};

class CrashReporterCrash : public testing::TestWithParam<CrashCase> {};

TEST_P(CrashReporterCrash, AChildDiesOfItsSignalLeavingADumpAndAMarker)
{
    TemporaryFolder folder;
    auto const database = folder.path() / "sentry";
    auto const& [name, signal, crash_now] = GetParam();

    // The statement runs in a child process, so neither the reporter nor the crash touches the
    // parent. KilledBySignal requires the signal itself to end the child: a reporter that wrote
    // its files and then exited normally would fail. If start() fails, nothing crashes and the
    // expectation fails too.
    EXPECT_EXIT(
        {
            if (start(database) == 0)
                crash_now();
        },
        testing::KilledBySignal(signal), "");

    std::vector<fs::path> dumps;
    for (auto const& entry : fs::recursive_directory_iterator(database))
        if (entry.path().extension() == ".dmp")
            dumps.push_back(entry.path());
    ASSERT_EQ(dumps.size(), 1u);
    // Frame addresses ending with a null one, then the memory map that locates this program.
    auto const dump = read_text(dumps.front());
    void* first_frame = nullptr;
    ASSERT_GT(dump.size(), sizeof first_frame);
    // Copies the bytes because the string's buffer is not an array of pointers. A null first value
    // would mean that the list of frames is empty.
    std::memcpy(&first_frame, dump.data(), sizeof first_frame);
    EXPECT_NE(first_frame, nullptr);
    // The child runs the same program as the parent, so the parent's own path must appear in the
    // child's memory map.
    EXPECT_NE(dump.find(fs::read_symlink("/proc/self/exe").string()), std::string::npos);
    EXPECT_TRUE(read_text(database / "last_crash").starts_with("signal " + std::to_string(signal) + " at "));
}

// The last argument turns each case name into a test name suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Signals, CrashReporterCrash,
                         testing::Values(CrashCase{"NullWrite", SIGSEGV, &write_through_null},
                                         CrashCase{"Abort", SIGABRT, &call_abort},
                                         CrashCase{"BusError", SIGBUS, &raise_bus_error}),
                         [](auto const& info) { return std::string(info.param.name); });
