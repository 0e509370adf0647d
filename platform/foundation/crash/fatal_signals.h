#pragma once

#include <signal.h>

#include <array>
#include <string_view>

namespace osr::foundation::crash {

struct FatalSignal {
    int number;
    std::string_view name;
};

// The signals that end a process with a fault of its own.
inline constexpr std::array fatal_signals{
    FatalSignal{SIGSEGV, "SIGSEGV (invalid memory access)"}, FatalSignal{SIGABRT, "SIGABRT (abort)"},
    FatalSignal{SIGBUS, "SIGBUS (bus error)"}, FatalSignal{SIGFPE, "SIGFPE (arithmetic error)"},
    FatalSignal{SIGILL, "SIGILL (illegal instruction)"}};

} // namespace osr::foundation::crash
