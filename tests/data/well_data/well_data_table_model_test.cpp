// The input tables of well-data components: reads and writes in place, rows, paste.
#include "data/well_data/control_well_data_table_model.h"
#include "data/well_data/known_well_data_table_model.h"
#include "data/well_data/unknown_well_data_table_model.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace {

namespace v1 = osr::foundation::data::module::v1;
namespace v3 = osr::foundation::data::module::v3;
using Component = v1::WellDataTableComponent;
using data::well_data::KnownWellDataTableModel;
using data::well_data::UnknownWellDataTableModel;

// Makes a standard with the given number of rows, each with one empty cell. The caller must keep
// the returned pointer for as long as the model should have data.
std::shared_ptr<Component> known(int rows)
{
    auto component = std::make_shared<Component>();
    component->name = "Standard";
    component->label = "ST";
    component->config = v1::StandardDataTableConfig{.unit = "mg/l", .use_as_blank = std::nullopt};
    component->table.column_names = {"concentration"};
    component->table.rows.assign(static_cast<std::size_t>(rows), v3::TableRow(1));
    return component;
}

// The cells start with an empty identifier and a dilution of 1.0, the same values that an appended
// row shows.
std::shared_ptr<Component> unknown(int rows)
{
    auto component = std::make_shared<Component>();
    component->name = "Samples";
    component->config = v1::SampleWellDataTableConfig{};
    component->table.column_names = {"id", "dilution"};
    component->table.rows.assign(static_cast<std::size_t>(rows), {v3::TableCell(std::string()), v3::TableCell(1.0)});
    return component;
}

// The cell must hold a value, because dereferencing an empty one is undefined. A row out of range
// or a cell holding text throws instead.
double concentration(Component const& component, std::size_t row)
{
    return std::get<double>(*component.table.rows.at(row).at(0));
}

} // namespace

TEST(KnownWellDataTable, PasteSkipsBlankLinesAndGrowsOnlyWhenAllowed)
{
    // The text mixes an empty line, both kinds of line end and spaces around the numbers, and must
    // still read as the three values 1.5, 2 and 3.
    QString const text = QStringLiteral(" 1.5\n\n2\r\n3 ");
    auto const growing = known(1);
    KnownWellDataTableModel grow(growing);
    // View column 1 is cell 0 of the stored row, since column 0 stands for the component's own
    // name and colour. One row is present, so growing adds two.
    grow.paste(0, 1, text, true);
    ASSERT_EQ(grow.rowCount(), 3);
    EXPECT_EQ(concentration(*growing, 0), 1.5);
    EXPECT_EQ(concentration(*growing, 1), 2.0);
    EXPECT_EQ(concentration(*growing, 2), 3.0);

    auto const fixed = known(1);
    KnownWellDataTableModel keep(fixed);
    // Without growth only the first value finds a row; 2 and 3 are dropped.
    keep.paste(0, 1, text, false);
    ASSERT_EQ(keep.rowCount(), 1);
    EXPECT_EQ(concentration(*fixed, 0), 1.5);
}

TEST(KnownWellDataTable, PasteBelowTheEndGrowsWithDefaultRows)
{
    auto const component = known(3);
    KnownWellDataTableModel model(component);
    // Growth is on when the last argument is left out. With 3 rows present, a paste at row 5 first
    // needs rows 3 and 4 as fillers; 4 and 5 then go to rows 5 and 6, which makes 7 rows.
    model.paste(5, 1, QStringLiteral("4\n5"));
    ASSERT_EQ(model.rowCount(), 7);
    EXPECT_TRUE(model.is_default_row(3));
    EXPECT_TRUE(model.is_default_row(4));
    EXPECT_EQ(concentration(*component, 6), 5.0);

    // A blank clipboard pastes nothing: no growth, no cell emptied.
    auto const kept = known(1);
    KnownWellDataTableModel blank(kept);
    // The cell gets a value first, as an emptied cell could not be told from one that never held
    // anything.
    ASSERT_TRUE(blank.setData(blank.index(0, 1), 1.0, KnownWellDataTableModel::ValueRole));
    // The second text contains a tab and a line end, which would count as several empty cells if
    // blank lines were not skipped first.
    for (auto const& text : {QString(), QStringLiteral(" \t\r\n ")}) {
        blank.paste(0, 1, text, true);
        ASSERT_EQ(blank.rowCount(), 1);
        EXPECT_EQ(concentration(*kept, 0), 1.0);
    }
}

