// What the error detection finds in a protocol alone and against a reader, per device model, and
// the single plate and parameter checks it is made of. Without a catalogue a message is its id.

#include "plate_components.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/errors/common_checks.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"

#include "devices/device.h"
#include "devices/simulation/miravex_reader.h"
#include "devices/simulation/pelquin_reader.h"
#include "devices/simulation/zorvane_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kivo::test::plate;
using data::protocol::Analysis;
using data::protocol::FittingMode;
using data::protocol::errors::ProtocolErrors;
using data::protocol::errors::detect_protocol_device_errors;
using data::protocol::errors::detect_protocol_errors;
using data::protocol::miravex::MiravexProtocol;
using data::protocol::pelquin::PelquinProtocol;
using data::protocol::zorvane::ZorvaneProtocol;
using Type = data::protocol::errors::ProtocolError::Type;
using Device = osr::devices::Device;

// Stands for a number that was not given. It is still a double, so a check of the type alone would
// take it for a defined value.
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// A reader whose absorbance descriptor is the given one and that measures nothing.
class AbsorbanceReader : public Device {
public:
    explicit AbsorbanceReader(QVariant const& descriptor)
        : Device(Identity{.name = QStringLiteral("Test reader")})
    {
        // The feature is switched on whatever the descriptor holds, so a finding against this
        // reader comes from the descriptor's content and not from a missing feature.
        set_feature_available(DF_AbsorbanceMeasurement, true);
        set_descriptor(DF_AbsorbanceMeasurement, descriptor);
    }
    void execute(DeviceFeature) override {}
    void confirmAction(int) override {}
    void abortAction(int) override {}
    void stopOperations() override {}
};

// Wraps the wavelengths as a QList<int> in the variant. An empty list gives a reader that can
// measure absorbance but offers no wavelength.
std::shared_ptr<Device> reader_offering(QList<int> const& wavelengths)
{
    return std::make_shared<AbsorbanceReader>(QVariant::fromValue(wavelengths));
}

// A result of exactly one finding. Comparing with it also rules out further findings, which a mere
// search for the type would miss.
ProtocolErrors only(Type type, char const* id)
{
    return {{type, QString::fromLatin1(id)}};
}

// A plate record of either plate model with the components and layout of `setup`.
template<class Data>
Data plate_record(PlateSetup const& setup)
{
    // Only the components and the layout are copied; the other fields keep the defaults of `Data`.
    // Any record type with these four members will do.
    Data record;
    auto const miravex = record_of(setup);
    record.known_components = miravex.known_components;
    record.unknown_components = miravex.unknown_components;
    record.control_components = miravex.control_components;
    record.plate_layout = miravex.plate_layout;
    return record;
}

// One sample well assigned, so that the plate checks find nothing.
PlateSetup assigned_sample()
{
    // The layout refers to the group by its id, so the group is made first and the same object
    // goes into both places.
    auto const group = samples({"S-1"});
    return {.unknown = {group}, .layout = layout(96, {{0, group.id, 0}})};
}

// A Miravex protocol with a filter set the simulated reader offers: only the plate checks remain.
std::unique_ptr<MiravexProtocol> miravex_plate(PlateSetup const& setup)
{
    auto protocol = std::make_unique<MiravexProtocol>(record_of(setup));
    // These four numbers must equal a filter set of the simulated reader. The tests that change
    // the reader's sets alter one of them at a time or drop the set.
    protocol->set_filter_set(470, 490, 510, 530);
    return protocol;
}

// A plate regression with a fitting method; its curve comes from standards unless predefined.
std::unique_ptr<MiravexProtocol> plate_regression(PlateSetup const& setup, bool predefined = false)
{
    // Without `predefined` the checks look at the standards of `setup`; with it they look at the
    // fitting parameters, which are left unset here.
    auto protocol = miravex_plate(setup);
    protocol->set_analysis(Analysis::Regression);
    protocol->q_set_fitting_mode(FittingMode::LinearRegression);
    protocol->set_predefined_parameters(predefined);
    return protocol;
}

} // namespace

// Pelquin

TEST(PelquinProtocolErrors, ANewProtocolMissesOnlyItsWavelength)
{
    // No analysis is chosen yet, so none of the regression findings may appear beside the missing
    // wavelength.
    PelquinProtocol const protocol;
    EXPECT_EQ(detect_protocol_errors(protocol), only(Type::NoWavelength, "protocol-error-no-wavelength"));
}

