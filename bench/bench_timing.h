#pragma once

// What the benchmarks that print ratios share: durations in milliseconds and medians of them, the
// memory of a process and the machine's load.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace kivo::bench {

inline double milliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The CPU time the calling thread has used, in milliseconds: its own work, apart from the waits a
// loaded machine adds to the wall time.
inline double thread_cpu_milliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median keeps a pause of the machine in one iteration from deciding a ratio.
inline double median(std::vector<double> values)
{
    std::ranges::sort(values);
    auto const middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// A memory figure of a process's /proc status ("VmHWM", "VmRSS"), in MB, of `process` ("self" or
// a process id); -1 when it has none.
inline double status_mb(std::string const& process, std::string const& key)
{
    std::ifstream status("/proc/" + process + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(key + ":"))
            return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024.0;
    return -1;
}

// The machine's one-minute load average, to print beside figures taken on a shared machine.
inline std::string load_average()
{
    std::ifstream file("/proc/loadavg");
    std::string one_minute;
    file >> one_minute;
    return one_minute.empty() ? "unknown" : one_minute;
}

} // namespace kivo::bench
