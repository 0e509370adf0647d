// The table of fitting parameters over an accessor: cells, units, editability, edits and the
// switch to another accessor.

#include "data/fitting/fitting_parameter_model.h"
#include "data/fitting/fitting_parameters_accessor.h"

#include "log_capture.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

using data::fitting::FittingParameterModel;
using data::fitting::FittingsParametersAccessor;
using Stored = osr::foundation::data::module::v2::FittingParameter;

// Without a value argument the parameter is stored with no value at all, which is not the same as
// a value of zero.
Stored parameter(std::string name, Stored::Type type, Stored::Axis axis, std::optional<Stored::Value> value = {})
{
    return Stored{.name = std::move(name), .type = type, .axis = axis, .value = std::move(value)};
}

// Names the alternative explicitly, so that an expected value compares equal only to a stored
// DoubleValue of the same number and not to a text or a truth value.
Stored::Value number(double value)
{
    return Stored::DoubleValue{value};
}

// An owner of a parameter list with its accessor, as a protocol or an assay is.
struct Owner {
    // The accessor's source captures this and returns a reference to the list, so each read sees
    // the list as it is now. An Owner must therefore stay where it was built: a copy's accessor
    // would still read the first one's list. The tests construct it in place.
    explicit Owner(std::vector<Stored> list, std::string measurement = "OD", std::string concentration = "mg/l")
        : parameters(std::move(list)),
          accessor(std::make_shared<FittingsParametersAccessor>(
              [this]() -> FittingsParametersAccessor::Source::result_type { return std::ref(parameters); },
              std::move(measurement), std::move(concentration)))
    {
    }

    // Declared before the accessor, so the list exists when the accessor is built and is destroyed
    // after this owner's hold on the accessor is released.
    std::vector<Stored> parameters;
    std::shared_ptr<FittingsParametersAccessor> accessor;
};

// The default locale is shared by the whole process and decides how numbers are written and read.
// It is fixed to US English before each test and given back to the system's afterwards, so a test
// may change it freely.
class FittingParameterModelTest : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// One parameter for each kind of cell: squared and plain axis units, no axis, a text value and no
// value.
TEST_F(FittingParameterModelTest, ValueCellShowsThreeDigitsAndTheUnitOfItsAxis)
{
    Owner owner({
        parameter("a", Stored::Type::Base, Stored::Axis::YAxisSquare, number(1234.5)),
        parameter("b", Stored::Type::Derived, Stored::Axis::XAxis, number(0.5)),
        parameter("c", Stored::Type::Limit, Stored::Axis::NoAxis, number(2.0)),
        parameter("d", Stored::Type::Internal, Stored::Axis::XAxisSquare, Stored::StringValue{"text"}),
        parameter("e", Stored::Type::Base, Stored::Axis::YAxis),
    });
    FittingParameterModel const model(owner.accessor);

    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columnCount(), 2);
    auto const cell = [&model](int row, int column, int role = Qt::DisplayRole) {
        return model.data(model.index(row, column), role);
    };
    // Three significant digits are too few to write 1234.5 in full, hence the exponent: 1.23E+3.
    // The unit of the Y axis is the measurement's, OD, with the superscript two for the squared
    // axis.
    EXPECT_EQ(cell(0, 1).toString(), QStringLiteral("1.23E+3 OD\u00B2"));
    EXPECT_EQ(cell(0, 1, FittingParameterModel::NameRole).toString(), QStringLiteral("1.23E+3 OD\u00B2"));
    // The value and edit roles give the unrounded number; rounding and unit belong to the display
    // text.
    EXPECT_EQ(cell(0, 1, FittingParameterModel::ValueRole).toDouble(), 1234.5);
    EXPECT_EQ(cell(0, 1, Qt::EditRole).toDouble(), 1234.5);
    EXPECT_EQ(cell(1, 1).toString(), QStringLiteral("0.5 mg/l"));
    // Changed in the owner's list behind the model's back, with no signal: the next read must show
    // it, as the model keeps no copy of the parameters.
    owner.parameters.at(1).axis = Stored::Axis::XAxisSquare;
    EXPECT_EQ(cell(1, 1).toString(), QStringLiteral("0.5 mg/l\u00B2"));
    // Without an axis neither a unit nor the blank before it is written.
    EXPECT_EQ(cell(2, 1).toString(), QStringLiteral("2"));
    EXPECT_EQ(cell(0, 0).toString(), QStringLiteral("a"));
    EXPECT_EQ(cell(0, 0, FittingParameterModel::ValueRole).toString(), QStringLiteral("a"));
    // Only a number is a value: a text value and a missing one leave the cell invalid.
    for (int row : {3, 4})
        for (int role : {int(Qt::DisplayRole), int(FittingParameterModel::NameRole),
                         int(FittingParameterModel::ValueRole)})
            EXPECT_FALSE(cell(row, 1, role).isValid()) << row << " " << role;
    EXPECT_EQ(cell(3, 0).toString(), QStringLiteral("d"));
    EXPECT_EQ(cell(3, 1, FittingParameterModel::TypeRole).toInt(), FittingParameterModel::Internal);
    // Column 2 does not exist, so index() gives an invalid index and data() has to answer it with
    // an invalid value.
    EXPECT_FALSE(cell(0, 2).isValid());
}

