#include "archive_documents.h"

#include "english_texts.h"
#include "miravex_road.h"

#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "frame/reader_registration.h"

#include <boost/uuid/random_generator.hpp>
#include <fmt/format.h>

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kivo::bench {

namespace {

using data::assay::miravex::MiravexAssay;
using data::protocol::miravex::MiravexProtocol;
using data::protocol::pelquin::PelquinProtocol;
using Type = osr::foundation::data::common::v1::CommonBase::Type;

// The device models, registered before the first objects ask about them, as start-up registers them.
void register_readers_once()
{
    [[maybe_unused]] static bool const registered = (frame::register_readers(), true);
}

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

// A protocol of the type as the protocol page makes it, with a lab's meta data, no longer new as
// the page leaves it once the user has been there; the objects' settings know no reader type before.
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
    protocol->q_set_new(false);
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
        for (auto const& text : data::protocol::errors::detect_protocol_errors(protocol).values())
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
// duplicate, columns 4 to 12 the 72 samples, fitted with a four-parameter logistic curve. Made by
// the protocol page and edited as its editors edit, so that it is stored as the application stores
// the protocols a lab makes.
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
    auto const protocol = created_protocol<MiravexProtocol>(objects, Type::Miravex);
    // A quantitative evaluation brings a standard of its own: set first, as a user sets it, so
    // that the lab's components take its place and those of the sample group and the blank a new
    // protocol starts with.
    protocol->set_evaluation(data::protocol::Evaluation::Quantitative);
    protocol->set_analysis(data::protocol::Analysis::Regression);
    protocol->set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FourPL);
    while (!protocol->known_components().empty())
        protocol->remove_known_component(0);
    while (!protocol->unknown_components().empty())
        protocol->remove_unknown_component(0);
    while (!protocol->control_components().empty())
        protocol->remove_control_component(0);
    if (!protocol->add_known_component(standards) || !protocol->add_unknown_component(sample_group)
        || !protocol->add_control_component(blanks))
        throw std::runtime_error("the protocol took not every component of the plate");
    std::vector<std::pair<int, int>> blank_wells;
    std::vector<std::pair<int, int>> standard_wells;
    for (int row = 0; row < 8; ++row) {
        blank_wells.emplace_back(row * columns, 0);
        standard_wells.emplace_back(row * columns + 1, row);
        standard_wells.emplace_back(row * columns + 2, row);
    }
    std::vector<std::pair<int, int>> sample_wells;
    for (std::size_t n = 0; n < samples; ++n)
        sample_wells.emplace_back(static_cast<int>((n / 9) * columns + 3 + n % 9), static_cast<int>(n));
    auto* const layout = protocol->plate_layout_model();
    layout->set_assignments(plate::id_text(blanks), blank_wells);
    layout->set_assignments(plate::id_text(standards), standard_wells);
    layout->set_assignments(plate::id_text(sample_group), sample_wells);
    protocol->set_name("Immunoassay 4PL");
    protocol->set_filter_sets({kivo::test::road::green});
    protocol->set_automatic_measurement(true);
    return protocol;
}

} // namespace

ProtocolTemplates protocol_templates()
{
    register_readers_once();
    kivo::test::EnglishTexts const english;
    ProtocolTemplates templates;
    {
        QTemporaryDir folder;
        kivo::test::ApplicationObjects objects(folder.path());
        if (!objects.loaded())
            throw std::runtime_error("the application's objects did not start");
        templates.pelquin = created_protocol<PelquinProtocol>(objects, Type::Pelquin)->data();
    }
    QTemporaryDir folder;
    kivo::test::ApplicationObjects objects(folder.path());
    if (!objects.loaded())
        throw std::runtime_error("the application's objects did not start");
    templates.miravex = full_plate_protocol(objects)->data();
    return templates;
}

ResultTemplates result_templates(std::size_t kinetic_cycles)
{
    register_readers_once();
    kivo::test::EnglishTexts const english;
    ResultTemplates templates;
    QTemporaryDir folder;
    kivo::test::ApplicationObjects objects(folder.path());
    if (!objects.loaded() || !kivo::test::road::plug_reader(objects, kivo::test::road::immunoassay()))
        throw std::runtime_error("the application's objects did not start");
    auto const miravex = full_plate_protocol(objects);
    templates.endpoint = evaluated_run(objects, *miravex, 30'000)->data();
    if (kinetic_cycles == 0)
        return templates;

    // One cycle at the start and one a second after it until the last.
    miravex->set_name("Immunoassay 4PL kinetic");
    miravex->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    miravex->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    miravex->set_kinetic_interval_value(1);
    miravex->set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    miravex->set_kinetic_duration_value(static_cast<long>(kinetic_cycles) - 1);
    templates.kinetic = evaluated_run(objects, *miravex, 120'000 + 1'000 * static_cast<int>(kinetic_cycles))->data();
    return templates;
}

} // namespace kivo::bench