TEST(PelquinProtocolErrors, RegressionNeedsAMethodAndDefinedStandards)
{
    PelquinProtocol protocol;
    // Removes the wavelength finding, so that what remains comes from the regression alone.
    protocol.set_wavelength(450);
    protocol.set_analysis(Analysis::Regression);
    protocol.set_with_standard(true);
    protocol.q_set_fitting_mode(FittingMode::NoFitting);
    // The missing method does not hide the missing standards: both are reported in one pass.
    EXPECT_EQ(detect_protocol_errors(protocol),
              (ProtocolErrors{{Type::FittingMethodUndefined, "protocol-error-no-fitting-method"},
                              {Type::FittingStandardUndefined, "protocol-error-standard-missing"}}));

    // Settles both findings at once: a method is chosen, and a single standard with a
    // concentration is enough for this check.
    protocol.q_set_fitting_mode(FittingMode::LinearRegression);
    protocol.add_new_standard({.name = "Standard #1", .short_name = "ST_0", .concentration = 1.0F});
    EXPECT_TRUE(detect_protocol_errors(protocol).isEmpty());

    // One undefined standard is enough for a finding, even beside a defined one. The type is the
    // same as for missing standards, but the message differs.
    protocol.add_new_standard({.name = "Standard #2", .short_name = "ST_1"}); // concentration NaN
    EXPECT_EQ(detect_protocol_errors(protocol),
              only(Type::FittingStandardUndefined, "protocol-error-standard-undefined"));
}

TEST(PelquinProtocolErrors, APredefinedCurveNeedsItsParameters)
{
    PelquinProtocol protocol;
    protocol.set_wavelength(450);
    protocol.set_analysis(Analysis::Regression);
    // Without standards the curve has to come from given parameters, so the check moves from one
    // to the other: no standard exists here, yet none is reported missing.
    protocol.set_with_standard(false);
    protocol.q_set_fitting_mode(FittingMode::LinearRegression);
    EXPECT_EQ(detect_protocol_errors(protocol),
              only(Type::FittingParameterUndefined, "protocol-error-fitting-parameter-undefined"));

    // The accessor writes through to the protocol, as the clean result after the loop shows.
    // Looping over count() keeps the test independent of how many parameters the method has.
    auto* parameters = protocol.fitting_parameters();
    for (std::size_t index = 0; index < parameters->count(); ++index)
        parameters->set_parameter_value(index, 1.0);
    EXPECT_TRUE(detect_protocol_errors(protocol).isEmpty());
}

TEST(PelquinProtocolErrors, TheReaderMustOfferTheWavelength)
{
    PelquinProtocol protocol;
    EXPECT_TRUE(detect_protocol_device_errors(protocol, reader_offering({450})).isEmpty()); // no wavelength yet

    protocol.set_wavelength(450);
    // One match among the offered wavelengths is enough; the 405 is of no concern to the protocol.
    EXPECT_TRUE(detect_protocol_device_errors(protocol, reader_offering({405, 450})).isEmpty());
    EXPECT_TRUE(detect_protocol_device_errors(protocol, nullptr).isEmpty());
    auto const expected = only(Type::General, "device-error-incompatible-wavelength");
    EXPECT_EQ(detect_protocol_device_errors(protocol, reader_offering({620})), expected);
    // Offering nothing is a mismatch, unlike having no reader at all, which gives no finding.
    EXPECT_EQ(detect_protocol_device_errors(protocol, reader_offering({})), expected);
    // Through the dispatching form too.
    EXPECT_EQ(detect_protocol_device_errors(static_cast<data::protocol::BaseProtocol const&>(protocol),
                                            reader_offering({620})),
              expected);
}

struct DescriptorCase {
    // Becomes part of the test's name, where googletest accepts only letters, digits and
    // underscores, and must differ between the cases.
    char const* name;
    QVariant descriptor;
    // Empty where the descriptor is not a list made up of numbers.
    QList<int> offered;
};

class AbsorbanceDescriptors : public testing::TestWithParam<DescriptorCase> {};

TEST_P(AbsorbanceDescriptors, OfferOnlyTheWavelengthsOfAListOfNumbers)
{
    AbsorbanceReader const reader(GetParam().descriptor);
    // Asks for the wavelengths directly, so a badly formed descriptor shows as an empty list and
    // not just as an incompatible protocol.
    EXPECT_EQ(data::protocol::errors::supported_wavelengths(reader), GetParam().offered);
}

