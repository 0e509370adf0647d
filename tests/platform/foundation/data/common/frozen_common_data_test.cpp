// Every stored generation of the common record, read from the frozen texts in "fixtures" that
// stand for what earlier releases stored: the eight older forms with a module of every kind, and
// the current protocol and assay records.

#include "foundation/data/common/commondata/common_data_v1.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/data/common/v1/common_urn.h"
#include "foundation/data/common/to_common_data.h"
#include "foundation/json/codec.h"

#include "fixture.h"
#include "form_8.h"
#include "frozen_modules.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace data = osr::foundation::data;
namespace commondata = data::common::commondata;
namespace module = data::module;
namespace frozen = kivo::test::frozen;
using Cell3 = module::v3::TableCell;
using Cell4 = module::v4::TableCell;
using data::v2::DoubleValue;

// A form and the generation its frozen text has.
template<class Record, int number>
struct Generation {
    using Form = Record;
    // Selects the fixture file, the expected modules and the expected dates, and is usable in if
    // constexpr because it is a compile-time constant.
    static constexpr int generation = number;
};

// Values compared by their written text: a number that is not a number equals itself there.
template<class Value>
std::string written(Value const& value)
{
    return osr::foundation::json::write(value);
}

// A direct analysis as Pelquin releases before version 5 stored it.
module::v3::CuvetteMultiReadoutWorkflow multi_readout()
{
    // The values are given by position, so their order must follow the member declarations.
    // Swapping neighbours of the same type, such as the three flags, would still compile and only
    // show up as a difference in the written text.
    return {frozen::id("5f6a7b8c-9d0e-4f1a-8b2c-3d4e5f6a7b8c"),
            "osr.plq.protocol.workflow.multi",
            true,
            false,
            false,
            3,
            60,
            {frozen::id("6a7b8c9d-0e1f-4a2b-9c3d-4e5f6a7b8c9d"), "osr.plq.protocol.workflow.multi.formula",
             "(OD[2]-OD[0]-Blank)/Standard*DILUTION", true, true, true},
            "µmol/L"};
}

// A regression analysis with five standards without short names.
module::v3::CuvetteRegressionWorkflow regression()
{
    // The table starts without rows; the loop below fills them in, one cell per column name.
    module::v3::Table standards{frozen::id("7b8c9d0e-1f2a-4b3c-8d4e-5f6a7b8c9d0e"),
                                "osr.plq.protocol.workflow.regression.standards",
                                {"name", "concentration"},
                                {}};
    int level = 1;
    // Gives the rows "Standard 1" with 0.0 up to "Standard 5" with 100.0. The level is raised
    // inside the format call, so the names count from 1 in the order of the concentrations.
    for (double const concentration : {0.0, 12.5, 25.0, 50.0, 100.0})
        standards.rows.push_back({Cell3{fmt::format("Standard {}", level++)}, Cell3{concentration}});
    return {frozen::id("8c9d0e1f-2a3b-4c4d-9e5f-6a7b8c9d0e1f"),
            "osr.plq.protocol.workflow.regression",
            true,
            true,
            module::v1::FittingAlgorithm::FourPL,
            true,
            standards,
            frozen::four_pl_parameters(),
            "µmol/L",
            module::v1::FittingWeightMode::InverseYSquared};
}

// Shared by the older and the current result tables, so the component cell must keep the same id
// through the migration.
auto const sample_id = frozen::id("d1000000-0000-4000-8000-000000000002");

// A result table of the older kind: texts, numbers, integers, a component and empty cells.
module::v3::Table result_table_of_the_older_kind()
{
    // Each row has one cell per column, and a cell without a value is a nullopt, not a missing
    // element. The second row leaves sample and component empty, so the position of such gaps is
    // checked as well.
    return {frozen::id("e1000000-0000-4000-8000-000000000001"),
            "osr.mvx.data.assay.assay.samples_result",
            {"well", "sample", "value", "replicates", "component_id"},
            {{Cell3{std::string("A1")}, Cell3{std::string("Patient 17")}, Cell3{0.4375}, Cell3{3}, Cell3{sample_id}},
             {Cell3{std::string("A2")}, std::nullopt, Cell3{-1.25e-3}, Cell3{1}, std::nullopt}}};
}