TEST(KnownWellDataTable, PasteReadsTheLocaleThenTheDecimalPointAndKeepsUnreadableCells)
{
    // The default locale applies to the whole process, so the present one is kept to be put back
    // after the paste.
    QLocale const previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto const component = known(3);
    KnownWellDataTableModel model(component);
    for (int row = 0; row < 3; ++row)
        ASSERT_TRUE(model.setData(model.index(row, 1), 9.0, KnownWellDataTableModel::ValueRole));
    // "1,5" is a German number. "2.5" is not, as the point separates thousands there, so it is
    // read with a decimal point and gives 2.5. "abc" fails both ways and leaves the 9.0 in place.
    model.paste(0, 1, QStringLiteral("1,5\n2.5\nabc"), false);
    QLocale::setDefault(previous);
    EXPECT_EQ(concentration(*component, 0), 1.5);
    EXPECT_EQ(concentration(*component, 1), 2.5);
    EXPECT_EQ(concentration(*component, 2), 9.0);
}

TEST(KnownWellDataTable, PasteSetsUnitAndColourThroughTheColumns)
{
    auto const component = known(2);
    KnownWellDataTableModel model(component);
    QSignalSpy changed(&model, &KnownWellDataTableModel::dataChanged);
    // Each line fills columns 1 and 2. The unit is stored once in the configuration, so the second
    // line's mol/l replaces the g/l of the first.
    model.paste(0, 1, QStringLiteral("5\tg/l\n6\tmol/l"), false);
    EXPECT_EQ(concentration(*component, 0), 5.0);
    EXPECT_EQ(std::get<v1::StandardDataTableConfig>(component->config->as_variant()).unit, "mol/l");
    // The unit is one for all rows: every row shows it.
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("mol/l"));
    EXPECT_GE(changed.count(), 2);

    // A cell pasted into column 0 is taken as the component's colour.
    model.paste(0, 0, QStringLiteral("#123456"), false);
    EXPECT_EQ(component->color_hex, "#123456");
}

TEST(UnknownWellDataTable, PasteFillsIdentifiersAndDilutionsAndIgnoresExtraCells)
{
    auto const component = unknown(1);
    UnknownWellDataTableModel model(component);
    // The paste starts at the identifier column, so "S1" and 2 fill the two columns and "extra"
    // falls beyond the last one. The second line needs a new row, which the default growth allows.
    model.paste(0, 1, QStringLiteral("S1\t2\textra\nS2\t4"));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 1), UnknownWellDataTableModel::IdRole).toString(), QStringLiteral("S1"));
    EXPECT_EQ(model.data(model.index(1, 2), Qt::DisplayRole).toDouble(), 4.0);
    // Comparing the whole cell also checks that the identifier is stored as text.
    EXPECT_EQ(component->table.rows[1][0], v3::TableCell(std::string("S2")));
}

TEST(UnknownWellDataTable, AppendedRowIsDefaultUntilEdited)
{
    auto const component = unknown(0);
    UnknownWellDataTableModel model(component);
    QSignalSpy mutated(&model, &UnknownWellDataTableModel::component_mutated);
    model.append();
    EXPECT_EQ(mutated.count(), 1);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole).toDouble(), 1.0);
    // A row is default by its content: an empty identifier with a dilution of 1.0. Entering an
    // identifier below is enough to end that.
    EXPECT_TRUE(model.is_default_row(0));
    EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("A"), UnknownWellDataTableModel::IdRole));
    EXPECT_FALSE(model.is_default_row(0));
}

TEST(WellDataTable, RemoveRowsTakesEachValidRowOnceAndSignalsOnce)
{
    auto const component = known(5);
    // Every row holds its own number, so the values left over tell which rows were removed.
    for (std::size_t row = 0; row < 5; ++row)
        component->table.rows[row][0] = double(row);
    KnownWellDataTableModel model(component);
    QSignalSpy mutated(&model, &KnownWellDataTableModel::component_mutated);
    QSignalSpy removed(&model, &KnownWellDataTableModel::rowsRemoved);

    // The repeated 3 counts once, and -1 and 99 are ignored. Rows 1 and 3 go, which leaves the
    // values 0, 2 and 4.
    model.remove_rows({3, 1, 3, -1, 99});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(concentration(*component, 1), 2.0);
    EXPECT_EQ(concentration(*component, 2), 4.0);
    // The two rows are not adjacent and need a rowsRemoved each, while the component reports one
    // mutation for the whole call.
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(mutated.count(), 1);

    // Three rows are there already, so asking for two neither adds nor removes any. Together with
    // a removal of invalid rows only, the mutation count stays at 1.
    model.ensure_rows(2);
    model.remove_rows({-1, 7});
    EXPECT_EQ(mutated.count(), 1);
}

