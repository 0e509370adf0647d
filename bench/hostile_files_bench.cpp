// Result files as the application opens them from its command line: three hostile files that are
// small on disk (15 MB of `[{},{},...]`, 250 MB of it, one string of 250 MB, each packed) and a
// real kinetic result of 96 wells x 500 cycles, each opened by a copy of the application
// (kivo_storage_driven, driver "import") in a private home, offscreen. A timed tool, not a Google
// Benchmark: per file and run it prints how long the process took until the file was open or
// refused, the longest the window's event loop stood still meanwhile, and the process's peak
// resident memory; a run without a file gives the application's own start. Runs are interleaved
// over the files.
//
//   bench_hostile_files [runs] [application binary] [part of a file's name: only those files]
//
// A binary whose driver knows no "import" says "loaded <count>" once its protocol list has
// loaded, after the start-up (and the command line's file) is through: the time until then is
// measured here instead, and the process ended.

#include "build_path.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_serializer.h"
#include "data/persistence/document_file.h"
#include "data/protocol/miravex/miravex_protocol.h"

#include "foundation/data/persistence/temporary_folder.h"
#include "foundation/util/zip_helper.h"

#include "miravex_records.h"
#include "private_folders.h"

#include <fmt/format.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace persistence = osr::foundation::data::persistence;
namespace module = osr::foundation::data::module;
using data::assay::miravex::MiravexAssay;
using Data = MiravexAssay::Data;
using Clock = std::chrono::steady_clock;

void write_text(fs::path const& path, std::string const& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A result file whose content is `content`, with a sound meta record of a Miravex result.
void pack(fs::path const& file, std::string const& content)
{
    auto const folder = persistence::TemporaryFolder::make();
    persistence::SerializableDataPersistor<Data> files("com.ostrel.miravex", 1, ".kvr");
    if (!folder || !files.write_meta(folder->path() / persistence::ZipBasePersistor::META_FILE))
        throw std::runtime_error("cannot write the meta record");
    write_text(folder->path() / persistence::ZipBasePersistor::CONTENT_FILE, content);
    if (!osr::foundation::util::ZipHelper(folder->path()).deflate(file))
        throw std::runtime_error("cannot pack " + file.string());
}

std::string empty_objects(std::size_t bytes)
{
    std::string text = "[";
    while (text.size() + 3 < bytes)
        text += "{},";
    return text + "{}]";
}

// The kinetic result of assay_bench: 96 wells read 500 times.
void kinetic_result(fs::path const& file)
{
    auto const data = kivo::bench::miravex_result(96, 500);
    persistence::SerializableDataPersistor<Data> files("com.ostrel.miravex", 1, ".kvr");
    if (!data::persistence::detail::write_document_file(files, data, file))
        throw std::runtime_error("cannot write the kinetic result");
}

constexpr rlim_t address_space_limit = 8ULL * 1024 * 1024 * 1024;

struct Figures {
    double settled_ms = 0;
    double stall_ms = 0;
    double peak_mb = 0;
    std::string outcome;
};

// One run of the application on `file` (none when empty) in a fresh private home.
Figures run(std::string const& binary, fs::path const& file)
{
    QTemporaryDir const home;
    kivo::test::use_private_folders(home.path());
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("KIVO_STORAGE_DRIVER", "import", 1);
    int output[2];
    if (::pipe(output) != 0)
        throw std::runtime_error("no pipe");
    auto const child = ::fork();
    if (child == 0) {
        // A file that would take many GB (as the largest did before it was refused) fails here,
        // not on the shared machine.
        rlimit const address_space{address_space_limit, address_space_limit};
        ::setrlimit(RLIMIT_AS, &address_space);
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        auto const null = std::fopen("/dev/null", "w");
        ::dup2(::fileno(null), STDERR_FILENO);
        std::string const name = file.string();
        if (file.empty())
            ::execl(binary.c_str(), binary.c_str(), nullptr);
        else
            ::execl(binary.c_str(), binary.c_str(), name.c_str(), nullptr);
        std::_Exit(127);
    }
    auto const start = Clock::now();
    ::close(output[1]);
    std::string text;
    char buffer[256];
    double loaded_ms = -1;
    for (ssize_t got = 0; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.find("loaded ") != std::string::npos) {
            loaded_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            ::kill(child, SIGKILL);
            break;
        }
    }
    ::close(output[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    Figures figures;
    figures.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (loaded_ms >= 0) {
        figures.settled_ms = loaded_ms;
        figures.outcome = "loaded (no stall figure)";
        return figures;
    }
    char outcome[32] = {};
    long long settled = 0;
    long long stall = 0;
    auto const line = text.find("settled ");
    if (line == std::string::npos
        || std::sscanf(text.c_str() + line, "settled %lld %lld %31s", &settled, &stall, outcome) != 3) {
        figures.outcome = WIFSIGNALED(status) ? fmt::format("killed by signal {}", WTERMSIG(status))
                                              : fmt::format("exit {} without settling", WEXITSTATUS(status));
        return figures;
    }
    figures.settled_ms = static_cast<double>(settled);
    figures.stall_ms = static_cast<double>(stall);
    figures.outcome = outcome;
    return figures;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    int const runs = argc > 1 ? std::atoi(argv[1]) : 3;
    std::string const binary = argc > 2 ? argv[2] : kivo::test::beside_executable(KIVO_STORAGE_DRIVEN_BINARY);
    std::string const only = argc > 3 ? argv[3] : "";
    QTemporaryDir const folder;
    fs::path const root = folder.path().toStdString();
    std::vector<std::pair<std::string, fs::path>> const files{
        {"application start, no file", {}},
        {"15 MB of [{},...]", root / "values-15mb.kvr"},
        {"250 MB of [{},...]", root / "values-250mb.kvr"},
        {"one 250 MB string", root / "string-250mb.kvr"},
        {"kinetic 96 x 500", root / "kinetic.kvr"}};
    pack(files[1].second, empty_objects(15'000'000));
    pack(files[2].second, empty_objects(250'000'000));
    pack(files[3].second, "\"" + std::string(250'000'000, 'x') + "\"");
    kinetic_result(files[4].second);

    std::map<std::string, std::vector<Figures>> figures;
    for (int round = 0; round < runs; ++round)
        for (auto const& [name, file] : files)
            if (name.find(only) != std::string::npos)
                figures[name].push_back(run(binary, file));
    for (auto const& [name, file] : files) {
        auto const& all = figures[name];
        if (all.empty())
            continue;
        std::vector<double> settled;
        std::vector<double> stall;
        std::vector<double> peak;
        std::string outcomes;
        for (auto const& one : all) {
            settled.push_back(one.settled_ms);
            stall.push_back(one.stall_ms);
            peak.push_back(one.peak_mb);
            if (outcomes.find(one.outcome) == std::string::npos)
                outcomes += (outcomes.empty() ? "" : ", ") + one.outcome;
        }
        auto const size = file.empty() ? 0.0 : static_cast<double>(fs::file_size(file)) / 1024.0;
        std::cout << fmt::format("{:28} {:8.1f} KB  settled {:6.0f} ms ({:.0f}-{:.0f})  longest stall {:5.0f} ms ({:.0f}-{:.0f})  "
                                 "peak RSS {:6.0f} MB ({:.0f}-{:.0f})  {}\n",
                                 name, size, median(settled), std::ranges::min(settled), std::ranges::max(settled),
                                 median(stall), std::ranges::min(stall), std::ranges::max(stall), median(peak),
                                 std::ranges::min(peak), std::ranges::max(peak), outcomes);
    }
    return 0;
}