// The same table after the older numbers became numbers without a display format.
module::v4::Table result_table_converted()
{
    // Only the floating-point cells change shape: 0.4375 becomes a DoubleValue with no format. The
    // replicate counts 3 and 1 stay integers, and ids, texts and empty cells carry over as they
    // are.
    return {frozen::id("e1000000-0000-4000-8000-000000000001"),
            "osr.mvx.data.assay.assay.samples_result",
            {"well", "sample", "value", "replicates", "component_id"},
            {{Cell4{std::string("A1")}, Cell4{std::string("Patient 17")}, Cell4{DoubleValue{0.4375, std::nullopt}}, Cell4{3},
              Cell4{sample_id}},
             {Cell4{std::string("A2")}, std::nullopt, Cell4{DoubleValue{-1.25e-3, std::nullopt}}, Cell4{1}, std::nullopt}}};
}

// Used both for a table cell and for a single reading inside a list, so reading a format is
// checked at both levels.
data::v2::NumberSpec const spec{'e', 2, false, true, "~", " RFU", "value-not-a-number"};

// A result table of the current kind, with display formats and a column of reading lists.
module::v4::Table result_table()
{
    // The readings list mixes a plain number, a NaN that carries a format and an infinity. NaN is
    // unequal to itself, so tables built here have to be compared through written(); comparing the
    // values directly would fail even for identical tables.
    return {frozen::id("e1000000-0000-4000-8000-000000000001"),
            "osr.mvx.data.assay.assay.samples_result",
            {"well", "sample", "value", "replicates", "component_id", "readings"},
            {{Cell4{std::string("A1")}, Cell4{std::string("Patient 17")}, Cell4{DoubleValue{0.4375, spec}}, Cell4{3},
              Cell4{sample_id},
              Cell4{data::v2::DoubleVectorValue{{0.41, std::nullopt},
                                                {std::numeric_limits<double>::quiet_NaN(), spec},
                                                {std::numeric_limits<double>::infinity(), std::nullopt}}}},
             {Cell4{std::string("A2")}, std::nullopt, Cell4{DoubleValue{-1.25e-3, std::nullopt}}, Cell4{1}, std::nullopt,
              std::nullopt}}};
}

// The samples of a first assay, with the readings of its first measurement.
module::v1::LabelTableModule label_table()
{
    // The rows of the measurement table run parallel to the label rows: 0.512 belongs to label 0,
    // "Sample 1", and 0.733 to label 1, "Sample 2". The second sample has no dilution, which gives
    // an empty cell in this older table too.
    return {frozen::id("e2000000-0000-4000-8000-000000000001"),
            "osr.plq.data.assay.assay.samples",
            {"label", "name", "dilution"},
            {{Cell3{0}, Cell3{std::string("Sample 1")}, Cell3{2.5}}, {Cell3{1}, Cell3{std::string("Sample 2")}, std::nullopt}},
            {module::v3::Table{frozen::id("e2000000-0000-4000-8000-000000000002"),
                               "osr.plq.data.assay.assay.measurement.0",
                               {"od"},
                               {{Cell3{0.512}}, {Cell3{0.733}}}}}};
}

