/*
 * Fills protocols of the three types with values at the edges of what their fields can hold, so
 * that a store, export or import that loses or alters anything shows up. Each fill function starts
 * with the common part, then sets what its type adds; the kinetic Pelquin, Miravex and undecided
 * ones end by locking the protocol. The edit_as_user overloads take such a protocol further: they
 * unlock it with the same password and change a few parts. add_stored_only_parts works on the
 * stored data itself instead of a protocol object.
 */
#include "full_protocols.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/undecided/undecided_protocol.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kivo::test::full {

namespace {

namespace module = osr::foundation::data::module;
using data::protocol::BaseProtocol;
using data::protocol::RestrictionKey;
using data::protocol::TimeUnit;
using Steps = module::v1::WorkflowSteps;
using Component = module::v1::WellDataTableComponent;
using module::v3::TableCell;

template<class T>
using limits = std::numeric_limits<T>;

// Every byte value once, NUL and the bytes that are never UTF-8 included.
std::string every_byte()
{
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach 256.
    for (int byte = 0; byte < 256; ++byte)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

// The content is the 8-byte PNG signature followed by all 256 byte values, 264 bytes in all: it
// starts like a picture but can't be decoded as one. Each call draws a new id, so two pictures
// with equal content are still different blobs.
module::v1::Blob picture()
{
    module::v1::Blob blob{boost::uuids::random_generator()(), "osr.test.step.picture", {}};
    blob.set_content("\x89PNG\r\n\x1a\n" + every_byte());
    return blob;
}

// The texts, logo, custom steps and validation criteria every protocol type keeps in its common part.
void fill_common(BaseProtocol& protocol, std::string const& stem)
{
    // A failed ASSERT returns from this function only; the fill function that called it carries on
    // with its own settings.
    protocol.set_name(unusual_name(stem));
    protocol.set_description("Zeile 1\nLigne 2\twith \"quotes\", a \\ and {\"json\": [1]}\n第三行 🧫");
    protocol.set_supplier("Société Ñandú – 株式会社 🧪");
    protocol.set_manual_link("https://example.org/handbuch/äöü?q=%20&x=日本");
    protocol.set_logo(every_byte());
    protocol.set_starred(true);

    // Taken before the insertion, the size is the index just past the last step. With 5 steps, the
    // shaking step goes in at 5 and the next insertion, at 0, moves it to 6, so both ends of the
    // list get a custom step.
    auto const steps = protocol.workflow_steps().size();
    ASSERT_TRUE(protocol.add_workflow_step(steps, Steps::Custom{.name = "Schütteln 🌀",
                                                                .description = "30 s, ≥ 600 rpm",
                                                                .wait_time_seconds = 30,
                                                                .wait_time_unit = Steps::TimeUnit::Seconds,
                                                                .wait_time_enabled = true,
                                                                .picture = picture(),
                                                                .picture_enabled = true,
                                                                .reserved = limits<std::uint8_t>::max()}));
    // The opposite of the step above: empty description and picture, and both switches off. The
    // wait time is still 48 * 3600 = 172800 seconds although it is disabled and shown in hours, so
    // a value behind a switched-off option has to survive too.
    ASSERT_TRUE(protocol.add_workflow_step(0, Steps::Custom{.name = "Inkubation",
                                                            .description = {},
                                                            .wait_time_seconds = 48 * 3600,
                                                            .wait_time_unit = Steps::TimeUnit::Hours,
                                                            .wait_time_enabled = false,
                                                            .picture = {},
                                                            .picture_enabled = false,
                                                            .reserved = 0}));

    // Both criteria start from the protocol's default, so fields not set here stay valid for its
    // type. The first compares two constants and so doesn't depend on measured values; the second
    // keeps the default formula and is only renamed and disabled.
    auto criterion = protocol.default_validation_criterion();
    criterion.name = "Blank ≤ 0,1 «OD»";
    criterion.formula.text = "1 < 2";
    protocol.add_validation_criteria(0, criterion);
    auto disabled = protocol.default_validation_criterion();
    disabled.enabled = false;
    disabled.name = "Ünbenutzt";
    protocol.add_validation_criteria(1, disabled);
}

// Hidden and read-only parts, then the lock.
void lock(BaseProtocol& protocol, std::vector<RestrictionKey> const& hidden, std::vector<RestrictionKey> const& read_only)
{
    // Each restriction must be accepted before the lock is set; the first refusal ends the
    // function and leaves the protocol unlocked. The password is the one edit_common_parts unlocks
    // with.
    for (auto const key : hidden)
        ASSERT_TRUE(protocol.set_hidden_restriction(key, true));
    for (auto const key : read_only)
        ASSERT_TRUE(protocol.set_read_only_restriction(key, true));
    ASSERT_TRUE(protocol.lock(password));
}

void make_kinetic(BaseProtocol& protocol)
{
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_kinetic_interval_unit(TimeUnit::Hours);
    // The largest whole number of hours whose seconds still fit in 64 bits: 2562047788015215 hours
    // are 9223372036854774000 seconds, and one more hour would overflow. The duration below does
    // the same in minutes, with 153722867280912930.
    protocol.set_kinetic_interval_value(limits<std::int64_t>::max() / 3600);
    protocol.set_kinetic_duration_unit(TimeUnit::Minutes);
    protocol.set_kinetic_duration_value(limits<std::int64_t>::max() / 60);
}

// Builds a component with new ids for itself and its table. The config passed in tells what kind
// of component it is, and each row is one entry that the plate layout can assign to wells by its
// index, so even a component without columns needs rows.
Component component(std::string name, std::string label, module::v1::WellDataTableConfig config,
                    std::vector<std::string> columns, std::vector<module::v3::TableRow> rows)
{
    return Component{.id = boost::uuids::random_generator()(),
                     .name = std::move(name),
                     .label = std::move(label),
                     .color_hex = "#FFEE00",
                     .config = std::move(config),
                     .table = {.id = boost::uuids::random_generator()(),
                               .urn = "osr.test.component.table",
                               .column_names = std::move(columns),
                               .rows = std::move(rows)}};
}

// The plate layout names a component by its id written as text.
QString id_text(Component const& component)
{
    return QString::fromStdString(boost::uuids::to_string(component.id));
}

} // namespace

// The stem stays at the front so that a document can still be told by it. The rest mixes several
// scripts and an emoji with quotes and a backslash, which JSON must escape, and a slash, which
// separates folders in a path.
std::string unusual_name(std::string const& stem)
{
    return stem + " – Größe µg/ml 濃度 테스트 🧪 \"quoted\" \\ /";
}

void fill_pelquin_direct(data::protocol::pelquin::PelquinProtocol& protocol)
{
    fill_common(protocol, "Pelquin direct");
    // The three Pelquin fills use the largest int, 1 and the smallest int as wavelength, far
    // outside any real one, so the whole range of the field is covered.
    protocol.set_wavelength(limits<int>::max());
    protocol.set_automatic_measurement(false);
    protocol.set_analysis(data::protocol::Analysis::Direct);
    protocol.set_readout_count(data::protocol::pelquin::PelquinProtocol::max_readout_count);
    protocol.set_with_blank(true);
    protocol.set_with_dilution(true);
    protocol.set_evaluation_formula("(OD[0] - BK[0]) * 1.7976931348623157e308");
    protocol.set_evaluation_formula_with_auto_blank(true);
    protocol.set_evaluation_formula_with_auto_dilution(true);
    protocol.set_evaluation_unit("µmol/l · 10⁻³");
}

void fill_pelquin_regression(data::protocol::pelquin::PelquinProtocol& protocol)
{
    fill_common(protocol, "Pelquin regression");
    protocol.set_wavelength(1);
    protocol.set_analysis(data::protocol::Analysis::Regression);
    protocol.set_with_blank(true);
    protocol.set_with_dilution(true);
    protocol.set_with_standard(true);
    protocol.set_evaluation_unit("Ω·m²");
    protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FivePL);
    protocol.set_fitting_weight_mode(osr::foundation::math::FittingWeightMode::InverseYSquared);
    // Read after the algorithm is chosen, since the parameters belong to the fit. The assertion
    // covers indexes 0 and 1; the later ones are each checked before use.
    auto const count = protocol.fitting_parameters()->count();
    ASSERT_GE(count, 2U);
    protocol.fitting_parameters()->set_parameter_value(0, limits<double>::max());
    protocol.fitting_parameters()->set_parameter_value(1, limits<double>::denorm_min());
    // Negative zero equals 0.0 and NaN doesn't equal itself, so a plain == can't tell whether
    // either of these two values was kept.
    if (count > 2)
        protocol.fitting_parameters()->set_parameter_value(2, -0.0);
    if (count > 3)
        protocol.fitting_parameters()->set_parameter_value(3, limits<double>::quiet_NaN());

