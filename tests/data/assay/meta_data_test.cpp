// Meta data of an assay: its two tables, the model that shows the synopsis, and the migration of
// older meta-data tables.

#include "assay_fixture.h"

#include "data/assay/meta_data_migration.h"
#include "data/assay/meta_data_model.h"
#include "data/meta/meta_row.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <map>
#include <utility>
#include <vector>

namespace kivo::test::assay {
namespace {

using data::assay::BaseAssay;
using data::assay::MetaDataModel;
using data::meta::MetaKind;
using data::meta::MetaRow;
namespace v4 = osr::foundation::data::module::v4;

// Covers the meta data of an assay from three sides: the assay reads and writes rows of a stored
// table, the model shows them, and the migration folds older tables into one. Several tests put
// tables made by table() straight into common_data(), which allows missing columns, short rows and
// cell types that the writers would not produce, and then compare what meta_rows() makes of them.
// The helper leaves the id at its default, so a test that depends on the id sets it itself.
v4::Table table(std::string urn, std::vector<std::string> columns, std::vector<v4::TableRow> rows)
{
    v4::Table result;
    result.urn = std::move(urn);
    result.column_names = std::move(columns);
    result.rows = std::move(rows);
    return result;
}

TEST(MetaDataTest, ReadingAnAssayWithoutMetaDataAddsNoTable)
{
    auto const assay = cuvette_assay();
    EXPECT_TRUE(assay->meta_rows().empty());
    EXPECT_TRUE(assay->meta_data().empty());
    EXPECT_TRUE(assay->synopsis_meta().empty());
    // Checked after the three reads, so a getter that created the table on demand would show up
    // here.
    EXPECT_FALSE(assay->common_data().tables);
}

TEST(MetaDataTest, TheFirstWriteAddsThePreparedTable)
{
    auto const assay = cuvette_assay();
    QSignalSpy changed(assay.get(), &BaseAssay::meta_data_changed);
    QSignalSpy stored(assay.get(), &BaseAssay::storable_data_changed);
    // The second write has the same name and replaces the value instead of adding a row, yet each
    // write emits both signals, hence the counts of two.
    assay->add_info_meta_data({{"measurements-end-time", "10:00"}});
    assay->add_info_meta_data({{"measurements-end-time", "11:00"}});
    ASSERT_EQ(assay->common_data().tables->size(), 1U);
    auto const& meta = assay->common_data().tables->front();
    EXPECT_EQ(meta.urn, "osr.tst.data.assay.assay.meta_data");
    EXPECT_EQ(meta.column_names, (std::vector<std::string>{"section", "name", "value", "kind"}));
    EXPECT_EQ(assay->meta_rows(), (std::vector<MetaRow>{{"info", "measurements-end-time", "11:00", MetaKind::Text}}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(stored.count(), 2);
}

TEST(MetaDataTest, RowsReplaceByStoredSectionAndName)
{
    auto const assay = cuvette_assay();
    // The stored section is empty, which reads back as "info" but is not the same text as "info".
    assay->common_data().tables.emplace({table("osr.tst.data.assay.assay.meta_data", {"section", "name", "value", "kind"},
                                               {{std::string(), std::string("device-type"), std::string("old"),
                                                 std::string("text")}})});
    // Rows are matched by the stored section. The "info" row does not match the old row and stands
    // beside it, while the row with the empty section replaces it. The replacement goes to the
    // end, so "new" comes before "blank", and both read as "info".
    assay->add_meta_data({{"info", "device-type", "new", MetaKind::Text}, {"", "device-type", "blank", MetaKind::Check}});
    EXPECT_EQ(assay->meta_rows(), (std::vector<MetaRow>{{"info", "device-type", "new", MetaKind::Text},
                                                        {"info", "device-type", "blank", MetaKind::Check}}));
    EXPECT_EQ(assay->common_data().tables->front().rows.back().back(), v4::TableCell(std::string("check")));
}

TEST(MetaDataTest, KindsReadOnlyFromTheirExactTexts)
{
    auto const assay = cuvette_assay();
    // The columns are in another order and there is no value column, so cells must be found by
    // column name. The rows are also shorter than the header. Missing cells read as section
    // "info", an empty value and kind Text; "Check" with a capital letter is not a known kind and
    // reads as Text too.
    assay->common_data().tables.emplace({table("osr.tst.data.assay.assay.meta_data", {"name", "kind", "section"},
                                               {{std::string("a"), std::string("Check")},
                                                {std::string("b"), std::string("infinity"), std::string("analysis")},
                                                {std::string("c")}})});
    EXPECT_EQ(assay->meta_rows(), (std::vector<MetaRow>{{"info", "a", "", MetaKind::Text},
                                                        {"analysis", "b", "", MetaKind::Infinity},
                                                        {"info", "c", "", MetaKind::Text}}));
}

// Imported files may hold numbers where this application writes texts: readers see their text
// (the synopsis, the CSV export) instead of an error.
TEST(MetaDataTest, ANumberInTheTableReadsAsItsTextAndIsEmptyForWriters)
{
    auto const assay = cuvette_assay();
    assay->common_data().tables.emplace({table("osr.tst.data.assay.assay.meta_data", {"section", "name"},
                                               {{std::string("info"), std::int32_t{3}}})});
    EXPECT_EQ(assay->meta_rows(), (std::vector<MetaRow>{{"info", "3", "", MetaKind::Text}}));
    // The new row does not match the one with the number, so it is appended and the imported row
    // survives.
    assay->add_info_meta_data({{"device-type", "Miravex"}});
    EXPECT_EQ(assay->common_data().tables->front().rows.size(), 2U);
}

TEST(MetaDataTest, InternalValuesAccumulateWithoutTouching)
{
    auto const assay = cuvette_assay();
    QSignalSpy touched(assay.get(), &BaseAssay::last_modified_changed);
    QSignalSpy stored(assay.get(), &BaseAssay::storable_data_changed);
    assay->add_internal_meta_data({{"app-version", "1"}});
    // Repeating the same name and value adds a second row, unlike the info rows, which replace
    // each other.
    assay->add_internal_meta_data({{"app-version", "1"}});
    auto const& internal = assay->common_data().tables->front();
    EXPECT_EQ(internal.urn, "osr.tst.data.assay.assay.internal_meta_data");
    EXPECT_EQ(internal.rows.size(), 2U);
    // The data counts as changed for storing, but the modification time must not move. The rows
    // also stay out of meta_rows(), which reads the other table.
    EXPECT_EQ(touched.count(), 0);
    EXPECT_EQ(stored.count(), 2);
    EXPECT_TRUE(assay->meta_rows().empty());
}

TEST(MetaDataTest, ProtocolRowsAreRecorded)
{
    auto const assay = cuvette_assay();
    assay->populate_protocol_meta();
    // The assay is fresh, so the recorded rows must equal the protocol's synopsis exactly, order
    // included.
    EXPECT_EQ(assay->meta_rows(), assay->protocol_base()->synopsis_meta());
}

TEST(MetaDataModelTest, ShowsTheSynopsisAfterARefresh)
{
    auto const assay = cuvette_assay();
    auto* const model = assay->q_meta_data_ptr();
    // The assay's own model shows the new row without a refresh() call in this test; the models
    // constructed directly further down need one.
    assay->add_meta_data({{"analysis", "with-blank", "", MetaKind::Check}});
    ASSERT_EQ(model->rowCount(), 1);
    auto const index = model->index(0);
    EXPECT_EQ(model->data(index, MetaDataModel::SectionRole).toString(), "analysis");
    EXPECT_EQ(model->data(index, MetaDataModel::NameRole).toString(), "with-blank");
    EXPECT_EQ(model->data(index, MetaDataModel::KindRole).toInt(), 1);
    // Values are reachable through the named roles. An unlisted role number and 0, which is
    // Qt::DisplayRole, give an invalid QVariant.
    EXPECT_FALSE(model->data(index, 262).isValid());
    EXPECT_FALSE(model->data(index, 0).isValid());
    EXPECT_EQ(model->roleNames().value(MetaDataModel::ValueRole), "value");
}

// A value's pieces say which are translation ids: only the ids the synopsis writers put into values,
// never a piece of the info section (a reader's name or serial) nor a plain text that spells an id.
TEST(MetaDataModelTest, AValuesPiecesMarkOnlyTheWritersIds)
{
    auto const assay = cuvette_assay();
    auto* const model = assay->q_meta_data_ptr();
    // The character \x1F separates the pieces of a value, so "30 \x1Funit-seconds" becomes the
    // text "30 " and an id. A hex escape in C++ swallows all hex digits that follow, so a piece
    // starting with a digit or a letter from a to f must begin in a new string literal. The last
    // two rows hold texts spelled like ids that must stay unmarked.
    assay->add_meta_data({
        {"analysis", "protocol-kinetic-interval", "30 \x1Funit-seconds", MetaKind::Text},
        {"analysis", "evaluation-fitting-method", "evaluation-fitting-method-linear\x1F \x1Fsynopsis-value-overridden",
         MetaKind::Text},
        {"parameters", "imported-note", "action-delete\x1F<b>5</b>", MetaKind::Text},
        {"info", "device-serial-number", "unit-seconds", MetaKind::Text},
    });
    using Pieces = std::vector<std::pair<QString, bool>>;
    // Turns the list of maps that the role returns into plain pairs of text and id flag, which can
    // be compared and printed.
    auto const pieces = [model](int row) {
        Pieces found;
        for (auto const& piece : model->data(model->index(row), MetaDataModel::PiecesRole).toList())
            found.emplace_back(piece.toMap().value("text").toString(), piece.toMap().value("id").toBool());
        return found;
    };
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->roleNames().value(MetaDataModel::PiecesRole), "pieces");
    // Keyed by name, so the check does not depend on the order in which the model lists the
    // sections. An unexpected name makes at() throw and fails the test.
    std::map<std::string, Pieces> const expected{
        {"protocol-kinetic-interval", {{"30 ", false}, {"unit-seconds", true}}},
        {"evaluation-fitting-method",
         {{"evaluation-fitting-method-linear", true}, {" ", false}, {"synopsis-value-overridden", true}}},
        {"imported-note", {{"action-delete", false}, {"<b>5</b>", false}}},
        {"device-serial-number", {{"unit-seconds", false}}},
    };
    for (int row = 0; row < model->rowCount(); ++row) {
        auto const name = model->data(model->index(row), MetaDataModel::NameRole).toString().toStdString();
        EXPECT_EQ(pieces(row), expected.at(name)) << name;
    }
}

TEST(MetaDataModelTest, WithoutAnAssayItHasNoRows)
{
    MetaDataModel model(nullptr, nullptr);
    // A refresh without an assay must leave the model empty and not reach through the null
    // pointer.
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(MetaDataModelTest, AnotherAssayShowsOnlyAfterTheNextRefresh)
{
    auto const first = cuvette_assay();
    auto const second = cuvette_assay();
    first->add_info_meta_data({{"a", "1"}});
    // Declared after both assays, so it is destroyed before the objects whose raw pointers it was
    // given.
    MetaDataModel model(first.get(), nullptr);
    model.refresh();
    // Changing the assay keeps the rows already shown: the count stays 1 until the refresh reads
    // the second assay, which has none.
    model.set_assay(second.get());
    EXPECT_EQ(model.rowCount(), 1);
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(MetaDataMigrationTest, WithoutTablesTheRowsBecomeANewTableInSectionOrder)
{
    osr::foundation::data::common::v1::CommonAssayData common;
    // Given with "info" first, but the migrated table lists "parameters" before "info", so the
    // rows are ordered by section and not by input.
    std::vector<MetaRow> const rows{{"info", "device-type", "x", MetaKind::Text},
                                    {"parameters", "wavelength", "405 nm", MetaKind::Text}};
    data::assay::migrate_meta_data_table(common, rows, "osr.zrv.data.assay.assay.meta_data");
    ASSERT_TRUE(common.tables);
    ASSERT_EQ(common.tables->size(), 1U);
    auto const& meta = common.tables->front();
    EXPECT_EQ(meta.urn, "osr.zrv.data.assay.assay.meta_data");
    // A newly made table needs an id of its own; the nil default must not remain.
    EXPECT_FALSE(meta.id.is_nil());
    EXPECT_EQ(meta.rows, (std::vector<v4::TableRow>{
                             {std::string("parameters"), std::string("wavelength"), std::string("405 nm"), std::string("text")},
                             {std::string("info"), std::string("device-type"), std::string("x"), std::string("text")}}));
}

TEST(MetaDataMigrationTest, OldTablesAreFoldedIn)
{
    osr::foundation::data::common::v1::CommonAssayData common;
    auto old = table("x.meta_data", {"name", "value", "kind"},
                     {{std::string("a"), osr::foundation::data::v2::DoubleValue{2.0, {}}, std::string("check")}});
    // A recognisable id, to show that the existing table is extended and not replaced by a new
    // one.
    old.id = boost::uuids::uuid{{1}};
    // The first table has no section column and a number as value, the second has neither value
    // nor kind. The third is a result table that the migration must leave in place.
    common.tables.emplace({old, table("x.extra_csv_meta", {"section", "name"}, {{std::string("analysis"), std::string("b")}}),
                           table("x.samples_result", {}, {})});
    // The urn passed in is for a newly made table; here the existing table keeps its own.
    data::assay::migrate_meta_data_table(common, {{"info", "c", "", MetaKind::Text}}, "ignored.meta_data");

    ASSERT_EQ(common.tables->size(), 2U);
    auto const& meta = common.tables->front();
    EXPECT_EQ(meta.id, old.id);
    EXPECT_EQ(meta.urn, "x.meta_data");
    // Row "b" comes from the extra table, which is then dropped, and leads because "analysis"
    // precedes "info". Row "a" gets the missing section "info" and keeps its kind, while its
    // number becomes an empty text. The row passed in follows the stored one of the same section.
    EXPECT_EQ(meta.rows, (std::vector<v4::TableRow>{
                             {std::string("analysis"), std::string("b"), std::string(), std::string("text")},
                             {std::string("info"), std::string("a"), std::string(), std::string("check")},
                             {std::string("info"), std::string("c"), std::string(), std::string("text")}}));
    EXPECT_EQ(common.tables->back().urn, "x.samples_result");
}

} // namespace
} // namespace kivo::test::assay
