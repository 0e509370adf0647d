// The component list model of one category and its option objects.
#include "data/well_data/known_well_data_table_model.h"
#include "data/well_data/well_data_component_model.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <QColor>
#include <QPointer>
#include <QSignalSpy>

namespace {

namespace v1 = osr::foundation::data::module::v1;
using data::well_data::WellDataComponentModel;
using ConfigType = data::well_data::WellDataComponentConfigObject::ConfigType;

// Makes a component with a random id, one column and two rows. Passing std::nullopt gives a
// component without any configuration, which is a different case from a null component.
std::shared_ptr<v1::WellDataTableComponent> component(std::optional<v1::WellDataTableConfig> config)
{
    auto made = std::make_shared<v1::WellDataTableComponent>();
    made->id = boost::uuids::random_generator()();
    made->name = "Series";
    made->color_hex = "#000000";
    made->config = std::move(config);
    made->table.column_names = {"concentration"};
    // Both rows get a single cell without a value, to match the single column name.
    made->table.rows.resize(2, {std::nullopt});
    return made;
}

QString id_text(v1::WellDataTableComponent const& made)
{
    return QString::fromStdString(boost::uuids::to_string(made.id));
}

class ComponentList : public testing::Test {
protected:
    // The tests address these entries by row: 0 is a standard, 1 is null, 2 has no configuration
    // and 3 is a subtraction. The list is declared before the model because the model's getter
    // refers to it.
    WellDataComponentModel::Components components{
        component(v1::StandardDataTableConfig{.unit = "mg/l", .use_as_blank = std::nullopt}),
        nullptr,
        component(std::nullopt),
        component(v1::SubtractionWellDataTableConfig{.subtract = true}),
    };
    // The trailing return type makes the lambda hand out a reference. Without it the lambda would
    // return a copy of the vector, and the model would no longer look at the list that the tests
    // change and inspect.
    WellDataComponentModel model{[this]() -> auto const& { return components; },
                                 WellDataComponentModel::Category::Known};
};

} // namespace

// A null entry keeps its row, so the rows behind it still match their positions in the vector;
// views get invalid data and null objects for it.
TEST_F(ComponentList, NullEntryCountsButShowsNothing)
{
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_FALSE(model.data(model.index(1), WellDataComponentModel::NameRole).isValid());
    EXPECT_EQ(model.table_model_at(1), nullptr);
    EXPECT_EQ(model.config_object_at(1), nullptr);
    // The type role reads as 0 for a component without configuration and as 3 for a subtraction.
    EXPECT_EQ(model.data(model.index(2), WellDataComponentModel::ConfigTypeRole).toInt(), 0);
    EXPECT_EQ(model.data(model.index(3), WellDataComponentModel::ConfigTypeRole).toInt(), 3);
    EXPECT_EQ(model.data(model.index(0), WellDataComponentModel::CategoryRole).value<WellDataComponentModel::Category>(),
              WellDataComponentModel::Category::Known);
    // A component without configuration has no option object.
    EXPECT_EQ(model.config_object_at(2), nullptr);
}

TEST_F(ComponentList, UuidsMatchOnlyTheirLowerCaseText)
{
    auto const id = id_text(*components[3]);
    EXPECT_EQ(model.row_for_uuid(id), 3);
    // The lookup compares text rather than parsed ids, so the same id in capitals is not found.
    // The answer for no match, an empty text included, is -1.
    EXPECT_EQ(model.row_for_uuid(id.toUpper()), -1);
    EXPECT_EQ(model.row_for_uuid(QString()), -1);
    EXPECT_EQ(model.data(model.index(3), WellDataComponentModel::IdRole).toString(), id);
    // Two calls give the same pointer, because the table model is kept after the first request.
    EXPECT_EQ(model.table_model_for_uuid(id), model.table_model_for_uuid(id));
    EXPECT_EQ(model.table_model_for_uuid(QStringLiteral("nope")), nullptr);
}

TEST_F(ComponentList, ColourIsStoredInItsHexForm)
{
    QSignalSpy changed(&model, &WellDataComponentModel::dataChanged);
    QSignalSpy mutated(&model, &WellDataComponentModel::component_mutated);
    EXPECT_TRUE(model.setData(model.index(0), QStringLiteral("red"), WellDataComponentModel::ColorRole));
    EXPECT_EQ(components[0]->color_hex, "#ff0000");
    EXPECT_EQ(model.data(model.index(0), WellDataComponentModel::ColorRole).value<QColor>(), QColor(Qt::red));
    // The first edit stored "red" as "#ff0000". "#FF0000" is the same colour, so this edit is
    // refused as no change and both signal counts stay at 1.
    EXPECT_FALSE(model.setData(model.index(0), QStringLiteral("#FF0000"), WellDataComponentModel::ColorRole));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mutated.count(), 1);
    // These roles are read-only whatever the value is.
    for (auto const role : {WellDataComponentModel::IdRole, WellDataComponentModel::CategoryRole,
                            WellDataComponentModel::ConfigTypeRole})
        EXPECT_FALSE(model.setData(model.index(0), 1, role)) << role;
}

