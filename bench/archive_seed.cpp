// Builds a lab's archive in the application's data folder under <home> (the private folders the
// application takes from it), so that anyone can start Kivo on it and reproduce the start-up
// figures of bench_archive_startup:
//   - <protocols> protocols, half Pelquin and half Miravex (a full plate's immunoassay), with the
//     meta data and notes a lab gives its protocols;
//   - <results> evaluated 96-well Miravex results of a four-parameter logistic immunoassay with
//     their tables, every 100th of them a kinetic run of [kinetic cycles] (60 unless given); an
//     archive of fewer than 100 results holds one kinetic run, its last.
// The templates come from the application's own objects (archive_documents.h). The archive is
// then stored through the storage layer, each document with its own id and name in the collection
// its device model keeps it in, and read back beside it: the tool fails (non-zero) when the store
// does not hold the documents it stored, not its kinetic runs with their cycles, or a protocol
// whose type number is not that of the collection it is kept in, which the application never
// writes.
// Usage: bench_archive_seed <home> <protocols> <results> [kinetic cycles]

#include "archive_documents.h"
#include "private_folders.h"
#include "stored_documents.h"

#include "data/assay/assay_kinds.h"
#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_serializer.h"
#include "data/database/application_database.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"
#include "data/protocol/protocol_kinds.h"
#include "data/settings/application_settings.h"
#include "log/identity.h"

#include "foundation/stacks/stack_printer.h"
#include "foundation/data/templates/data_storage.h"
#include "foundation/data/database/database.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <QApplication>
#include <QSettings>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using data::assay::miravex::MiravexAssay;
using data::protocol::miravex::MiravexProtocol;
using data::protocol::pelquin::PelquinProtocol;
using Type = osr::foundation::data::common::v1::CommonBase::Type;
using Clock = std::chrono::steady_clock;

template<class Document>
using Storage = osr::foundation::data::DataStorage<Document>;
using Collection = Storage<MiravexAssay>::Configuration;

// Every 100th result is a kinetic run, of a minute.
constexpr std::size_t kinetic_every = 100;
constexpr std::size_t default_kinetic_cycles = 60;

// Whether the result of that index in an archive of `results` is a kinetic run: every 100th, or
// the last of fewer.
bool is_kinetic(std::size_t index, std::size_t results)
{
    return index % kinetic_every == kinetic_every - 1 || (results < kinetic_every && index == results - 1);
}

std::size_t kinetic_runs(std::size_t results)
{
    return results < kinetic_every ? (results > 0 ? 1 : 0) : results / kinetic_every;
}

// A copy of the template as a document of its own: its own id and name.
template<class Document>
Document copy_of(typename Document::Data const& record, std::string const& name)
{
    auto copy = record;
    copy.common.set_new_id();
    Document document(std::move(copy));
    document.set_name(name);
    return document;
}

// The collection the application keeps the protocols of the type in.
Collection protocol_collection(Type type)
{
    auto const* kind = data::protocol::protocol_kind_of(type);
    auto const* kept = kind == nullptr ? nullptr : kind->capabilities.find<data::protocol::KeptProtocols>();
    if (kept == nullptr)
        throw std::runtime_error(fmt::format("no collection keeps the protocols of type {}", static_cast<int>(type)));
    return {kept->collection.scope, kept->collection.type};
}

// The collection the application keeps the results of the assay class in.
Collection result_collection(QMetaObject const& document)
{
    for (auto const* kind : data::assay::assay_kinds())
        if (kind->document == &document)
            if (auto const* kept = kind->capabilities.find<data::assay::KeptResults>())
                return {kept->collection.scope, kept->collection.type};
    throw std::runtime_error(fmt::format("no collection keeps the results of {}", document.className()));
}

// Whether every stored protocol holds the type number of the collection it is kept in.
bool protocols_typed_as_kept(std::filesystem::path const& file)
{
    auto const stored = kivo::bench::stored_protocol_types(file);
    for (auto const* kind : data::protocol::protocol_kinds()) {
        auto const* kept = kind->capabilities.find<data::protocol::KeptProtocols>();
        auto const found = kept == nullptr ? stored.end() : stored.find(kept->collection.type);
        if (found == stored.end() || found->second == std::set<long long>{static_cast<long long>(kind->type)})
            continue;
        std::fprintf(stderr, "the collection \"%s\" holds protocols of type %s, not only of its type %d\n",
                     kept->collection.type.c_str(), fmt::format("{}", fmt::join(found->second, ", ")).c_str(),
                     static_cast<int>(kind->type));
        return false;
    }
    return true;
}

