// The Miravex immunoassay road with a reader that answers at once: from the start of the readout
// (the plate goes in, the readout page starts the protocol) to the evaluated result the database holds, over the
// application's objects as start-up makes them. Runs the road `runs` times (20 by default) in one
// application, each run a new result, and reports the median, the fastest and the slowest run
// against the 1 s the lab user may wait. Settings and data go to private folders.
// Usage: bench_result_road [runs]

#include "bench_timing.h"
#include "miravex_road.h"
#include "private_folders.h"

#include "data/assay/miravex/miravex_assay_manager.h"
#include "frame/reader_registration.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using frame::register_readers;

int main(int argc, char** argv)
{
    QTemporaryDir home;
    kivo::test::use_private_folders(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    register_readers();
    auto const runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QTemporaryDir data;
    auto const scenario = kivo::test::road::immunoassay();
    kivo::test::ApplicationObjects road(data.path());
    if (!road.loaded() || !kivo::test::road::plug_reader(road, scenario))
        return 1;
    auto const protocol = kivo::test::road::immunoassay_protocol(*road.protocol_registry, scenario);
    auto& results = *road.assay_registry->manager<data::assay::miravex::MiravexAssayManager>();

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        auto const start = std::chrono::steady_clock::now();
        auto const assay = kivo::test::road::run(road, *protocol);
        if (!assay || !results.stored(assay->id())) {
            std::fprintf(stderr, "run %d gave no evaluated, stored result\n", run + 1);
            return 1;
        }
        times.push_back(kivo::bench::milliseconds(std::chrono::steady_clock::now() - start));
    }
    std::printf("Miravex 4PL road, start to evaluated stored result, %d runs: median %.1f ms, fastest %.1f ms, "
                "slowest %.1f ms (limit 1000 ms, median %.3f of it)\n",
                runs, kivo::bench::median(times), *std::ranges::min_element(times), *std::ranges::max_element(times),
                kivo::bench::median(times) / 1000.0);
    return 0;
}
