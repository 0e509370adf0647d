#pragma once

// What the benches that time the application in its own process share: the stores they fill
// before its start, opened as start-up opens them, and the start itself under a bench's probe.

#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QQuickWindow;

namespace kivo::bench {

struct ApplicationStore {
    std::shared_ptr<osr::foundation::data::Database> database;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays;
};

// The application's database and document registries in the process's private folders, under the
// application's name, with the reader types a lab registered, so that the next start shows the
// workspace. Needs a QCoreApplication.
[[nodiscard]] ApplicationStore open_application_store(std::initializer_list<int> reader_types);

// Runs the application as main runs it, with `probe` called as soon as its application object exists.
int run_probed_application(char** argv, void (*probe)());

// In the application's process: calls `start` with the window once its protocols page lists at
// least `count` protocols.
void when_protocols_listed(int count, std::function<void(QQuickWindow*)> start);

// Points the process at a private home under `home` with simulated readers, as the application's
// process is to find them; offscreen unless a platform is named.
void use_private_home(QString const& home);

// Runs this bench's executable again with the variables set, as the application's process, its
// output forwarded; its exit code, or nothing when it did not end by itself within `limit_ms`.
[[nodiscard]] std::optional<int> run_child(char const* executable, std::vector<std::pair<QString, QString>> const& variables,
                                           int limit_ms);

// A bench that fills a private home and then times the application on it in its own process.
struct ChildBench {
    // Set in the child's environment, with `variables`.
    char const* child_variable;
    void (*probe)();
    // Fills the private home with `seeded` documents.
    void (*fill)(int argc, char** argv);
    long long seeded;
    std::vector<std::pair<QString, QString>> variables;
    int limit_ms;
};

// In the child, the application under the bench's probe; else the home filled and checked, and the
// child's exit code (1, said, when the seeding or the child failed).
int run_bench(int argc, char** argv, ChildBench const& bench);

} // namespace kivo::bench