void store_archive(kivo::bench::ProtocolTemplates const& protocol_templates,
                   kivo::bench::ResultTemplates const& templates, std::size_t protocols, std::size_t results)
{
    auto const database = std::make_shared<osr::foundation::data::Database>(
        std::string(data::database::application_database_name),
        osr::foundation::data::DatabaseModifier{std::string(identity::application), std::string(identity::version)},
        data::database::DataFolder::application().directory());
    // The storages write what waits as they go.
    Storage<PelquinProtocol> pelquin(database, protocol_collection(Type::Pelquin));
    Storage<MiravexProtocol> miravex(database, protocol_collection(Type::Miravex));
    Storage<MiravexAssay> assays(database, result_collection(MiravexAssay::staticMetaObject));
    for (std::size_t index = 0; index < protocols; ++index) {
        if (index % 2 == 0)
            pelquin.store(copy_of<PelquinProtocol>(protocol_templates.pelquin, fmt::format("Bradford protein assay {}", index)));
        else
            miravex.store(copy_of<MiravexProtocol>(protocol_templates.miravex, fmt::format("Cell viability assay {}", index)));
    }
    for (std::size_t index = 0; index < results; ++index) {
        bool const kinetic = is_kinetic(index, results);
        auto const result = copy_of<MiravexAssay>(kinetic ? templates.kinetic : templates.endpoint,
                                                  fmt::format("Immunoassay run {}", index));
        assays.store(result);
        // The writes waiting stay few: a result's record is large.
        if (index % 64 == 63 && !assays.contains(result.id()))
            throw std::runtime_error("a result was not stored");
    }
}

// The next start opens on the workspace, as in a lab that registered its reader.
void register_reader()
{
    QSettings().clear();
    data::settings::ApplicationSettings().add_protocol_type(static_cast<int>(Type::Pelquin));
}

} // namespace

int main(int argc, char** argv)
{
    osr::foundation::stacks::print_stack_on_fatal_signal();
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: bench_archive_seed <home> <protocols> <results> [kinetic cycles]\n");
        return 2;
    }
    auto const home = QString::fromLocal8Bit(argv[1]);
    kivo::test::use_private_folders(home);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromUtf8(identity::organisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::application));
    auto const protocols = std::strtoul(argv[2], nullptr, 10);
    auto const results = std::strtoul(argv[3], nullptr, 10);
    auto const kinetic_cycles = argc == 5 ? std::strtoul(argv[4], nullptr, 10) : default_kinetic_cycles;
    if (kinetic_cycles == 0) {
        std::fprintf(stderr, "a kinetic run reads at least one cycle\n");
        return 2;
    }

    auto const start = Clock::now();
    if (protocols + results == 0) {
        register_reader();
        return 0;
    }
    auto const protocol_templates = kivo::bench::protocol_templates();
    // An archive of protocols alone needs no run on a reader.
    auto const kinetic = kinetic_runs(results) > 0;
    auto const templates = results > 0 ? kivo::bench::result_templates(kinetic_cycles) : kivo::bench::ResultTemplates{};
    std::printf("templates made in %.1f s: stored Pelquin protocol %zu bytes, Miravex protocol %zu bytes, result %zu "
                "bytes, kinetic result %zu bytes\n",
                std::chrono::duration<double>(Clock::now() - start).count(),
                osr::foundation::data::Serializer<PelquinProtocol::Data>::serialize(protocol_templates.pelquin).size(),
                osr::foundation::data::Serializer<MiravexProtocol::Data>::serialize(protocol_templates.miravex).size(),
                results > 0 ? osr::foundation::data::Serializer<MiravexAssay::Data>::serialize(templates.endpoint).size() : 0,
                kinetic ? osr::foundation::data::Serializer<MiravexAssay::Data>::serialize(templates.kinetic).size() : 0);
    std::fflush(stdout);
    auto const before = kivo::bench::stored_documents(kivo::bench::database_file(home)).count;
    auto const kinetic_before = kivo::bench::results_by_cycles(kivo::bench::database_file(home))[kinetic_cycles].size();
    store_archive(protocol_templates, templates, protocols, results);
    register_reader();
    // What was stored is read back beside the storage layer: a seeding that lost documents, or
    // kinetic runs that do not hold their cycles, fails.
    auto const file = kivo::bench::database_file(home);
    auto const after = kivo::bench::stored_documents(file).count;
    if (before < 0 || after - before != static_cast<long long>(protocols + results)) {
        std::fprintf(stderr, "the store holds %lld new documents, not the %lu asked for\n", after - before,
                     protocols + results);
        return 1;
    }
    if (!protocols_typed_as_kept(file))
        return 1;
    auto const kinetic_after = kivo::bench::results_by_cycles(file)[kinetic_cycles].size();
    if (kinetic_after - kinetic_before != kinetic_runs(results)) {
        std::fprintf(stderr, "the store holds %zu new results of %lu cycles, not the %zu kinetic runs stored\n",
                     kinetic_after - kinetic_before, kinetic_cycles, kinetic_runs(results));
        return 1;
    }
    std::printf("stored %lu protocols and %lu results in %.1f s\n", protocols, results,
                std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}