    struct Standard {
        char const* name;
        float concentration;
    };
    // Every entry spells out its type because the loop can deduce a list only from elements of one
    // type. The concentrations run through zero, both ends of the float range, the smallest
    // denormal, a third, which binary can't hold exactly, and NaN for a standard without a value.
    for (auto const& [name, concentration] : {Standard{"Nullstandard", 0.0F}, Standard{"Größter", limits<float>::max()},
                                             Standard{"Kleinster", limits<float>::denorm_min()},
                                             Standard{"Negativ", -limits<float>::max()}, Standard{"Ein Drittel", 1.0F / 3},
                                             Standard{"Ohne Angabe", limits<float>::quiet_NaN()}}) {
        data::well_data::KnownLabel label;
        label.name = name;
        label.concentration = concentration;
        protocol.add_new_standard(label);
    }
}

void fill_pelquin_kinetic(data::protocol::pelquin::PelquinProtocol& protocol)
{
    fill_common(protocol, "Pelquin kinetic");
    protocol.set_wavelength(limits<int>::min());
    protocol.set_automatic_measurement(true);
    make_kinetic(protocol);
    // The lock comes last, after every setting it covers. No key is in both lists, so each part is
    // either hidden or read-only.
    lock(protocol, {RestrictionKey::Wavelength, RestrictionKey::ProtocolDescription, RestrictionKey::Logo},
         {RestrictionKey::MeasurementMethod, RestrictionKey::ProtocolName, RestrictionKey::CustomWorkflow});
}