// One bad entry spoils the whole list: 405 beside "abc" gives nothing, not {405}. The text "450"
// and the bare number 450 would both convert to an int, but neither is a list, so they count for
// nothing as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, AbsorbanceDescriptors,
    testing::Values(DescriptorCase{"int_list", QVariant::fromValue(QList<int>{405, 450}), {405, 450}},
                    DescriptorCase{"variant_list", QVariantList{405, 620}, {405, 620}},
                    DescriptorCase{"list_with_a_word", QVariantList{405, QStringLiteral("abc")}, {}},
                    DescriptorCase{"text", QStringLiteral("450"), {}},
                    DescriptorCase{"number", 450, {}},
                    DescriptorCase{"none", QVariant(), {}}),
    [](testing::TestParamInfo<DescriptorCase> const& info) { return std::string(info.param.name); });

// Zorvane

struct ZorvaneWavelengthCase {
    // A 0 stands for a signal whose wavelength has not been chosen.
    std::vector<int> wavelengths;
    // With -1 the setter is not called and the protocol keeps the reference it starts with.
    int reference;
    ProtocolErrors expected;
};

class ZorvaneWavelengthErrors : public testing::TestWithParam<ZorvaneWavelengthCase> {};

TEST_P(ZorvaneWavelengthErrors, FindExactlyTheWavelengthProblems)
{
    // The sample is on the plate, so no plate finding mixes with those about wavelengths.
    ZorvaneProtocol protocol(plate_record<ZorvaneProtocol::Data>(assigned_sample()));
    protocol.set_wavelengths(GetParam().wavelengths);
    if (GetParam().reference != -1)
        protocol.set_reference_wavelength(GetParam().reference);
    // Called through the base class, so the Zorvane checks are reached only if the general form
    // finds the protocol's real type.
    EXPECT_EQ(detect_protocol_errors(static_cast<data::protocol::BaseProtocol const&>(protocol)), GetParam().expected);
}

// {0, 0} holds equal values but is reported as missing and not as a duplicate, so unset entries
// are judged first. A reference clashes only when it equals a signal: 450 against 450 is a
// finding, 450 against 620 is none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZorvaneWavelengthErrors,
    testing::Values(ZorvaneWavelengthCase{{0}, -1, only(Type::NoWavelength, "protocol-error-no-wavelength")},
                    ZorvaneWavelengthCase{{0, 0}, -1, only(Type::NoWavelength, "protocol-error-no-wavelength")},
                    ZorvaneWavelengthCase{{450, 450}, -1,
                                          only(Type::DuplicateSignalWavelength, "duplicate-signal-wavelength")},
                    ZorvaneWavelengthCase{{450}, 450,
                                          only(Type::SignalEqualsReference, "signal-wavelength-equals-reference")},
                    ZorvaneWavelengthCase{{450}, 620, {}}, ZorvaneWavelengthCase{{405, 450, 600}, -1, {}}));

TEST(ZorvaneProtocolErrors, TheReaderMustOfferSignalsAndReference)
{
    ZorvaneProtocol protocol;
    auto const only_450 = reader_offering({450});
    auto const expected = only(Type::General, "device-error-incompatible-wavelength");

    protocol.set_wavelengths({0}); // an invalid list is the protocol check's to report
    EXPECT_TRUE(detect_protocol_device_errors(protocol, only_450).isEmpty());

    protocol.set_wavelengths({450});
    EXPECT_TRUE(detect_protocol_device_errors(protocol, only_450).isEmpty());
    // The signal still fits; the reference alone now causes the finding, and a reader offering
    // both numbers clears it.
    protocol.set_reference_wavelength(620);
    EXPECT_EQ(detect_protocol_device_errors(protocol, only_450), expected);
    EXPECT_TRUE(detect_protocol_device_errors(protocol, reader_offering({450, 620})).isEmpty());

    // A signal that fits does not make up for one that does not: 450 is offered, 405 is not.
    protocol.set_wavelengths({450, 405});
    EXPECT_EQ(detect_protocol_device_errors(protocol, only_450), expected);
    EXPECT_TRUE(detect_protocol_device_errors(protocol, nullptr).isEmpty());
}