TEST_F(FittingParameterModelTest, EmptyUnitLeavesASingleBlank)
{
    // The value is on the Y axis, whose unit here is the empty measurement text. The blank between
    // number and unit is still written, unlike for a parameter without an axis.
    Owner owner({parameter("b", Stored::Type::Base, Stored::Axis::YAxis, number(3.0))}, "", "");
    FittingParameterModel const model(owner.accessor);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("3 "));
}

TEST_F(FittingParameterModelTest, OnlyBaseAndLimitValuesAreEditable)
{
    // Type 7 is no value of the enumeration, as a stored list might hold one. It must be treated
    // as Internal: shown with that type and not editable.
    Owner owner({
        parameter("base", Stored::Type::Base, Stored::Axis::NoAxis),
        parameter("derived", Stored::Type::Derived, Stored::Axis::NoAxis),
        parameter("internal", Stored::Type::Internal, Stored::Axis::NoAxis),
        parameter("limit", Stored::Type::Limit, Stored::Axis::NoAxis),
        parameter("odd", static_cast<Stored::Type>(7), Stored::Axis::NoAxis),
    });
    FittingParameterModel const model(owner.accessor);

    std::vector<bool> editable;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The name column is read-only for every type; the flags of the value column are collected
        // row by row and compared at once.
        EXPECT_FALSE(model.flags(model.index(row, 0)).testFlag(Qt::ItemIsEditable)) << row;
        editable.push_back(model.flags(model.index(row, 1)).testFlag(Qt::ItemIsEditable));
    }
    EXPECT_EQ(editable, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(model.data(model.index(4, 0), FittingParameterModel::TypeRole).toInt(), FittingParameterModel::Internal);
}

TEST_F(FittingParameterModelTest, ValueEditsGoThroughTheAccessor)
{
    // The parameter starts with a truth value, to show that an edit replaces the stored
    // alternative by a number and does not depend on what was there.
    Owner owner({parameter("a", Stored::Type::Base, Stored::Axis::NoAxis, Stored::BoolValue{true})});
    FittingParameterModel model(owner.accessor);
    QSignalSpy const changed(&model, &FittingParameterModel::dataChanged);

    // A value is read under the edit role but written under ValueRole alone; the name column takes
    // no edit under either. Both refusals must leave the views without a signal.
    EXPECT_FALSE(model.setData(model.index(0, 1), 2.5, Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(0, 0), 2.5, FittingParameterModel::ValueRole));
    EXPECT_EQ(changed.count(), 0);

    EXPECT_TRUE(model.setData(model.index(0, 1), 2.5, FittingParameterModel::ValueRole));
    ASSERT_EQ(changed.count(), 1);
    // The field reads the display text: a value typed into an empty parameter must show.
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(),
              (QList<int>{Qt::DisplayRole, FittingParameterModel::NameRole, FittingParameterModel::ValueRole}));
    EXPECT_EQ(owner.parameters.front().value, std::optional(number(2.5)));

    // Text that is no number is refused and logged; the value stays.
    kivo::test::LogCapture const log;
    // Refusal is told by the return value, the log and the unchanged list together: 2.5 from the
    // edit before stays and the count of signals remains one.
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("abc"), FittingParameterModel::ValueRole));
    EXPECT_EQ(owner.parameters.front().value, std::optional(number(2.5)));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(log.contains("The fitting parameter value abc is no number and is not stored."));

    // An emptied cell stays empty.
    EXPECT_TRUE(model.setData(model.index(0, 1), QString(), FittingParameterModel::ValueRole));
    EXPECT_FALSE(owner.parameters.front().value.has_value());
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QString());
}

