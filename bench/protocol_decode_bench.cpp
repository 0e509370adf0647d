// Decoding a lab's stored protocols (archive_documents.h: a Pelquin protocol as the protocol page
// creates it, a Miravex immunoassay on a full plate, both with a lab's notes) into their records,
// against the same-work baseline boost::json::parse of the same text, and the codec's tree alone.
// The sides take turns in short blocks, in an order that changes each round, so that a busy spell of
// the shared machine falls on every side alike; each figure is the median of the rounds, each ratio
// the median of the rounds' ratios. The CPU time of the thread is what is timed.
// Usage: bench_protocol_decode [rounds]

#include "archive_documents.h"
#include "bench_timing.h"
#include "private_folders.h"

#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"
#include "foundation/json/tree.h"

#include <boost/json/parse.hpp>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using kivo::bench::median;
using kivo::bench::thread_cpu_milliseconds;

// Keeps the compiler from dropping the work whose result nobody reads.
template<class T>
void keep(T const& value)
{
    asm volatile("" : : "r"(&value) : "memory");
}

struct Side {
    char const* name;
    std::function<void()> once;
    std::vector<double> microseconds;
};

// Blocks of this many runs: long enough for the clock, short enough that a round's sides meet the
// same spell of the machine.
constexpr int runs_per_block = 200;

double block_microseconds(Side const& side)
{
    auto const start = thread_cpu_milliseconds();
    for (int run = 0; run < runs_per_block; ++run)
        side.once();
    return (thread_cpu_milliseconds() - start) * 1000.0 / runs_per_block;
}

template<class Record>
void compare(char const* document, std::string const& text, int rounds)
{
    std::array<Side, 3> sides{{
        {"boost::json::parse", [&text] { keep(boost::json::parse(text)); }, {}},
        {"json::Tree::parse", [&text] {
             osr::foundation::json::Tree tree;
             keep(tree.parse(text));
         }, {}},
        {"decode", [&text] { keep(osr::foundation::data::Serializer<Record>::deserialize(text)); }, {}},
    }};
    for (auto& side : sides)
        block_microseconds(side); // warm the caches and the allocator
    std::array<std::size_t, 3> order{0, 1, 2};
    std::vector<double> decode_ratios;
    std::vector<double> tree_ratios;
    for (int round = 0; round < rounds; ++round) {
        std::ranges::rotate(order, order.begin() + 1);
        if (round % 2 == 1)
            std::ranges::reverse(order);
        for (auto const index : order)
            sides[index].microseconds.push_back(block_microseconds(sides[index]));
        decode_ratios.push_back(sides[2].microseconds.back() / sides[0].microseconds.back());
        tree_ratios.push_back(sides[1].microseconds.back() / sides[0].microseconds.back());
    }
    std::printf("%s protocol, %zu bytes of stored text, medians of %d interleaved rounds (thread CPU):\n", document,
                text.size(), rounds);
    for (auto const& side : sides)
        std::printf("  %-20s %8.2f us\n", side.name, median(side.microseconds));
    std::printf("  decode %.2fx boost::json::parse (tree alone %.2fx)\n", median(decode_ratios), median(tree_ratios));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // The application's objects that make the protocols keep their settings and data away from the
    // user's.
    QTemporaryDir home;
    kivo::test::use_private_folders(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto const rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    auto const templates = kivo::bench::protocol_templates();
    using data::protocol::miravex::MiravexProtocol;
    using data::protocol::pelquin::PelquinProtocol;
    using osr::foundation::data::Serializer;
    std::printf("load average %s\n", kivo::bench::load_average().c_str());
    compare<PelquinProtocol::Data>("Pelquin", Serializer<PelquinProtocol::Data>::serialize(templates.pelquin), rounds);
    compare<MiravexProtocol::Data>("Miravex", Serializer<MiravexProtocol::Data>::serialize(templates.miravex), rounds);
    std::printf("load average %s\n", kivo::bench::load_average().c_str());
    return 0;
}