TEST(ZorvaneProtocolErrors, TheSimulatedReadersJudgeTheWavelengths)
{
    auto const zorvane_reader = std::make_shared<osr::devices::simulation::ZorvaneReader>(1, false);
    // A reader of another device model on purpose: the check compares wavelengths and does not ask
    // whether the reader belongs to the protocol's model.
    auto const pelquin_reader = std::make_shared<osr::devices::simulation::PelquinReader>(1);
    auto const expected = only(Type::General, "device-error-incompatible-wavelength");
    ZorvaneProtocol protocol;
    protocol.set_wavelengths({405});
    protocol.set_reference_wavelength(620);
    EXPECT_TRUE(detect_protocol_device_errors(protocol, zorvane_reader).isEmpty());

    // The same protocol now fails on the Zorvane reader and passes on the Pelquin one, so the
    // result depends on what each reader offers.
    protocol.set_reference_wavelength(600); // the plate reader has no 600 nm filter
    EXPECT_EQ(detect_protocol_device_errors(protocol, zorvane_reader), expected);
    EXPECT_TRUE(detect_protocol_device_errors(protocol, pelquin_reader).isEmpty());

    // A fluorescence reader offers no absorbance wavelength at all.
    auto const miravex_reader = std::make_shared<osr::devices::simulation::MiravexReader>(1);
    // Back to the pair that the Zorvane reader accepted, so the finding can only come from this
    // reader.
    protocol.set_reference_wavelength(620);
    EXPECT_EQ(detect_protocol_device_errors(protocol, miravex_reader), expected);
}

// Miravex

TEST(MiravexProtocolErrors, WithoutAFilterSetThereIsNothingToCompareWithAReader)
{
    // Built from the record directly and not with miravex_plate, which would choose a filter set.
    // The gap is reported once, by the protocol's own check, and the comparison with the reader
    // stays silent.
    MiravexProtocol const protocol(record_of(assigned_sample()));
    auto const reader = std::make_shared<osr::devices::simulation::MiravexReader>(1);
    EXPECT_EQ(detect_protocol_errors(protocol), only(Type::General, "no-filter-set-selected"));
    EXPECT_TRUE(detect_protocol_device_errors(protocol, reader).isEmpty());
}

TEST(MiravexProtocolErrors, TheReaderMustOfferEveryFilterSet)
{
    auto const protocol = miravex_plate(assigned_sample());
    // Kept as the concrete reader type, because its filter sets and features are changed below.
    auto const reader = std::make_shared<osr::devices::simulation::MiravexReader>(1);
    auto const expected = only(Type::General, "device-error-incompatible-filter-set");
    EXPECT_TRUE(detect_protocol_errors(*protocol).isEmpty());
    EXPECT_TRUE(detect_protocol_device_errors(*protocol, reader).isEmpty());
    EXPECT_TRUE(detect_protocol_device_errors(*protocol, nullptr).isEmpty());

    // Only the last number differs, 531 against 530, and that is enough: the four numbers must
    // match exactly.
    reader->set_filter_sets({{0, 470, 490, 510, 531}});
    EXPECT_EQ(detect_protocol_device_errors(*protocol, reader), expected);
    reader->set_filter_sets({});
    EXPECT_EQ(detect_protocol_device_errors(*protocol, reader), expected);

    reader->set_filter_sets({{7, 470, 490, 510, 530}}); // the reader's index is not compared
    EXPECT_TRUE(detect_protocol_device_errors(*protocol, reader).isEmpty());
    // The matching filter set of the step before is still there, so the finding comes from the
    // missing feature alone.
    reader->remove_feature(Device::DF_FluorescenceMeasurement);
    EXPECT_EQ(detect_protocol_device_errors(*protocol, reader), expected);
    // An absorbance reader cannot measure fluorescence either.
    EXPECT_EQ(detect_protocol_device_errors(*protocol, reader_offering({450})), expected);
}

// Plate checks

TEST(PlateProtocolErrors, WithoutAnalysisAnUnassignedPlateIsTheOnlyFinding)
{
    // The standard is on no well either, but without a regression that is not reported separately.
    auto const protocol = miravex_plate({.known = {standard({1.0})}, .layout = layout(96, {})});
    EXPECT_EQ(detect_protocol_errors(*protocol), only(Type::NoPlateAssignment, "protocol-error-no-plate-assignment"));
}

