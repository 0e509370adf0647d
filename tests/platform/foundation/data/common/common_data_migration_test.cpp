/*
 * Checks that stored documents of the older forms reach the current records without losing
 * content. make_form() builds a comparable document in each listed form; the typed tests store it,
 * lift it to form 8 with to_form_8(), and convert the result into protocol and assay data. The
 * remaining tests look at single points of that path: the variant positions in form 8, and what
 * one migrate_one() step does to label tables and to table cells.
 */
#include "foundation/data/common/commondata/common_data_v1.h"
#include "foundation/data/common/v1/common_urn.h"
#include "foundation/data/common/to_common_data.h"
#include "form_8.h"
#include "round_trip.h"

#include <boost/uuid/string_generator.hpp>

namespace data = osr::foundation::data;
namespace commondata = data::common::commondata;
namespace module = data::module;
using kivo::test::expect_round_trip;
using kivo::test::to_form_8;

namespace {

auto const document_id = boost::uuids::string_generator()("0f0e0d0c-0b0a-4908-8706-050403020100");
// The 123456 microseconds make a loss of the fractional second visible.
auto const created = std::chrono::sys_days(std::chrono::year{2024} / 5 / 6) + std::chrono::microseconds(123456);
// Thirty hours later is 7 May 2024, 06:00 plus the fraction, so both date and time of day differ
// from the creation time and a mix-up of the two fields shows.
auto const modified = created + std::chrono::hours(30);

// A document of the given form: a protocol's workflow steps and kinetic settings beside an assay
// result table of the kind that form holds.
template<class Form>
Form make_form()
{
    Form form;
    form.id = document_id;
    form.created = created;
    form.last_user_modified = modified;
    form.last_system_modified = created;
    form.type = 4;
    form.creator_name = "Early Access Miravex";
    form.creator_version = "2026.9.3";
    form.name = "Form document";
    form.modules.emplace_back(module::v1::WorkflowSteps{.urn = "osr.mvx.protocol.workflow.steps",
                                                        .steps = {module::v1::WorkflowSteps::Readout{"Read"}}});
    form.modules.emplace_back(module::v1::KineticConfig{.interval_seconds = 30});
    // The form's own module type decides which table it gets. Form 6, for example, takes the v3
    // table with a plain double, while form 8 holds the v4 table with a DoubleValue. The condition
    // depends on Form, so the branch not chosen is never instantiated. Both cells carry 0.5, which
    // lets one expectation serve each form.
    if constexpr (std::is_constructible_v<typename decltype(Form::modules)::value_type, module::v3::Table>)
        form.modules.emplace_back(module::v3::Table{.urn = "osr.mvx.data.assay.assay.samples_result",
                                                    .column_names = {"well", "value"},
                                                    .rows = {{std::string("A1"), 0.5}}});
    else
        form.modules.emplace_back(module::v4::Table{.urn = "osr.mvx.data.assay.assay.samples_result",
                                                    .column_names = {"well", "value"},
                                                    .rows = {{std::string("A1"), data::v2::DoubleValue{0.5}}}});
    return form;
}

} // namespace

// The fixture is empty and exists only to carry the form type. A new form is covered once it is
// added to the Forms list.
template<class Form>
class CommonDataForm : public ::testing::Test {};

using Forms = ::testing::Types<commondata::v1::CommonData, commondata::v2::CommonData, commondata::v3::CommonData,
                               commondata::v4::CommonData, commondata::v5::CommonData, commondata::v6::CommonData,
                               commondata::v7::CommonData, commondata::v8::CommonData>;
TYPED_TEST_SUITE(CommonDataForm, Forms);

TYPED_TEST(CommonDataForm, IsStoredWithTheDatabaseKeys)
{
    auto const stored = expect_round_trip(make_form<TypeParam>());
    // The first key is checked because the order of the stored keys counts here, not just their
    // presence.
    EXPECT_EQ(stored.begin().key(), "id");
    EXPECT_TRUE(stored["last_user_modified"].is_string());
    EXPECT_EQ(stored["modules"][0]["module_type"], "WorkflowSteps");
}

