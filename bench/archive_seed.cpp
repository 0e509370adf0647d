// Builds a lab's archive in the application's data folder under <home> (the private folders the
// application takes from it), so that anyone can start Kivo on it and reproduce the start-up
// figures of bench_archive_startup:
//   - <protocols> protocols, half Pelquin and half Miravex (a full plate's immunoassay), with the
//     meta data and notes a lab gives its protocols;
//   - <results> evaluated 96-well Miravex results of a four-parameter logistic immunoassay with
//     their tables, every 100th of them a kinetic run of 60 cycles.
// The templates come from the application's own objects: the Pelquin protocol from the protocol
// page's creation, the Miravex one the lab's full plate, the results from runs on a simulated reader through the readout page and the
// evaluation. The archive is then stored through the storage layer, each document with its own id
// and name. Usage: bench_archive_seed <home> <protocols> <results>

#include "miravex_road.h"
#include "private_folders.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_serializer.h"
#include "data/database/application_database.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"
#include "data/protocol/protocol_error_detection.h"
#include "data/settings/application_settings.h"
#include "identity.h"

#include "data/templates/data_storage.h"
#include "foundation/data/database/database.h"

#include <boost/uuid/random_generator.hpp>
#include <fmt/format.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using data::assay::miravex::MiravexAssay;
using data::protocol::miravex::MiravexProtocol;
using data::protocol::pelquin::PelquinProtocol;
using Type = osr::foundation::data::common::v1::CommonBase::Type;
using Clock = std::chrono::steady_clock;

struct Templates {
    PelquinProtocol::Data pelquin;
    MiravexProtocol::Data miravex;
    MiravexAssay::Data endpoint;
    MiravexAssay::Data kinetic;
};

// What a lab writes into a protocol besides its settings.
void add_lab_meta(data::protocol::BaseProtocol& protocol)
{
    protocol.set_description("Total protein in cell lysates against a BSA standard series, samples diluted 1:10 in "
                             "PBS, read after 10 min at room temperature.");
    auto& common = protocol.common_data();
    boost::uuids::random_generator random;
    auto meta = common.meta_entries.value_or(std::vector<osr::foundation::data::common::v1::MetaEntry>{});
    auto const add = [&](std::string key, std::string value) { meta.push_back({random(), std::move(key), std::move(value)}); };
    add("author", "J. Laboratory");
    add("group", "Protein biochemistry, bench 4");
    add("kit", "Coomassie reagent, lot 2026-118, expires 2027-03");
    for (int note = 0; note < 12; ++note)
        add(fmt::format("note.{}", note),
            fmt::format("Step {}: mix gently, avoid bubbles; replicate wells A{}-C{}; check the blank stays below "
                        "0.05 OD before accepting the run.",
                        note + 1, note + 1, note + 1));
    common.meta_entries = std::move(meta);
}

// A protocol of the type as the protocol page makes it, with a lab's meta data; the objects' settings
// know no reader type before.
template<class Protocol>
std::shared_ptr<Protocol> created_protocol(kivo::test::ApplicationObjects& objects, Type type)
{
    objects.settings->register_protocol_type(static_cast<int>(type));
    objects.protocol_controller->create_protocol();
    // The page switches to the new protocol in a later turn.
    std::shared_ptr<Protocol> protocol;
    kivo::test::wait_for(
        [&] { return (protocol = std::dynamic_pointer_cast<Protocol>(objects.protocol_controller->current_protocol_ptr())) != nullptr; },
        10000);
    if (!protocol)
        throw std::runtime_error("the protocol page made no protocol of the type");
    add_lab_meta(*protocol);
    return protocol;
}

// Runs the protocol on the reader and waits for its evaluated result.
std::shared_ptr<MiravexAssay> evaluated_run(kivo::test::ApplicationObjects& objects, MiravexProtocol& protocol, int timeout_ms)
{
    auto& readout = *objects.readout_controller;
    auto* const reader = dynamic_cast<osr::devices::simulation::SimulatedReader*>(readout.current_device());
    reader->insert();
    readout.set_current_protocol(&protocol);
    readout.start_workflow();
    auto* const workflow = readout.current_workflow();
    if (workflow == nullptr) {
        std::string findings;
        for (auto const& text : data::protocol::detect_protocol_errors(protocol).values())
            findings += " " + text.toStdString();
        throw std::runtime_error("the readout did not start:" + findings);
    }
    auto assay = std::dynamic_pointer_cast<MiravexAssay>(workflow->assay_ptr()->shared_ptr());
    using State = data::assay::BaseAssay::WorkflowState;
    auto const evaluated = kivo::test::wait_for(
        [&assay] {
            return assay->workflow_state() == State::Finished && !assay->evaluation_running()
                   && !assay->result(data::well_data::LabelType::Samples).empty();
        },
        timeout_ms);
    reader->remove();
    if (!evaluated)
        throw std::runtime_error("the run gave no evaluated result");
    return assay;
}