void fill_miravex(data::protocol::miravex::MiravexProtocol& protocol)
{
    using Filter = data::protocol::miravex::MiravexProtocol::FilterSet;
    constexpr auto most = limits<std::uint16_t>::max();
    fill_common(protocol, "Miravex");
    // The outer sets put the 16-bit maximum, 65535, and 0 in opposite fields, and the middle one
    // has four different numbers, so fields that change places or sets that change order are
    // noticed.
    protocol.set_filter_sets({Filter{most, 0, most, 0}, Filter{498, 426, 584, 507}, Filter{0, most, 0, most}});
    protocol.set_integration_time_milliseconds(most);
    protocol.set_orientation(data::protocol::miravex::MiravexProtocol::Orientation::Bottom);
    protocol.set_automatic_measurement(true);
    make_kinetic(protocol);
    protocol.set_analysis(data::protocol::Analysis::Regression);
    protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FourPL);
    protocol.set_fitting_weight_mode(osr::foundation::math::FittingWeightMode::InverseY);
    ASSERT_GE(protocol.fitting_parameters()->count(), 1U);
    protocol.fitting_parameters()->set_parameter_value(0, -limits<double>::max());

    // Five rows, one for each of the wells 0 to 4 assigned below. The NaN cell is a number without
    // a value, not an empty cell.
    auto const standard = component("Standardreihe ½", "ST",
                                    module::v1::StandardDataTableConfig{.unit = "nmol/µl", .use_as_blank = true},
                                    {"concentration"},
                                    {{TableCell(0.0)}, {TableCell(limits<double>::max())},
                                     {TableCell(limits<double>::denorm_min())}, {TableCell(-1e-300)},
                                     {TableCell(limits<double>::quiet_NaN())}});
    // The dilution column holds a double and two 32-bit integers, so a cell's type has to be kept
    // as well as its number. In the id column an empty string and an absent cell stand in
    // neighbouring rows and must stay different.
    auto const samples = component("Proben «A»", "SA", module::v1::SampleWellDataTableConfig{.allow_override = true},
                                   {"id", "dilution"},
                                   {{TableCell(std::string("Probe 1 – 日本")), TableCell(limits<double>::max())},
                                    {TableCell(std::string()), TableCell(limits<std::int32_t>::min())},
                                    {std::nullopt, TableCell(limits<std::int32_t>::max())}});
    // No columns and two empty rows: the rows carry no data but give the blank two indexes, of
    // which the layout uses 1.
    auto const blank = component("Leerwert", "BK", module::v1::SubtractionWellDataTableConfig{.subtract = true}, {},
                                 {{}, {}});
    auto const zero = component("B₀", "B0", module::v1::B0WellDataTableConfig{.apply_b0 = true}, {}, {{}});
    // Components go in before the layout, which refers to them by id. The assignments below take
    // the ids from these local objects.
    ASSERT_TRUE(protocol.add_known_component(standard));
    ASSERT_TRUE(protocol.add_unknown_component(samples));
    ASSERT_TRUE(protocol.add_control_component(blank));
    ASSERT_TRUE(protocol.add_control_component(zero));

    auto* const layout = protocol.plate_layout_model();
    ASSERT_NE(layout, nullptr);
    // Counted from the layout's own size, so that the last well is used whatever the plate: with
    // 96 rows, the blank goes to 94 and the B₀ to 95.
    auto const last_well = layout->rowCount() - 1;
    // Each pair is a well and the component's row: {12, 0} puts the first sample row in well 12.
    // The row numbers stay within the tables above.
    layout->set_assignments(id_text(standard), {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    layout->set_assignments(id_text(samples), {{12, 0}, {13, 1}, {14, 2}});
    layout->set_assignment(last_well - 1, id_text(blank), 1);
    layout->set_assignment(last_well, id_text(zero), 0);

    lock(protocol, {RestrictionKey::PlateLayout, RestrictionKey::AssayUnknownComponents, RestrictionKey::Supplier},
         {RestrictionKey::FilterSet, RestrictionKey::FluorescenceIntegrationTime, RestrictionKey::ReadoutOrientation,
          RestrictionKey::AssayKnownComponents, RestrictionKey::AssayControlComponents});
}

void fill_undecided(data::protocol::undecided::UndecidedProtocol& protocol)
{
    fill_common(protocol, "Undecided");
    lock(protocol, {RestrictionKey::ManualLink}, {RestrictionKey::AssayValidation});
}

namespace {

void edit_common_parts(BaseProtocol& protocol)
{
    // Only an EXPECT, so the edits below are still tried when unlocking fails.
    EXPECT_TRUE(protocol.unlock(password));
    protocol.set_description("Nach dem Öffnen bearbeitet");
    // The check for a count above zero keeps count - 1 from going below the first index. With 5
    // parameters, index 4 is changed.
    if (auto* const parameters = protocol.fitting_parameters(); parameters->count() > 0)
        parameters->set_parameter_value(parameters->count() - 1, 42.5);
}

} // namespace

void edit_as_user(data::protocol::pelquin::PelquinProtocol& protocol)
{
    edit_common_parts(protocol);
    // The formula belongs to direct analysis, so a regression protocol skips this and has a
    // standard changed instead, if it has one.
    if (protocol.analysis() == data::protocol::Analysis::Direct)
        protocol.q_evaluation_formula_ptr()->set_text(QStringLiteral("OD[0] * 2"));
    // `standards` is a local list, so the new name reaches the protocol only through
    // update_standard. The standard's other values are passed back as they were.
    if (auto standards = protocol.standards(); !standards.empty()) {
        standards.front().name = "Bearbeitet";
        protocol.update_standard(0, standards.front());
    }
}

void edit_as_user(data::protocol::miravex::MiravexProtocol& protocol)
{
    edit_common_parts(protocol);
    // Well 50 lies apart from wells 0 to 4 and 12 to 14, which fill_miravex uses, so the edit adds
    // an assignment without replacing one of those.
    if (!protocol.known_components().empty())
        protocol.plate_layout_model()->set_assignment(50, id_text(*protocol.known_components().front()), 0);
}

void edit_as_user(data::protocol::undecided::UndecidedProtocol& protocol)
{
    edit_common_parts(protocol);
}

// Sets fields of the stored form directly, without a protocol's setters. The meta entries and
// blobs must already be present, since they are appended to through `->`; the tables are replaced
// as a whole.
void add_stored_only_parts(osr::foundation::data::common::v1::CommonProtocolData& common)
{
    namespace values = osr::foundation::data::v2;
    using Cell = module::v4::TableCell;
    // Gives a number together with its display settings, each of them set away from a plain
    // default, with the largest int as precision. The settings are data to be kept like the value
    // itself.
    auto const number = [](double value) {
        return values::DoubleValue{value, values::NumberSpec{.format = 'e',
                                                             .precision = limits<int>::max(),
                                                             .truncate = false,
                                                             .omit_group_separator = true,
                                                             .prefix = "≈ ",
                                                             .suffix = " µg",
                                                             .nan_text_id = "value-missing"}};
    };
    common.verified = true;
    common.verification_color = "#00FF7F";
    common.meta_entries->push_back({boost::uuids::random_generator()(), "osr.test.key ✓", "Wert\nmit Zeilenumbruch"});
    // Two rows over five columns, one column for each kind of cell. The first row fills them all,
    // including a vector whose last number has no display settings; the second has absent cells at
    // both ends and an empty vector, which must not turn into an absent cell.
    common.tables = std::vector<module::v4::Table>{
        {.id = boost::uuids::random_generator()(),
         .urn = "osr.test.table",
         .column_names = {"text", "integer", "number", "numbers", "uuid"},
         .rows = {{Cell(std::string("Ärger 🧪")), Cell(limits<std::int32_t>::min()), Cell(number(-0.0)),
                   Cell(values::DoubleVectorValue{number(limits<double>::max()), number(limits<double>::denorm_min()),
                                                  values::DoubleValue{1.0 / 3, std::nullopt}}),
                   Cell(boost::uuids::random_generator()())},
                  {std::nullopt, Cell(limits<std::int32_t>::max()), Cell(number(-limits<double>::max())),
                   Cell(values::DoubleVectorValue{}), std::nullopt}}}};
    common.blobs->push_back(picture());
}

} // namespace kivo::test::full