// The modules every form holds: one of each kind the forms share, in the order of the union.
template<class Module>
std::vector<Module> shared_modules()
{
    // Order matters, because the module lists are compared as one written text. The element type
    // is a template parameter, so the same eleven modules can be built for the union of each form.
    return {module::v1::PelquinReadoutConfig{frozen::id("f0000000-0000-4000-8000-000000000000"),
                                             "osr.plq.protocol.readout", 405, true},
            module::v1::ZorvaneReadoutConfig{frozen::id("f0000000-0000-4000-8000-000000000001"),
                                             "osr.zrv.protocol.readout", std::vector<std::int32_t>{405, 450, 620}, true,
                                             true},
            frozen::steps("osr.mvx.protocol.workflow.steps"),
            frozen::validation("osr.mvx.protocol.assay_validation", "ST_4>1000", {"ST_4"}, true),
            multi_readout(),
            regression(),
            module::v2::FittingParameters{frozen::id("f0000000-0000-4000-8000-000000000006"),
                                          "osr.mvx.data.assay.assay.fitting_parameters", frozen::four_pl_parameters()},
            frozen::kinetic("osr.mvx.protocol.kinetic"),
            frozen::policy("osr.mvx.protocol.restriction_policy", {"FilterSet"}, {"IntegrationTime"}),
            frozen::logo(),
            module::v1::SimpleWorkflow{frozen::id("4e5f6a7b-8c9d-4e0f-9a1b-2c3d4e5f6a7b"),
                                       "osr.plq.protocol.workflow.simple", true}};
}

// The modules a frozen form holds: the shared ones and the tables of its kind.
template<class Form, int generation>
std::vector<typename decltype(Form::modules)::value_type> stored_modules()
{
    using Module = typename decltype(Form::modules)::value_type;
    auto modules = shared_modules<Module>();
    // Only the first two forms get a label table, so their list has thirteen modules and that of
    // the later forms twelve. The condition is evaluated at compile time, so the branch is not
    // instantiated for later forms, whose union need not accept this type.
    if constexpr (generation <= 2)
        modules.emplace_back(label_table());
    // The result table goes in last for every form. The typed test relies on that when it takes
    // the last module as a table.
    if constexpr (generation <= 6)
        modules.emplace_back(result_table_of_the_older_kind());
    else
        modules.emplace_back(result_table());
    return modules;
}

// The modules of a frozen form once migrated to form 8: label tables left to the common
// conversion become plain tables, and the older tables tables of the current kind.
template<int generation>
std::vector<commondata::v8::Module> modules_in_form_8()
{
    auto modules = shared_modules<commondata::v8::Module>();
    // One label table turns into two plain tables, so the thirteen modules of forms 1 and 2 become
    // fourteen.
    if constexpr (generation <= 2) {
        auto const labels = label_table();
        // The label table keeps its id, urn and columns. Labels 0 and 1 stay integers, while the
        // dilution 2.5 becomes a number without a display format.
        modules.emplace_back(module::v4::Table{labels.id,
                                               labels.urn,
                                               labels.column_names,
                                               {{Cell4{0}, Cell4{std::string("Sample 1")}, Cell4{DoubleValue{2.5, std::nullopt}}},
                                                {Cell4{1}, Cell4{std::string("Sample 2")}, std::nullopt}}});
        // The measurement table follows its label table directly and keeps its own id and urn, so
        // the readings can still be found after the split.
        modules.emplace_back(module::v4::Table{labels.measurement_tables[0].id,
                                               labels.measurement_tables[0].urn,
                                               {"od"},
                                               {{Cell4{DoubleValue{0.512, std::nullopt}}},
                                                {Cell4{DoubleValue{0.733, std::nullopt}}}}});
    }
    // Forms up to 6 stored older cells, so their numbers arrive without a format. Forms 7 and 8
    // already stored the current kind, and their formats and reading lists must come through
    // untouched.
    if constexpr (generation <= 6)
        modules.emplace_back(result_table_converted());
    else
        modules.emplace_back(result_table());
    return modules;
}

} // namespace

// Empty on purpose: the typed suite needs a fixture template, and everything that differs between
// forms comes in through the type parameter.
template<class Generation>
class FrozenCommonDataForm : public ::testing::Test {};

using Generations =
    ::testing::Types<Generation<commondata::v1::CommonData, 1>, Generation<commondata::v2::CommonData, 2>,
                     Generation<commondata::v3::CommonData, 3>, Generation<commondata::v4::CommonData, 4>,
                     Generation<commondata::v5::CommonData, 5>, Generation<commondata::v6::CommonData, 6>,
                     Generation<commondata::v7::CommonData, 7>, Generation<commondata::v8::CommonData, 8>>;
