#pragma once

#include <cstdarg>

// The crash reporter. When the process dies of a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
// SIGILL) it writes the crashing thread's stack as a "*.dmp" file into the "reports" folder of its
// database folder (Boost.Stacktrace's dump format, followed by the process's memory map) and a
// "last_crash" marker into the database folder itself, then lets the signal end the process as it
// would have without it. It keeps everything local; nothing is uploaded.
namespace osr::foundation::crash {

struct Options;

// Levels: -2 trace, -1 debug, 0 info, 1 warning, 2 error, 3 fatal. The message is a printf-style
// format with its arguments. Warnings and errors always reach the callback; the lower levels only
// when debug output is on.
using LogCallback = void (*)(int level, char const* message_format, std::va_list arguments, void* user_data);

Options* options_new();
// Kept for the day an upload exists; with nothing to upload it changes nothing.
void options_set_require_user_consent(Options* options, int required);
void options_set_logger(Options* options, LogCallback callback, void* user_data);
void options_set_database_path(Options* options, char const* path);
void options_set_release(Options* options, char const* release);
void options_set_debug(Options* options, int debug);

// Takes ownership of `options` (also on failure) and installs the signal handlers; a running
// reporter is closed first. Returns 0 on success, non-zero when no database folder is set or it
// cannot be made.
int init(Options* options);
// Puts back the signal handlers that were there before `init`. Returns 0 (also when not running).
int close();

} // namespace osr::foundation::crash