TEST(PlateProtocolErrors, ARegressionWithoutStandardsMissesThemButHasNoneUnassigned)
{
    // A sample is assigned, so the plate itself is in order and only the absent standards remain.
    auto const protocol = plate_regression(assigned_sample());
    EXPECT_EQ(detect_protocol_errors(*protocol),
              only(Type::FittingStandardUndefined, "protocol-error-standard-missing"));
    // With no standards there is none that could be off the plate. Otherwise the same gap would be
    // reported twice, as missing and as unassigned.
    EXPECT_FALSE(data::protocol::errors::plate::check_standards_not_assigned_error(*protocol));
}

TEST(PlateProtocolErrors, EveryStandardRowMustBeOnThePlateUnlessTheCurveIsPredefined)
{
    auto const series = standard({1.0, 2.0, 4.0});
    // The series has three rows and the layout holds rows 0 and 1, so the one with 4.0 is left out
    // and the finding appears.
    PlateSetup const setup{.known = {series}, .layout = layout(96, {{0, series.id, 0}, {1, series.id, 1}})};
    EXPECT_EQ(detect_protocol_errors(*plate_regression(setup)),
              only(Type::StandardNotAssigned, "protocol-error-standard-not-assigned"));

    PlateSetup complete = setup;
    complete.layout = layout(96, {{0, series.id, 0}, {1, series.id, 1}, {2, series.id, 2}});
    EXPECT_TRUE(detect_protocol_errors(*plate_regression(complete)).isEmpty());

    // Uses the incomplete layout again: the unassigned row no longer matters, and the parameters
    // that nobody has set are reported in its place.
    auto const predefined = plate_regression(setup, true);
    EXPECT_EQ(detect_protocol_errors(*predefined),
              only(Type::FittingParameterUndefined, "protocol-error-fitting-parameter-undefined"));
}

TEST(PlateProtocolErrors, AnUndefinedStandardIsFoundBeforeMissingOnes)
{
    // With the row added below, the series holds 1.0, NaN and a text. All three are on the plate,
    // so none is reported as unassigned.
    auto series = standard({1.0, not_a_number});
    auto empty_series = standard({});
    series.table.rows.push_back({v3::TableCell(std::string("2.0"))}); // a text is no concentration
    // The empty series comes first, so a check that stopped at it would not reach the undefined
    // rows of the second.
    PlateSetup const setup{.known = {empty_series, series},
                           .layout = layout(96, {{0, series.id, 0}, {1, series.id, 1}, {2, series.id, 2}})};
    // Equality matters here: the empty series must not add a "missing" entry to the undefined one.
    EXPECT_EQ(detect_protocol_errors(*plate_regression(setup)),
              only(Type::FittingStandardUndefined, "protocol-error-standard-undefined"));
}

TEST(PlateProtocolErrors, AStandardThatCorrectsTheBlankNeedsAZeroRowAndNoSecondBlankSource)
{
    // The last argument makes the standard correct the blank, which needs a row of concentration 0
    // to correct with; 0.5 and 1.0 offer none.
    auto const series = standard({0.5, 1.0}, "mg/l", true);
    auto const subtracting = blank("BK", true);
    PlateSetup setup{.known = {series}, .layout = layout(96, {{0, series.id, 0}, {1, series.id, 1}})};
    // miravex_plate sets no regression, so these blank checks apply whatever the analysis.
    EXPECT_EQ(detect_protocol_errors(*miravex_plate(setup)),
              only(Type::StandardBlankUndefined, "protocol-error-standard-blank-undefined"));

    // The control is a second source for the blank. The conflict is reported beside the missing
    // zero row and does not replace it.
    setup.control = {subtracting};
    EXPECT_EQ(detect_protocol_errors(*miravex_plate(setup)),
              (ProtocolErrors{{Type::StandardBlankUndefined, "protocol-error-standard-blank-undefined"},
                              {Type::BlankReferenceConflict, "protocol-error-blank-reference-conflict"}}));

    // The 0.0 row settles the first finding and leaves only the conflict with the control.
    setup.known = {standard({0.0, 1.0}, "mg/l", true)};
    // Rebuilt because the layout has to name the id of the new series.
    setup.layout = layout(96, {{0, setup.known[0].id, 0}});
    EXPECT_EQ(detect_protocol_errors(*miravex_plate(setup)),
              only(Type::BlankReferenceConflict, "protocol-error-blank-reference-conflict"));

    setup.known = {standard({}, "mg/l", true)}; // no rows at all
    // Only this type is counted: the layout still refers to the former series and the control is
    // still there, so other findings are left open.
    EXPECT_EQ(detect_protocol_errors(*miravex_plate(setup)).count(Type::StandardBlankUndefined), 1);
}