// Names the instances Form1 to Form8 in the test output, where gtest would otherwise show a bare
// index.
struct GenerationName {
    template<class Generation>
    static std::string GetName(int /*index*/)
    {
        return fmt::format("Form{}", Generation::generation);
    }
};
TYPED_TEST_SUITE(FrozenCommonDataForm, Generations, GenerationName);

// Runs once per form in three stages: the frozen text is read into its own form, that form is
// migrated to form 8, and form 8 is converted to the current protocol and assay records. Each
// stage is checked before the next one uses its result.
TYPED_TEST(FrozenCommonDataForm, IsReadWithEveryModuleAndReachesTheCurrentRecords)
{
    using Form = typename TypeParam::Form;
    // Has to be a constant expression, since it is passed on as a template argument below.
    constexpr auto generation = TypeParam::generation;
    auto const form = osr::foundation::json::read<Form>(kivo::test::fixture(fmt::format("common_data_v{}.json", generation)));

    EXPECT_EQ(form.id, frozen::id("0f0e0d0c-0b0a-4908-8706-050403020100"));
    // Version and years are derived from the generation, so a fixture read under the wrong form is
    // noticed. Form 3, for example, expects version "2020.1.0" and modification dates in 2022,
    // while the creation date is the same for all forms.
    frozen::expect_identity(form, {4, "Miravex", fmt::format("20{}.1.0", 17 + generation),
                                   frozen::at(2018, 11, 5, 13, 2, 3, 456789),
                                   frozen::at(2019 + generation, 7, 19, 22, 59, 58, 1),
                                   frozen::at(2019 + generation, 7, 19, 23, 0, 0, 0)});
    EXPECT_EQ(form.name, fmt::format("Form {} document", generation));
    // Compares the whole list in order, so a module that is dropped, moved or read as another kind
    // fails here, before any migration.
    EXPECT_EQ(written(form.modules), written(stored_modules<Form, generation>()));
    EXPECT_FALSE(form.was_migrated());

    auto const last = kivo::test::to_form_8(form);
    // Form 8 is returned as it is by to_form_8 and stays unmarked; each older form passes at least
    // one migration step, which must set the mark.
    EXPECT_EQ(last.was_migrated(), generation < 8);
    EXPECT_EQ(written(last.modules), written(modules_in_form_8<generation>()));

    auto const protocol = data::to_common_protocol_data(last);
    // The single module list is now split by kind into separate members, so each of these lists
    // must hold exactly the one module of its kind.
    EXPECT_EQ(protocol.workflow_steps, std::vector{frozen::steps("osr.mvx.protocol.workflow.steps")});
    EXPECT_EQ(protocol.assay_validations,
              std::vector{frozen::validation("osr.mvx.protocol.assay_validation", "ST_4>1000", {"ST_4"}, true)});
    EXPECT_EQ(protocol.blobs, std::vector{frozen::logo()});
    ASSERT_TRUE(protocol.tables);
    // The last module of form 8 is the result table, and it must also be the last of the
    // protocol's tables, so the conversion has to keep the order. std::get would throw if another
    // kind stood there.
    EXPECT_EQ(written(protocol.tables->back()), written(std::get<module::v4::Table>(last.modules.back().as_variant())));
    auto const assay = data::to_common_assay_data(last);
    // Both are optional and are dereferenced below, so the test has to stop here when either is
    // absent.
    ASSERT_TRUE(assay.tables && assay.meta_entries);
    EXPECT_EQ(written(assay.tables), written(protocol.tables));
    // The older forms keep the name as a member of its own; in the current record it is the value
    // of the first meta entry.
    EXPECT_EQ(assay.meta_entries->front().value, fmt::format("Form {} document", generation));
}