// A value the owner refuses (a locked protocol) is reported as not stored, and nothing changes.
TEST_F(FittingParameterModelTest, AValueTheOwnerRefusesIsReportedAsNotStored)
{
    Owner owner({parameter("a", Stored::Type::Base, Stored::Axis::NoAxis, number(1.0))});
    // The guard is asked on the accessor's side, so the model itself knows nothing of a lock; it
    // has to pass the refusal on as false and must not emit dataChanged.
    owner.accessor->set_write_guard([] { return false; });
    FittingParameterModel model(owner.accessor);
    QSignalSpy const changed(&model, &FittingParameterModel::dataChanged);

    EXPECT_FALSE(model.setData(model.index(0, 1), 2.5, FittingParameterModel::ValueRole));
    EXPECT_EQ(owner.parameters.front().value, std::optional(number(1.0)));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(FittingParameterModelTest, ValuesAreReadInTheCLocaleOrTheCurrentOne)
{
    struct Case {
        QLocale::Language language;
        QLocale::Country country;
        char const* text;
        std::optional<double> stored; // nothing: refused
    };
    // "1,5" is 1.5 in German but refused in US English, while "1.5" is read in both. Blanks around
    // a number are ignored, so " 2e3 " gives 2000. Group separators are refused in either
    // language: "1,234.5" and "1.234,5" could otherwise be taken for another number. "nan" and
    // trailing letters are refused as well.
    for (auto const& [language, country, text, stored] :
         {Case{QLocale::English, QLocale::UnitedStates, "1.5", 1.5},
          Case{QLocale::English, QLocale::UnitedStates, " 2e3 ", 2000.0},
          Case{QLocale::English, QLocale::UnitedStates, "1,5", std::nullopt},
          Case{QLocale::English, QLocale::UnitedStates, "1,234.5", std::nullopt},
          Case{QLocale::English, QLocale::UnitedStates, "nan", std::nullopt},
          Case{QLocale::German, QLocale::Germany, "1,5", 1.5}, Case{QLocale::German, QLocale::Germany, "1.5", 1.5},
          Case{QLocale::German, QLocale::Germany, "1.234,5", std::nullopt},
          Case{QLocale::German, QLocale::Germany, "1,5x", std::nullopt}}) {
        // Set before the model and the edit, because the reading follows the default locale. Each
        // case replaces the locale of the one before, and TearDown restores the system's.
        QLocale::setDefault(QLocale(language, country));
        // The starting value 7 is in none of the cases, so a refused text shows by 7 still being
        // there, which value_or(7.0) expects below.
        Owner owner({parameter("a", Stored::Type::Base, Stored::Axis::NoAxis, number(7.0))});
        FittingParameterModel model(owner.accessor);

        EXPECT_EQ(model.setData(model.index(0, 1), QString::fromLatin1(text), FittingParameterModel::ValueRole),
                  stored.has_value())
            << text;
        EXPECT_EQ(owner.parameters.front().value, std::optional(number(stored.value_or(7.0)))) << text;
    }
}

TEST_F(FittingParameterModelTest, HeadersAndRoleNames)
{
    // No accessor stands behind this model: headers and role names must not depend on one, and the
    // row count is 0.
    FittingParameterModel const model(std::weak_ptr<FittingsParametersAccessor>{});
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("column-fitting-parameter-name"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, FittingParameterModel::NameRole).toString(),
              QStringLiteral("column-fitting-parameter-value"));
    // A vertical header, a column past the last and a role that is not served give an empty text,
    // not an invalid value; the two checks tell these apart.
    for (auto const& header : {model.headerData(0, Qt::Vertical, Qt::DisplayRole),
                               model.headerData(2, Qt::Horizontal, Qt::DisplayRole),
                               model.headerData(0, Qt::Horizontal, FittingParameterModel::ValueRole)}) {
        EXPECT_TRUE(header.isValid());
        EXPECT_EQ(header.toString(), QString());
    }
    auto const names = model.roleNames();
    EXPECT_EQ(names.value(Qt::DisplayRole), "display");
    // The numbers are written out on purpose: views find a role by its name, and 257 is the first
    // number after Qt::UserRole.
    EXPECT_EQ(names.value(257), "name");
    EXPECT_EQ(names.value(258), "value");
    EXPECT_EQ(names.value(259), "type");
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(FittingParameterModelTest, SwitchingToAListOfTheSameLengthKeepsTheViews)
{
    // Two calls give equal but separate lists, so a switch between them changes the accessor and
    // not the number of rows.
    auto const list = [] {
        return std::vector<Stored>{parameter("a", Stored::Type::Base, Stored::Axis::NoAxis, number(1)),
                                   parameter("b", Stored::Type::Base, Stored::Axis::NoAxis, number(2))};
    };
    Owner first(list());
    Owner same_length(list());
    Owner longer({parameter("c", Stored::Type::Base, Stored::Axis::NoAxis)});
    // The two added parameters are default-constructed; the length of the list is what matters
    // here.
    longer.parameters.resize(3);
    FittingParameterModel model(first.accessor);
    QSignalSpy const reset(&model, &FittingParameterModel::modelReset);
    QSignalSpy const changed(&model, &FittingParameterModel::dataChanged);
    QSignalSpy const headers(&model, &FittingParameterModel::headerDataChanged);

    // With two rows before and after, the model reports all cells as changed, down to the last one
    // at row 1, column 1. A reset would make the views drop their state, such as selection and
    // current cell.
    model.set_fitting_parameters(same_length.accessor);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), model.index(1, 1));
    EXPECT_EQ(headers.count(), 1);

    // The old accessor is no longer followed.
    first.accessor->set_parameter_value(0, 5.0);
    EXPECT_EQ(changed.count(), 1);

    // Setting the accessor that is already in use still reports the cells as changed, and again
    // without a reset.
    model.set_fitting_parameters(same_length.accessor);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(reset.count(), 0);

    // Two rows become three, which a change of cells cannot express, so a reset is due.
    model.set_fitting_parameters(longer.accessor);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);

    // Here the accessor itself replaces its list; the model has to follow its signal with a reset
    // of its own, the second one counted.
    longer.accessor->set_module_parameters({});
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(FittingParameterModelTest, AccessorThatIsGoneShowsNoRows)
{
    // Held by a pointer so that it can be destroyed before the model. The model does not keep the
    // accessor alive, so the parameters vanish with their owner.
    auto owner = std::make_unique<Owner>(std::vector<Stored>{parameter("a", Stored::Type::Base, Stored::Axis::NoAxis)});
    FittingParameterModel model(owner->accessor);
    EXPECT_EQ(model.rowCount(), 1);
    // Taken while the row still exists and used after the owner is gone: a view may hold such an
    // index, and reading or writing through it must fail quietly.
    auto const index = model.index(0, 1);
    owner.reset();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.data(index, FittingParameterModel::TypeRole).isValid());
    EXPECT_FALSE(model.setData(index, 1.0, FittingParameterModel::ValueRole));
}

TEST(FittingsParametersAccessor, WithoutAListCountsNothingAndStillAnnouncesAReset)
{
    // The source returns an empty result, as an owner without a parameter list does.
    FittingsParametersAccessor accessor([] { return FittingsParametersAccessor::Source::result_type{}; }, "", "");
    QSignalSpy const reset(&accessor, &FittingsParametersAccessor::parameters_reset);
    kivo::test::LogCapture const log;

    EXPECT_EQ(accessor.count(), 0);
    EXPECT_TRUE(accessor.parameters().empty());
    // Asking for the count and then for the parameters leaves one message in the log, not two.
    EXPECT_EQ(log.texts().size(), 1);
    accessor.set_module_parameters({});
    EXPECT_TRUE(log.contains("Could not set math fitting parameters because the source is null."));
    // The reset is signalled although nothing could be stored, so a model that follows the
    // accessor reads it anew.
    EXPECT_EQ(reset.count(), 1);
}

} // namespace