// The lab's immunoassay on a full plate: column 1 blanks, columns 2 and 3 the standards in
// duplicate, columns 4 to 12 the 72 samples, fitted with a four-parameter logistic curve.
std::shared_ptr<MiravexProtocol> full_plate_protocol(kivo::test::ApplicationObjects& objects)
{
    namespace plate = kivo::test::plate;
    namespace v3 = osr::foundation::data::module::v3;
    constexpr int columns = kivo::test::road::columns;
    constexpr std::size_t samples = 72;
    auto const scenario = kivo::test::road::immunoassay();
    auto blanks = plate::blank("BK", true, 1);
    std::vector<double> concentrations;
    for (int row = 0; row < 8; ++row)
        concentrations.push_back(scenario.well_concentration(row * columns + 1));
    auto standards = plate::standard(concentrations, "ng/mL");
    std::vector<v3::TableRow> sample_rows;
    for (std::size_t n = 0; n < samples; ++n)
        sample_rows.push_back({v3::TableCell(fmt::format("Sample {}", n + 1)), v3::TableCell(1.0)});
    auto sample_group = plate::make_component("Samples", "SA", osr::foundation::data::module::v1::SampleWellDataTableConfig{},
                                              {"id", "dilution"}, std::move(sample_rows));
    std::vector<plate::Assignment> wells;
    for (int row = 0; row < 8; ++row) {
        auto const first = static_cast<std::size_t>(row * columns);
        wells.push_back({first, blanks.id, 0});
        wells.push_back({first + 1, standards.id, row});
        wells.push_back({first + 2, standards.id, row});
    }
    for (std::size_t n = 0; n < samples; ++n)
        wells.push_back({(n / 9) * columns + 3 + n % 9, sample_group.id, static_cast<std::int32_t>(n)});
    auto record = plate::record_of(plate::PlateSetup{
        .known = {standards}, .unknown = {sample_group}, .control = {blanks}, .layout = plate::layout(96, wells)});
    auto const protocol =
        objects.protocol_registry->manager<data::protocol::miravex::MiravexProtocolManager>()->list_model().emplace(
            0, std::move(record));
    protocol->set_name("Immunoassay 4PL");
    protocol->set_evaluation(data::protocol::Evaluation::Quantitative);
    protocol->set_analysis(data::protocol::Analysis::Regression);
    protocol->set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FourPL);
    protocol->set_filter_sets({kivo::test::road::green});
    protocol->set_automatic_measurement(true);
    add_lab_meta(*protocol);
    return protocol;
}

Templates make_templates()
{
    Templates templates;
    {
        QTemporaryDir folder;
        kivo::test::ApplicationObjects objects(folder.path());
        if (!objects.loaded())
            throw std::runtime_error("the application's objects did not start");
        templates.pelquin = created_protocol<PelquinProtocol>(objects, Type::Pelquin)->data();
    }
    QTemporaryDir folder;
    kivo::test::ApplicationObjects objects(folder.path());
    if (!objects.loaded() || !kivo::test::road::plug_reader(objects, kivo::test::road::immunoassay()))
        throw std::runtime_error("the application's objects did not start");
    auto const miravex = full_plate_protocol(objects);
    templates.miravex = miravex->data();
    templates.endpoint = evaluated_run(objects, *miravex, 30'000)->data();

    // 60 cycles: one at the start and one a second after it until 59 s.
    miravex->set_name("Immunoassay 4PL kinetic");
    miravex->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    miravex->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    miravex->set_kinetic_interval_value(1);
    miravex->set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    miravex->set_kinetic_duration_value(59);
    templates.kinetic = evaluated_run(objects, *miravex, 180'000)->data();
    return templates;
}

template<class Document>
using Storage = osr::foundation::data::DataStorage<Document>;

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

void store_archive(Templates const& templates, std::size_t protocols, std::size_t results)
{
    auto const database = std::make_shared<osr::foundation::data::Database>(
        std::string(data::database::application_database_name),
        osr::foundation::data::DatabaseModifier{std::string(identity::application), std::string(identity::version)},
        data::database::application_database_directory());
    // The storages write what waits as they go.
    Storage<PelquinProtocol> pelquin(database, {"protocol", "plq"});
    Storage<MiravexProtocol> miravex(database, {"protocol", "mvx"});
    Storage<MiravexAssay> assays(database, {"assay", "mvx"});
    for (std::size_t index = 0; index < protocols; ++index) {
        if (index % 2 == 0)
            pelquin.store(copy_of<PelquinProtocol>(templates.pelquin, fmt::format("Bradford protein assay {}", index)));
        else
            miravex.store(copy_of<MiravexProtocol>(templates.miravex, fmt::format("Cell viability assay {}", index)));
    }
    for (std::size_t index = 0; index < results; ++index) {
        bool const kinetic = index % 100 == 99;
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
    data::settings::ApplicationSettings().register_protocol_type(static_cast<int>(Type::Pelquin));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_archive_seed <home> <protocols> <results>\n");
        return 2;
    }
    auto const home = QString::fromLocal8Bit(argv[1]);
    for (auto const& [variable, folder] : kivo::test::make_private_folders(home))
        qputenv(variable.toUtf8().constData(), folder.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromUtf8(identity::organisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::application));
    auto const protocols = std::strtoul(argv[2], nullptr, 10);
    auto const results = std::strtoul(argv[3], nullptr, 10);

    auto const start = Clock::now();
    if (protocols + results == 0) {
        register_reader();
        return 0;
    }
    auto const templates = make_templates();
    std::printf("templates made in %.1f s: stored Pelquin protocol %zu bytes, Miravex protocol %zu bytes, result %zu "
                "bytes, kinetic result %zu bytes\n",
                std::chrono::duration<double>(Clock::now() - start).count(),
                osr::foundation::data::Serializer<PelquinProtocol::Data>::serialize(templates.pelquin).size(),
                osr::foundation::data::Serializer<MiravexProtocol::Data>::serialize(templates.miravex).size(),
                osr::foundation::data::Serializer<MiravexAssay::Data>::serialize(templates.endpoint).size(),
                osr::foundation::data::Serializer<MiravexAssay::Data>::serialize(templates.kinetic).size());
    std::fflush(stdout);
    store_archive(templates, protocols, results);
    register_reader();
    std::printf("stored %lu protocols and %lu results in %.1f s\n", protocols, results,
                std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}
