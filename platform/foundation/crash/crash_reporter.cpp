/*
 * Records a fatal signal on disk before letting it end the process. Setup code fills an `Options`
 * through the setters and passes it to `init`, which prepares the file paths in a `Reporter`,
 * publishes it in `active` and installs the handlers. From then on `on_fatal_signal` reads that
 * prepared state and writes the dump, then the marker. `close` puts the former handlers back and
 * frees the reporter. `init` and `close` exclude each other through `lifecycle`, which the handler
 * never takes.
 */
#include "foundation/crash/crash_reporter.h"
#include "foundation/crash/fatal_signals.h"

#include <boost/stacktrace/safe_dump_to.hpp>
#include <fmt/format.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace osr::foundation::crash {

struct Options {
    bool require_user_consent = false;
    LogCallback logger = nullptr;
    void* logger_data = nullptr;
    std::string database_path;
    std::string release;
    bool debug = false;
};

namespace {

namespace fs = std::filesystem;

enum Level : int { level_debug = -1, level_warning = 1, level_error = 2 };

// Everything the signal handler reads is made by `init` and left unchanged until `close`, so the
// handler needs no allocation and no lock.
struct Reporter {
    std::unique_ptr<Options> options;
    std::string dump_path;
    std::string marker_path;
    // Indexed like `fatal_signals`: entry i is the action signal i had before `install_handlers`,
    // and `close_active` restores it by the same index.
    std::array<struct sigaction, fatal_signals.size()> previous{};
};

std::mutex lifecycle;
Reporter* active = nullptr;
// Set by the first thread to crash, which alone writes the files; `dumped` tells the others that
// it has finished. Neither is cleared, as the process does not outlive a crash.
std::atomic_flag crashing;
std::atomic_flag dumped;

// A stack overflow leaves no stack for the handler; the starting thread (the GUI thread) gets a
// spare one. It stays for the life of the process, as a handler may still be running on it.
alignas(16) std::array<char, 64 * 1024> alternate_stack;

__attribute__((format(printf, 3, 4))) void report(Options const& options, int level, char const* format, ...)
{
    if (!options.logger || (!options.debug && level < level_warning))
        return;
    va_list arguments;
    va_start(arguments, format);
    options.logger(level, format, arguments, options.logger_data);
    va_end(arguments);
}

// Async-signal-safe text building for the marker.
struct MarkerText {
    std::array<char, 64> text{};
    std::size_t size = 0;

    void append(char const* part)
    {
        while (*part && size < text.size())
            text[size++] = *part++;
    }
    void append(long long number)
    {
        std::array<char, 24> digits{};
        std::size_t count = 0;
        // Negated as unsigned, because the lowest `long long` has no positive counterpart and
        // negating it as signed would overflow.
        auto value = number < 0 ? -static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        if (number < 0)
            append("-");
        while (count > 0 && size < text.size())
            text[size++] = digits[--count];
    }
};

void write_marker(char const* path, int signal_number)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Signal 11 at second 1700000000 gives `signal 11 at 1700000000` and a newline, 24 of the 64
    // bytes.
    MarkerText marker;
    marker.append("signal ");
    marker.append(static_cast<long long>(signal_number));
    marker.append(" at ");
    marker.append(static_cast<long long>(now.tv_sec));
    marker.append("\n");
    // Truncated on opening, so the marker tells of the latest crash only.
    auto const fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    [[maybe_unused]] auto const written = ::write(fd, marker.text.data(), marker.size);
    ::close(fd);
}

void append_file(int target, char const* source_path)
{
    auto const source = ::open(source_path, O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = ::read(source, buffer.data(), buffer.size())) > 0;)
        if (::write(target, buffer.data(), static_cast<std::size_t>(count)) != count)
            break;
    ::close(source);
}

// The frames are addresses of this run only. The process's memory map follows them (after the
// null frame that ends the list, so stack trace readers stop before it): it tells where each
// binary was loaded, which is what reading the addresses later needs.
void write_dump(char const* path)
{
    auto const fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    boost::stacktrace::safe_dump_to(fd);
    append_file(fd, "/proc/self/maps");
    ::close(fd);
}

// A second thread crashing meanwhile waits a while for the first one's dump, then dies anyway.
void wait_for_first_dump()
{
    timespec const pause{0, 10'000'000};
    // At most 500 pauses of 10 ms, about 5 seconds.
    for (int round = 0; round < 500 && !dumped.test(); ++round)
        nanosleep(&pause, nullptr);
}