TEST(WellDataTable, NameEditsSignalAsTheirPathSays)
{
    auto const component = known(2);
    KnownWellDataTableModel model(component);
    QSignalSpy mutated(&model, &KnownWellDataTableModel::component_mutated);
    QSignalSpy data_changed(&model, &KnownWellDataTableModel::dataChanged);
    QSignalSpy component_changed(&model, &KnownWellDataTableModel::component_data_changed);

    // Setting the name it already has is no change and sends nothing.
    model.set_name(QStringLiteral("Standard"));
    EXPECT_EQ(mutated.count(), 0);

    model.set_name(QStringLiteral("Series"));
    EXPECT_EQ(component->name, "Series");
    ASSERT_EQ(data_changed.count(), 1);
    // The third argument of dataChanged lists the roles; naming just this one spares views from
    // reading the others again.
    EXPECT_EQ(data_changed.at(0).at(2).value<QList<int>>(), QList<int>{KnownWellDataTableModel::NameRole});
    EXPECT_EQ(component_changed.count(), 1);

    // setData renames without a dataChanged.
    EXPECT_TRUE(model.setData(model.index(1, 0), QStringLiteral("Other"), KnownWellDataTableModel::NameRole));
    EXPECT_EQ(data_changed.count(), 1);
    // One mutation comes from set_name and one from setData: both paths report the component as
    // changed, whatever they tell the views.
    EXPECT_EQ(mutated.count(), 2);

    // Without rows there is no dataChanged, but the component still changes.
    auto const rowless = known(0);
    KnownWellDataTableModel empty(rowless);
    QSignalSpy empty_changed(&empty, &KnownWellDataTableModel::dataChanged);
    QSignalSpy empty_mutated(&empty, &KnownWellDataTableModel::component_mutated);
    // A dataChanged needs valid corner indexes, and a table without rows has none.
    empty.set_name(QStringLiteral("New"));
    EXPECT_EQ(empty_changed.count(), 0);
    EXPECT_EQ(empty_mutated.count(), 1);
}

TEST(WellDataTable, ControlHasRowsWithoutColumns)
{
    auto const component = std::make_shared<Component>();
    data::well_data::ControlWellDataTableModel model(component);
    // With no columns, the row count has to come from the stored rows themselves, which can be
    // added and removed all the same.
    EXPECT_EQ(model.columnCount(), 0);
    model.append();
    model.append();
    model.remove(0);
    EXPECT_EQ(model.rowCount(), 1);
    // A row without cells has nothing that could differ from the default.
    EXPECT_TRUE(model.is_default_row(0));
    model.set_label(QStringLiteral("BK"));
    EXPECT_EQ(component->label, "BK");
}

TEST(WellDataTable, DroppedComponentLeavesAnEmptyReadOnlyTable)
{
    auto component = known(2);
    KnownWellDataTableModel model(component);
    // This drops the last owner. The model does not keep the component alive, so from here on it
    // must answer as an empty table.
    component.reset();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.name(), QString());
    EXPECT_FALSE(model.setData(model.index(0, 1), 1.0, KnownWellDataTableModel::ValueRole));
    EXPECT_FALSE(model.is_default_row(0));
    // Appending has no component to write to and must do nothing rather than fail.
    model.append();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(WellDataTable, HeadersAreTranslationIds)
{
    // The temporary components are gone once these statements end, so the header texts cannot
    // depend on a living component.
    KnownWellDataTableModel known_model(known(1));
    UnknownWellDataTableModel unknown_model(unknown(1));
    EXPECT_EQ(known_model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("column-standard-concentration"));
    EXPECT_EQ(known_model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("column-standard-unit"));
    EXPECT_EQ(unknown_model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("column-title-identifier"));
    EXPECT_EQ(unknown_model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("dilution-factor"));
    EXPECT_FALSE(unknown_model.headerData(1, Qt::Vertical, Qt::DisplayRole).isValid());
}