TEST(FrozenCommonRecords, TheCurrentProtocolRecordIsReadWithEveryMember)
{
    auto const record =
        osr::foundation::json::read<data::common::v1::CommonProtocolData>(kivo::test::fixture("common_protocol_data_v1.json"));

    EXPECT_EQ(record.id, frozen::id("0f0e0d0c-0b0a-4908-8706-050403020100"));
    frozen::expect_identity(record, {4, "Miravex", "2026.9.3", frozen::at(2024, 2, 29, 8, 15, 0, 123456),
                                     frozen::at(2026, 1, 12, 14, 30, 45, 987654), frozen::at(2026, 1, 12, 14, 30, 46, 5)});
    EXPECT_EQ(record.assay_validations,
              std::vector{frozen::validation("osr.mvx.protocol.assay_validation", "ST_4>1000", {"ST_4"})});
    EXPECT_EQ(record.blobs, std::vector{frozen::logo()});
    // Checks presence before size, and stops the test so that front() is not called on a missing
    // or empty list.
    ASSERT_TRUE(record.restriction_policies && record.restriction_policies->size() == 1U);
    auto const& policy = record.restriction_policies->front();
    // Only the prefix of the hash is compared, which shows the format without tying the test to
    // the rest of the value.
    EXPECT_TRUE(policy.password_hash && policy.password_hash->starts_with("$argon2id$"));
    EXPECT_TRUE(policy.is_value_hidden("FilterSet"));
    EXPECT_TRUE(policy.is_value_read_only("IntegrationTime"));
    // Goes through the written text because the table holds a NaN reading.
    EXPECT_EQ(written(record.tables), written(std::vector{result_table()}));
    // The comparison covers order and entry ids, so reading must neither sort the entries nor give
    // them new ids. The name sits under the common key, the other texts under protocol keys.
    EXPECT_EQ(record.meta_entries,
              (std::vector<data::common::v1::MetaEntry>{
                  {frozen::id("aa000001-0000-4000-8000-000000000001"), std::string(data::common::v1::name_key),
                   "Resorufin fluorescence"},
                  {frozen::id("aa000001-0000-4000-8000-000000000002"), "osr.foundation.data.protocol.description",
                   "Resorufin, excitation 560 nm, emission 590 nm"},
                  {frozen::id("aa000001-0000-4000-8000-000000000003"), "osr.foundation.data.protocol.supplier",
                   "Example Reagents Ltd."},
                  {frozen::id("aa000001-0000-4000-8000-000000000004"), "osr.foundation.data.protocol.manual_link",
                   "https://example.com/manuals/nitrite.pdf"}}));
    EXPECT_EQ(record.workflow_steps, std::vector{frozen::steps("osr.mvx.protocol.workflow.steps")});
    EXPECT_EQ(record.verified, true);
    EXPECT_EQ(record.verification_color, "#2e7d32");
    // The record is already in the current form, so reading it must not count as a migration.
    EXPECT_FALSE(record.was_migrated());
}

TEST(FrozenCommonRecords, TheCurrentAssayRecordIsReadWithEveryMember)
{
    auto const record =
        osr::foundation::json::read<data::common::v1::CommonAssayData>(kivo::test::fixture("common_assay_data_v1.json"));

    // The id differs from that of the protocol fixture in its last bytes, so loading the wrong
    // file fails here at once.
    EXPECT_EQ(record.id, frozen::id("0f0e0d0c-0b0a-4908-8706-0504030201ff"));
    frozen::expect_identity(record, {4, "Miravex", "2026.9.3", frozen::at(2026, 2, 3, 4, 5, 6, 700000),
                                     frozen::at(2026, 2, 3, 5, 0, 0, 1), frozen::at(2026, 2, 3, 5, 0, 1, 0)});
    // An entry under a key from another namespace, here the operator, has to be kept beside the
    // name and in its stored place.
    EXPECT_EQ(record.meta_entries,
              (std::vector<data::common::v1::MetaEntry>{
                  {frozen::id("aa000002-0000-4000-8000-000000000001"), std::string(data::common::v1::name_key),
                   "Resorufin run 12"},
                  {frozen::id("aa000002-0000-4000-8000-000000000002"), "osr.mvx.data.assay.assay.operator", "J. Doe"}}));
    // The same table as in the protocol record: both record types must read the current cells,
    // formats and non-finite readings alike.
    EXPECT_EQ(written(record.tables), written(std::vector{result_table()}));
    EXPECT_FALSE(record.was_migrated());
}