TEST_F(ComponentList, UseAsBlankWritesThroughTheModelInOrder)
{
    auto* option = dynamic_cast<data::well_data::StandardWellDataComponentConfigObject*>(model.config_object_at(0));
    ASSERT_NE(option, nullptr);
    // All three slots append to one list, so the check covers the order between the signals and
    // not just that each one came.
    std::vector<std::string> order;
    QObject::connect(&model, &WellDataComponentModel::dataChanged, [&] { order.emplace_back("dataChanged"); });
    QObject::connect(&model, &WellDataComponentModel::component_mutated, [&] { order.emplace_back("mutated"); });
    QObject::connect(option, &data::well_data::StandardWellDataComponentConfigObject::use_as_blank_changed,
                     [&] { order.emplace_back("option"); });

    // The option starts as std::nullopt, which counts as false here: setting false changes nothing
    // and sends no signal.
    option->set_use_as_blank(false);
    EXPECT_TRUE(order.empty());
    option->set_use_as_blank(true);
    EXPECT_EQ(order, (std::vector<std::string>{"dataChanged", "mutated", "option"}));
    auto const& standard = std::get<v1::StandardDataTableConfig>(components[0]->config->as_variant());
    EXPECT_EQ(standard.use_as_blank, true);
    // The unit survives, so the write changes one field of the configuration instead of replacing
    // it.
    EXPECT_EQ(standard.unit, "mg/l");
}

TEST_F(ComponentList, OptionObjectFollowsTheConfigurationKind)
{
    // A QPointer turns null when its object is deleted. Comparing addresses would not do, as a new
    // object may be given the old one's address.
    QPointer<data::well_data::WellDataComponentConfigObject> const old = model.config_object_at(3);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->type(), ConfigType::Subtraction);
    EXPECT_TRUE(model.set_config_at(3, v1::B0WellDataTableConfig{.apply_b0 = false}));

    // A stale object of the old kind changes nothing.
    auto* sample = new data::well_data::SampleWellDataComponentConfigObject(&model, 3);
    // Row 3 holds a B0 configuration by now. A sample object that wrote regardless would swap the
    // configuration for another kind.
    sample->set_allow_override(true);
    EXPECT_TRUE(std::holds_alternative<v1::B0WellDataTableConfig>(components[3]->config->as_variant()));

    auto* fresh = model.config_object_at(3);
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->type(), ConfigType::B0);
    // Setting an equal configuration reports false, where the change of kind above reported true.
    EXPECT_FALSE(model.set_config_at(3, v1::B0WellDataTableConfig{.apply_b0 = false}));
}

TEST_F(ComponentList, TableEditsReachTheListAndResetDropsCaches)
{
    QSignalSpy mutated(&model, &WellDataComponentModel::component_mutated);
    auto* table = model.table_model_at(0);
    ASSERT_NE(dynamic_cast<data::well_data::KnownWellDataTableModel*>(table), nullptr);
    // The row is added in the table model, yet the list model has to report the mutation, since it
    // owns the signal that is watched here.
    table->append();
    EXPECT_EQ(mutated.count(), 1);

    QPointer<data::well_data::AbstractWellDataTableModel> const cached = table;
    // The reset deletes the cached table model, so the raw pointer in table must not be used after
    // this call. It counts as a mutation itself, which makes two together with the append.
    model.notify_components_reset();
    EXPECT_TRUE(cached.isNull());
    EXPECT_EQ(mutated.count(), 2);
    // The next request builds a new table model for the row.
    EXPECT_NE(model.table_model_at(0), nullptr);
}

TEST_F(ComponentList, RenamesShowInTheListAndInTheTableModelAlike)
{
    auto* table = model.table_model_at(0);
    QSignalSpy list_changed(&model, &WellDataComponentModel::dataChanged);
    QSignalSpy table_changed(table, &data::well_data::AbstractWellDataTableModel::component_data_changed);

    // Edits through the input table reach the list's row.
    table->set_name(QStringLiteral("Renamed"));
    ASSERT_EQ(list_changed.count(), 1);
    // The first argument of dataChanged is the top left index, here the component's row in the
    // list.
    EXPECT_EQ(list_changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(model.data(model.index(0), WellDataComponentModel::NameRole).toString(), QStringLiteral("Renamed"));
    // Row 1 is a row of the input table, not of the list. The colour belongs to the whole
    // component, so the edit is still reported for list row 0.
    EXPECT_TRUE(table->setData(table->index(1, 0), QStringLiteral("#00ff00"), data::well_data::AbstractWellDataTableModel::ColorRole));
    EXPECT_EQ(list_changed.count(), 2);

    // Edits through the list reach the table's properties, once.
    EXPECT_TRUE(model.setData(model.index(0), QStringLiteral("Listed"), WellDataComponentModel::LabelRole));
    // The three signals are the rename, the colour and the label. An edit in the list that bounced
    // back from the table would show as a fourth, here or in the list's count below.
    EXPECT_EQ(table_changed.count(), 3);
    EXPECT_EQ(table->label(), QStringLiteral("Listed"));
    EXPECT_EQ(list_changed.count(), 3);
}