TYPED_TEST(CommonDataForm, MigratesStepByStepToTheCurrentRecords)
{
    auto const form = make_form<TypeParam>();
    auto const last = to_form_8(form);
    // A document already in form 8 passes through no step and must not be marked as migrated;
    // forms 1 to 7 must be.
    bool const migrated = !std::is_same_v<TypeParam, commondata::v8::CommonData>;
    EXPECT_EQ(last.was_migrated(), migrated);
    EXPECT_EQ(last.id, document_id);
    EXPECT_EQ(last.created, created);
    EXPECT_EQ(last.last_user_modified, modified);
    EXPECT_EQ(last.creator_name, "Early Access Miravex");
    EXPECT_EQ(last.name, "Form document");
    // The checks below index the modules, so the test stops here if one was dropped or split.
    ASSERT_EQ(last.modules.size(), 3U);
    EXPECT_EQ(last.modules[1].index(), 7U); // the kinetic settings stay at their position
    // This refers into last, which therefore has to stay unchanged until the final comparison with
    // the assay data.
    auto const& table = std::get<module::v4::Table>(last.modules[2].as_variant());
    EXPECT_EQ(std::get<data::v2::DoubleValue>(*table.rows[0][1]).value.value(), 0.5);
    EXPECT_FALSE(table.rows[0][1]->index() == 3U);

    auto const protocol = data::to_common_protocol_data(last);
    // Expected for form 8 input as well: converting to protocol data counts as a migration even
    // where to_form_8() had nothing to do.
    EXPECT_TRUE(protocol.was_migrated());
    EXPECT_EQ(protocol.id, document_id);
    EXPECT_EQ(protocol.last_user_modified, modified);
    EXPECT_EQ(protocol.type, 4);
    EXPECT_EQ(protocol.creator_version, "2026.9.3");
    // The name has no field of its own in the protocol data; it becomes a meta entry under
    // name_key.
    ASSERT_TRUE(protocol.meta_entries && protocol.meta_entries->size() == 1U);
    EXPECT_EQ(protocol.meta_entries->front().key, data::common::v1::name_key);
    EXPECT_EQ(protocol.meta_entries->front().value, "Form document");
    ASSERT_TRUE(protocol.workflow_steps);
    EXPECT_EQ(protocol.workflow_steps->front().urn, "osr.mvx.protocol.workflow.steps");
    // Kinds of module that the document lacks leave their list absent, not present and empty.
    EXPECT_FALSE(protocol.assay_validations || protocol.blobs || protocol.restriction_policies);
    ASSERT_TRUE(protocol.tables);
    EXPECT_EQ(protocol.tables->front(), table);

    // Starts from the same form 8 document as the protocol conversion, so the table is expected in
    // both results.
    auto const assay = data::to_common_assay_data(last);
    EXPECT_TRUE(assay.was_migrated());
    EXPECT_EQ(assay.id, document_id);
    EXPECT_EQ(assay.created, created);
    ASSERT_TRUE(assay.tables && assay.tables->size() == 1U);
    EXPECT_EQ(assay.tables->front(), table);
    ASSERT_TRUE(assay.meta_entries);
    EXPECT_EQ(assay.meta_entries->front().value, "Form document");
}

TEST(CommonDataForm8, KeepsTheModulePositionsTheDocumentMigrationsRelyOn)
{
    using Module = commondata::v8::Module;
    // The order here differs from the order of the alternatives in the variant, so the expected
    // positions are not simply ascending.
    std::vector<Module> const modules{module::v1::PelquinReadoutConfig{},
                                      module::v1::ZorvaneReadoutConfig{},
                                      module::v3::CuvetteMultiReadoutWorkflow{},
                                      module::v3::CuvetteRegressionWorkflow{},
                                      module::v2::FittingParameters{},
                                      module::v1::KineticConfig{},
                                      module::v1::SimpleWorkflow{},
                                      module::v1::RestrictionPolicy{},
                                      module::v1::AssayValidation{},
                                      module::v1::Blob{}};
    std::vector<std::size_t> positions;
    for (auto const& held : modules)
        positions.push_back(held.index());
    // Read in step with the list above: KineticConfig, the sixth entry, sits at position 7 and
    // AssayValidation, the ninth, at position 3. Inserting an alternative before KineticConfig
    // would move it to 8 and fail here. Position 2 is not covered by this list.
    EXPECT_EQ(positions, (std::vector<std::size_t>{0, 1, 4, 5, 6, 7, 10, 8, 3, 9}));

    commondata::v8::CommonData form;
    form.modules = modules;
    auto const protocol = data::to_common_protocol_data(form);
    EXPECT_TRUE(protocol.restriction_policies && protocol.assay_validations && protocol.blobs);
    // The form has no name, workflow steps or table, so these three stay absent.
    EXPECT_FALSE(protocol.workflow_steps || protocol.tables || protocol.meta_entries);
}

TEST(CommonDataForm2, KeepsUnconvertedLabelTablesAsPlainTables)
{
    commondata::v2::CommonData form;
    // The label table has its own id, columns and row, and also carries a nested table "m0".
    form.modules.emplace_back(module::v1::LabelTableModule{
        document_id, "osr.plq.data.assay.assay.samples", {"label", "name"}, {{0, std::string("S")}},
        {module::v3::Table{.urn = "m0", .rows = {{0.5, std::string("t")}}}}});
    auto const next = commondata::v2::migrate_one(form);
    // One module becomes two: first the label table itself as a plain table with its id and
    // columns, then the nested table. Modules after it would therefore move up by one.
    ASSERT_EQ(next.modules.size(), 2U);
    auto const& labels = std::get<module::v3::Table>(next.modules[0].as_variant());
    EXPECT_EQ(labels.id, document_id);
    EXPECT_EQ(labels.column_names, (std::vector<std::string>{"label", "name"}));
    EXPECT_EQ(std::get<module::v3::Table>(next.modules[1].as_variant()).urn, "m0");
}

TEST(CommonDataForm6, TurnsEveryCellIntoItsCurrentKind)
{
    commondata::v6::CommonData form;
    // One row holds a cell of each kind: text, integer, floating point, identifier and empty.
    form.modules.emplace_back(module::v3::Table{
        .rows = {{std::string("x"), 3, 1.25, document_id, std::nullopt}}});
    auto const next = commondata::v6::migrate_one(form);
    auto const& row = std::get<module::v4::Table>(next.modules[0].as_variant()).rows[0];
    EXPECT_EQ(std::get<std::string>(*row[0]), "x");
    EXPECT_EQ(std::get<std::int32_t>(*row[1]), 3);
    // Only the floating-point cell changes its type: 1.25 is wrapped in a DoubleValue whose second
    // field stays empty.
    EXPECT_EQ(std::get<data::v2::DoubleValue>(*row[2]), (data::v2::DoubleValue{1.25, std::nullopt}));
    EXPECT_EQ(std::get<boost::uuids::uuid>(*row[3]), document_id);
    // An empty cell stays an empty optional, so code must test a cell before dereferencing it.
    EXPECT_FALSE(row[4]);
}