struct CellCase {
    // Matched with the cells of `row` by position; the row may have fewer cells than there are
    // columns.
    std::vector<std::string> columns;
    v3::TableRow row;
    // Kept apart from `zero` because a row can be neither: 0.5 is defined and not zero.
    bool undefined;
    bool zero;
};

class ConcentrationCells : public testing::TestWithParam<CellCase> {};

TEST_P(ConcentrationCells, AreDefinedOnlyAsNumbers)
{
    v3::Table table;
    table.column_names = GetParam().columns;
    // Just one row, so index 1 below lies past the end and must read as undefined, not access the
    // table out of range.
    table.rows = {GetParam().row};
    namespace plate = data::protocol::errors::plate;
    EXPECT_EQ(plate::standard_concentration_undefined(table, 0), GetParam().undefined);
    EXPECT_EQ(plate::is_zero_concentration_row(table, 0), GetParam().zero);
    EXPECT_TRUE(plate::standard_concentration_undefined(table, 1)); // no such row
}

// Only a cell holding a double counts: the text "0" and the integer 0 are undefined and so not a
// zero row either. The cell is found by column name, so with "id" first the 0.0 is read from the
// second cell, and a 0.0 under "dilution" is no concentration.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConcentrationCells,
    testing::Values(CellCase{{"concentration"}, {v3::TableCell(0.0)}, false, true},
                    CellCase{{"concentration"}, {v3::TableCell(0.5)}, false, false},
                    CellCase{{"concentration"}, {v3::TableCell(not_a_number)}, true, false},
                    CellCase{{"concentration"}, {v3::TableCell(std::string("0"))}, true, false},
                    CellCase{{"concentration"}, {v3::TableCell(std::int32_t{0})}, true, false},
                    CellCase{{"concentration"}, {std::nullopt}, true, false},
                    CellCase{{"concentration"}, {}, true, false},
                    CellCase{{"id", "concentration"}, {std::nullopt, v3::TableCell(0.0)}, false, true},
                    CellCase{{"dilution"}, {v3::TableCell(0.0)}, true, false}));

struct ParameterCase {
    osr::foundation::math::FittingParameter::Type type;
    // Two ways of having no value are told apart here, an empty optional and a NaN, as both have
    // to be recognised.
    std::optional<osr::foundation::math::FittingParameter::Value> value;
    bool undefined;
};

class FittingParameters : public testing::TestWithParam<ParameterCase> {};

TEST_P(FittingParameters, AreUndefinedWhenTheUserMustGiveThemAndDidNot)
{
    // Only type and value are set, so the result rests on these two; the other fields keep their
    // defaults.
    osr::foundation::math::FittingParameter parameter;
    parameter.type = GetParam().type;
    parameter.value = GetParam().value;
    EXPECT_EQ(data::protocol::errors::fitting_parameter_undefined(parameter), GetParam().undefined);
}

using ParameterType = osr::foundation::math::FittingParameter::Type;
// Base and Limit parameters need a value, while Derived and Internal ones are never reported, even
// when empty or NaN. The check asks only whether something was given: the text "x" is no number,
// yet it counts as defined.
INSTANTIATE_TEST_SUITE_P(Cases, FittingParameters,
                         testing::Values(ParameterCase{ParameterType::Base, std::nullopt, true},
                                         ParameterCase{ParameterType::Base, not_a_number, true},
                                         ParameterCase{ParameterType::Base, 1.5, false},
                                         ParameterCase{ParameterType::Base, std::string("x"), false},
                                         ParameterCase{ParameterType::Limit, not_a_number, true},
                                         ParameterCase{ParameterType::Limit, std::nullopt, true},
                                         ParameterCase{ParameterType::Derived, std::nullopt, false},
                                         ParameterCase{ParameterType::Internal, not_a_number, false}));

TEST(ProtocolErrors, AnUndecidedProtocolHasNone)
{
    // Used as constructed, without a wavelength, which for a new Pelquin protocol is already a
    // finding. The reader check stays silent as well, and the yes or no form must agree with the
    // empty list.
    data::protocol::undecided::UndecidedProtocol const protocol;
    EXPECT_TRUE(detect_protocol_errors(protocol).isEmpty());
    EXPECT_TRUE(detect_protocol_device_errors(protocol, reader_offering({450})).isEmpty());
    EXPECT_FALSE(data::protocol::errors::has_protocol_errors(protocol));
}