extern "C" void on_fatal_signal(int signal_number)
{
    // The handler's mask is empty, so a different fatal signal raised while dumping enters the
    // handler again; it finds the flag set and takes the waiting branch instead of starting a
    // second dump.
    if (!crashing.test_and_set()) {
        write_dump(active->dump_path.c_str());
        write_marker(active->marker_path.c_str(), signal_number);
        dumped.test_and_set();
    } else {
        wait_for_first_dump();
    }
    // The signal is blocked while its handler runs, so the raised one stays pending and the
    // default action ends the process once the handler returns. Without the reset it would only
    // enter this handler again.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal_number, &fallback, nullptr);
    raise(signal_number);
}

void provide_alternate_stack()
{
    stack_t current{};
    // `sigaltstack` works per thread, so this covers the thread that calls `init`. An alternate
    // stack installed there already is kept.
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
        return;
    stack_t spare{};
    spare.ss_sp = alternate_stack.data();
    spare.ss_size = alternate_stack.size();
    sigaltstack(&spare, nullptr);
}

std::string file_name_part(std::string const& text)
{
    auto part = text.empty() ? std::string("unknown") : text;
    for (auto& c : part) {
        auto const plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '.' || c == '-' || c == '_' || c == '@';
        if (!plain)
            c = '_';
    }
    return part;
}

std::unique_ptr<Reporter> make_reporter(std::unique_ptr<Options> options)
{
    if (options->database_path.empty()) {
        report(*options, level_error, "crash reporter not started: no database path set");
        return nullptr;
    }
    auto const database = fs::path(options->database_path);
    auto const reports = database / "reports";
    std::error_code error;
    fs::create_directories(reports, error);
    if (error) {
        report(*options, level_error, "crash reporter not started: cannot create %s: %s", reports.c_str(),
               error.message().c_str());
        return nullptr;
    }
    auto const started = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    auto reporter = std::make_unique<Reporter>();
    reporter->dump_path = (reports / fmt::format("{}-{}-{}.dmp", file_name_part(options->release), getpid(), started)).string();
    reporter->marker_path = (database / "last_crash").string();
    reporter->options = std::move(options);
    return reporter;
}

void install_handlers(Reporter& reporter)
{
    provide_alternate_stack();
    struct sigaction action {};
    action.sa_handler = on_fatal_signal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < fatal_signals.size(); ++i)
        sigaction(fatal_signals[i].number, &action, &reporter.previous[i]);
}

void close_active()
{
    // The handlers go back first, so that no new fatal signal reaches `on_fatal_signal` once the
    // reporter it reads is deleted. The caller holds `lifecycle` and has checked that `active` is
    // set.
    for (std::size_t i = 0; i < fatal_signals.size(); ++i)
        sigaction(fatal_signals[i].number, &active->previous[i], nullptr);
    report(*active->options, level_debug, "crash reporter closed");
    delete std::exchange(active, nullptr);
}

} // namespace

Options* options_new()
{
    return new Options;
}

void options_set_require_user_consent(Options* options, int required)
{
    options->require_user_consent = required != 0;
}

void options_set_logger(Options* options, LogCallback callback, void* user_data)
{
    options->logger = callback;
    options->logger_data = user_data;
}

void options_set_database_path(Options* options, char const* path)
{
    // A null path becomes empty, which `init` refuses.
    options->database_path = path ? path : "";
}

void options_set_release(Options* options, char const* release)
{
    // A null release becomes empty and shows up as `unknown` in the dump's name.
    options->release = release ? release : "";
}

void options_set_debug(Options* options, int debug)
{
    options->debug = debug != 0;
}

int init(Options* options)
{
    std::unique_ptr<Options> owned(options);
    if (!owned)
        return 1;
    std::lock_guard lock(lifecycle);
    // Closing first also keeps the reporter's own handler out of `previous`, which must hold the
    // actions from before any reporter. If `make_reporter` then fails, no reporter is left
    // running.
    if (active)
        close_active();
    auto reporter = make_reporter(std::move(owned));
    if (!reporter)
        return 1;
    active = reporter.release();
    // Only after `active` is set, as a signal may arrive at once and the handler dereferences it
    // without a check.
    install_handlers(*active);
    report(*active->options, level_debug, "crash reporter started, database %s, release %s",
           active->options->database_path.c_str(), active->options->release.c_str());
    return 0;
}

int close()
{
    std::lock_guard lock(lifecycle);
    if (active)
        close_active();
    return 0;
}

} // namespace osr::foundation::crash
