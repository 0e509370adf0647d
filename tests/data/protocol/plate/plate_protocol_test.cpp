// The plate protocol base: derived values, regression settings, component edits with their
// signals and restrictions, component rows, and the layout model across record replacement and
// unlocking.
#include "plate_components.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/duplicate_protocol.h"
#include "data/well_data/well_data_component_model.h"
#include "data/well_data/known_well_data_table_model.h"
#include "data/well_data/unknown_well_data_table_model.h"
#include "data/well_data/well_data_table_model.h"
#include "foundation/math/parameter_template.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using namespace kivo::test::plate;
using data::protocol::Analysis;
using data::protocol::RestrictionKey;
using data::protocol::miravex::MiravexProtocol;
using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::FittingWeightMode;

// A category the caller does not name in the setup keeps its default, so each test lists only the
// parts it is about.
MiravexProtocol protocol_of(PlateSetup const& setup)
{
    return MiravexProtocol(record_of(setup));
}

} // namespace

// Each case is a list of control components with the expected answer. The label must be exactly BK
// in upper case, a b0 component with that label is passed over, and the first subtraction
// component decides alone: with one that does not subtract before one that does, the answer is
// false.
TEST(PlateProtocol, BlankCorrectionComesFromTheFirstBkSubtraction)
{
    struct Case {
        char const* what;
        std::vector<Component> controls;
        bool expected;
    };
    for (auto const& [what, controls, expected] :
         {Case{"b0 then subtract", {b0("BK"), blank("BK", true)}, true}, Case{"only b0", {b0("BK")}, false},
          Case{"lower case", {blank("bk", true)}, false}, Case{"not subtracting", {blank("BK", false)}, false},
          Case{"first subtraction counts", {blank("BK", false), blank("BK", true)}, false}}) {
        auto const protocol = protocol_of({.control = controls});
        EXPECT_EQ(protocol.use_blank_correction(), expected) << what;
        // The default validation criterion must carry the same value, or its formula would
        // disagree with the protocol about the blank.
        EXPECT_EQ(protocol.default_validation_criterion().formula.use_blank_correction, expected) << what;
    }
}

TEST(PlateProtocol, EvaluationUnitIsTheFirstKnownComponentsOwn)
{
    EXPECT_EQ(protocol_of({.known = {standard({1.0}, "ng/ml"), standard({1.0}, "g/l")}}).q_standards_unit(),
              QStringLiteral("ng/ml"));
    // The first known component has no unit here, and the search does not go on to the second, so
    // the result is empty and not g/l.
    EXPECT_EQ(protocol_of({.known = {samples({"a"}), standard({1.0}, "g/l")}}).evaluation_unit(), "");
    EXPECT_EQ(protocol_of({}).evaluation_unit(), "");
    // Unlike the unit, this flag is found on the second standard as well.
    EXPECT_TRUE(protocol_of({.known = {standard({1.0}), standard({0.0}, "mg/l", true)}}).meta_standard_as_blank());
    EXPECT_FALSE(protocol_of({.known = {standard({1.0}, "mg/l", false)}}).meta_standard_as_blank());
}

TEST(PlateProtocol, WellCountIsRowsTimesColumns)
{
    MiravexProtocol const protocol;
    EXPECT_EQ(protocol.plate_layout_well_count(), 96);
    // Reads the value by its property name. A name that is not declared would give an invalid
    // variant and therefore 0, so this also guards the spelling.
    EXPECT_EQ(protocol.property("plateLayoutWellCount").toInt(), 96);
}

TEST(PlateProtocol, PredefinedParametersNeedARegression)
{
    MiravexProtocol protocol;
    QSignalSpy predefined(&protocol, &MiravexProtocol::predefined_parameters_changed);
    // Without a regression the setter leaves the value as it is and emits nothing.
    protocol.set_predefined_parameters(true);
    EXPECT_FALSE(protocol.predefined_parameters());
    EXPECT_EQ(predefined.count(), 0);

    protocol.set_analysis(Analysis::Regression);
    // A weight mode other than Unit, so that the return to Unit below is visible as an effect of
    // switching to predefined parameters.
    protocol.set_fitting_weight_mode(FittingWeightMode::InverseY);
    // These two spies start after the analysis and the weight mode are set, so they count the
    // switch alone.
    QSignalSpy standard(&protocol, &MiravexProtocol::standard_predefined_changed);
    QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);
    protocol.set_predefined_parameters(true);
    EXPECT_TRUE(protocol.predefined_parameters());
    EXPECT_TRUE(protocol.meta_standard_predefined());
    EXPECT_EQ(protocol.fitting_weight_mode(), FittingWeightMode::Unit);
    EXPECT_EQ(predefined.count(), 1);
    EXPECT_EQ(standard.count(), 1);
    // The switch also changes the weight mode, yet it is announced for storing only once.
    EXPECT_EQ(stored.count(), 1);
}

TEST(PlateProtocol, FittingAlgorithmBringsItsParameterTemplateOnce)
{
    MiravexProtocol protocol;
    // The algorithm is refused too as long as the analysis is no regression, and stays at None.
    protocol.set_fitting_algorithm(FittingAlgorithm::Linear);
    EXPECT_EQ(protocol.fitting_algorithm(), FittingAlgorithm::None);

    protocol.set_analysis(Analysis::Regression);
    protocol.set_fitting_algorithm(FittingAlgorithm::FourPL);
    EXPECT_EQ(protocol.fitting_algorithm(), FittingAlgorithm::FourPL);
    EXPECT_EQ(protocol.fitting_parameters()->parameters().size(),
              osr::foundation::math::parameter_template(FittingAlgorithm::FourPL).size());

    // The changed bound serves as a marker: loading the template again would overwrite it.
    protocol.fitting_parameters()->set_parameter_bounds(0, 1.0, 2.0);
    // Setting the algorithm already in use must not reload the template, or bounds edited by the
    // user would be lost.
    protocol.set_fitting_algorithm(FittingAlgorithm::FourPL);
    EXPECT_EQ(protocol.fitting_parameters()->parameter(0)->lower_bound, 1.0);
}

TEST(PlateProtocol, AddingAComponentResetsEveryModelAndStoresFourTimes)
{
    MiravexProtocol protocol;
    QSignalSpy known(&protocol, &MiravexProtocol::known_components_changed);
    QSignalSpy unknown(&protocol, &MiravexProtocol::unknown_components_changed);
    QSignalSpy control(&protocol, &MiravexProtocol::control_components_changed);
    QSignalSpy blank_correction(&protocol, &MiravexProtocol::use_blank_correction_changed);
    QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);

    // Adding to one list announces the known, unknown and control lists and the blank correction,
    // once each. The four stored signals match these four, so a listener that saves on each signal
    // would save four times for one added component.
    EXPECT_TRUE(protocol.add_unknown_component(samples({"a", "b"})));
    EXPECT_EQ(protocol.unknown_components().size(), 1);
    EXPECT_EQ(protocol.unknown_components_model()->rowCount(), 1);
    for (auto const* spy : {&known, &unknown, &control, &blank_correction})
        EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(stored.count(), 4);

    // The stored component is a copy of its own.
    auto added = samples({"c"});
    // Changing the local component after it was added must not reach the protocol, which is read
    // back by index 1 below.
    protocol.add_unknown_component(added);
    added.name = "changed";
    EXPECT_EQ(protocol.unknown_component(1)->name, "Samples");
}

TEST(PlateProtocol, IndexOutOfRangeIsLoggedAndChangesNothing)
{
    // One known component and no controls: index 1 is the first bad index for the known list, and
    // index 0 is already bad for the empty control list.
    auto protocol = protocol_of({.known = {standard({1.0})}});
    QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);
    // Must exist before the calls below, since it has to catch the messages they log.
    kivo::test::LogCapture log;

    EXPECT_FALSE(protocol.remove_known_component(1));
    // Returns nothing, so the refusal shows only in the log and in the missing stored signal.
    protocol.notify_control_component_changed(0);
    EXPECT_EQ(stored.count(), 0);
    EXPECT_TRUE(log.contains(fmt::format("Known component index is out of range for protocol {}.", protocol)));
    EXPECT_TRUE(log.contains(fmt::format("Control component index is out of range for protocol {}.", protocol)));
    EXPECT_EQ(protocol.known_components().size(), 1);
    // Reading with a bad index gives a null pointer, which a caller has to check before use.
    EXPECT_EQ(protocol.known_component(1), nullptr);

    QSignalSpy known(&protocol, &MiravexProtocol::known_components_changed);
    // The counterpart with a valid index: the notification alone, without an edit, announces the
    // list and marks the protocol for storing, once each.
    protocol.notify_known_component_changed(0);
    EXPECT_EQ(known.count(), 1);
    EXPECT_EQ(stored.count(), 1);
}

TEST(PlateProtocol, RestrictedComponentsCannotBeAddedOrRemoved)
{
    // Hidden and read-only must close the list alike, and both take effect here without the
    // protocol being locked.
    for (auto const hidden : {false, true}) {
        auto protocol = protocol_of({.known = {standard({1.0})}, .control = {blank()}});
        auto const key = RestrictionKey::AssayKnownComponents;
        ASSERT_TRUE(hidden ? protocol.set_hidden_restriction(key, true) : protocol.set_read_only_restriction(key, true));
        QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);

        EXPECT_FALSE(protocol.add_known_component(standard({2.0}))) << hidden;
        EXPECT_FALSE(protocol.remove_known_component(0)) << hidden;
        EXPECT_EQ(protocol.known_components().size(), 1) << hidden;
        EXPECT_EQ(stored.count(), 0) << hidden;
        // Other categories stay open.
        EXPECT_TRUE(protocol.remove_control_component(0)) << hidden;
    }
}

TEST(PlateProtocol, FindsComponentsByIdAndName)
{
    auto const standards = standard({1.0});
    auto const group = samples({"x"});
    auto const control = blank();
    auto const protocol = protocol_of({.known = {standards}, .unknown = {group}, .control = {control}});
    EXPECT_EQ(protocol.find_component_by_uuid(group.id)->name, "Samples");
    // The lookup by id goes through the different categories: the component before this one is an
    // unknown, this one a control.
    EXPECT_EQ(protocol.find_component_by_uuid(control.id)->label, "BK");
    // The nil id belongs to no component and gives a null pointer instead of an error.
    EXPECT_EQ(protocol.find_component_by_uuid(boost::uuids::uuid{}), nullptr);
    EXPECT_EQ(protocol.find_known_component("Standard"), 0);
    // Names are compared with their case, and a miss is an empty optional, so it cannot be
    // mistaken for index 0.
    EXPECT_EQ(protocol.find_known_component("standard"), std::nullopt);
    EXPECT_EQ(protocol.find_control_component("Blank"), 0);
}

TEST(PlateProtocol, ComponentRowsFollowTheRestrictions)
{
    auto const standards = standard({1.0, 2.0});
    auto const control = blank("BK", true, 3);
    auto protocol = protocol_of({.known = {standards}, .control = {control}});

    // The count gives 0 for an empty or unreadable id, so 0 does not prove that a component
    // exists. ensure_component_rows tells the two apart by returning -1 for an unknown id.
    EXPECT_EQ(protocol.component_table_row_count(QString()), 0);
    EXPECT_EQ(protocol.component_table_row_count(QStringLiteral("not a uuid")), 0);
    // Braces and upper case are accepted in the text form of an id.
    EXPECT_EQ(protocol.component_table_row_count(QStringLiteral("{%1}").arg(id_text(standards).toUpper())), 2);
    EXPECT_EQ(protocol.ensure_component_rows(boost::uuids::uuid{}, 4), -1);

    EXPECT_TRUE(protocol.can_create_component_rows(standards.id));
    // The second argument is the row count wanted, not the number to add: two rows grow to four,
    // and the new count is returned.
    EXPECT_EQ(protocol.ensure_component_rows(standards.id, 4), 4);
    // Row 3 was just added and still has its default content, so it may be pruned. Row 0 holds a
    // concentration of its own and may not, and neither may the control's row.
    EXPECT_TRUE(protocol.is_component_row_prunable(standards.id, 3));
    EXPECT_FALSE(protocol.is_component_row_prunable(standards.id, 0));
    EXPECT_FALSE(protocol.is_component_row_prunable(control.id, 0));

    ASSERT_TRUE(protocol.set_read_only_restriction(RestrictionKey::AssayKnownComponents, true));
    EXPECT_FALSE(protocol.can_create_component_rows(standards.id));
    // Under the restriction the call does not fail but returns the four rows there are. A caller
    // has to compare the result with what it asked for.
    EXPECT_EQ(protocol.ensure_component_rows(standards.id, 6), 4);

    QSignalSpy known(&protocol, &MiravexProtocol::known_components_changed);
    // The refused removal leaves the rows alone and sends no signal; the same call succeeds once
    // the restriction is lifted.
    EXPECT_FALSE(protocol.remove_component_rows(standards.id, {3, 2}));
    EXPECT_EQ(protocol.component_table_row_count(standards.id), 4);
    EXPECT_EQ(known.count(), 0);

    ASSERT_TRUE(protocol.set_read_only_restriction(RestrictionKey::AssayKnownComponents, false));
    EXPECT_TRUE(protocol.remove_component_rows(standards.id, {3, 2}));
    EXPECT_EQ(protocol.component_table_row_count(standards.id), 2);
    // Two rows removed in one call are announced once.
    EXPECT_EQ(known.count(), 1);
}

// Every way into a restricted list's content is closed, not only the ones the views use.
TEST(PlateProtocol, RestrictedComponentContentStaysAsItIs)
{
    for (auto const hidden : {false, true}) {
        kivo::test::LogCapture const log;
        auto protocol = protocol_of({.known = {standard({1.0, 2.0, 3.0})}, .unknown = {samples({"a"})}});
        auto* components = protocol.known_components_model();
        auto* table = components->table_model_at(0);
        ASSERT_NE(table, nullptr);
        auto const key = RestrictionKey::AssayKnownComponents;
        ASSERT_TRUE(hidden ? protocol.set_hidden_restriction(key, true) : protocol.set_read_only_restriction(key, true));
        // A copy of the rows, so that each of the attempts below is measured against the content
        // before them.
        auto const before = protocol.known_components().front()->table.rows;
        QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);
        QSignalSpy known(&protocol, &MiravexProtocol::known_components_changed);

        using Known = data::well_data::KnownWellDataTableModel;
        // Edits to single cells report the refusal by returning false. The calls after them return
        // nothing that is checked here, so for those the comparison of the rows is the test.
        EXPECT_FALSE(table->setData(table->index(0, 1), 9.0, Known::ValueRole)) << hidden;
        EXPECT_FALSE(table->setData(table->index(0, 0), QStringLiteral("ST"), Known::LabelRole)) << hidden;
        EXPECT_FALSE(table->setData(table->index(0, 2), QStringLiteral("g/l"), Known::UnitRole)) << hidden;
        // Four lines for three rows, so the paste would show up either as changed values or as an
        // extra row.
        table->paste(0, 1, QStringLiteral("7\n8\n9\n10"));
        table->remove(0);
        table->pop();
        table->append();
        table->remove_rows({0, 1});
        table->set_name(QStringLiteral("renamed"));
        EXPECT_FALSE(components->setData(components->index(0), QStringLiteral("renamed"),
                                         data::well_data::WellDataComponentModel::NameRole))
            << hidden;
        // Even the bare notification is refused on a restricted list. Otherwise it would announce
        // and store a change that never took place.
        protocol.notify_known_component_changed(0);

        EXPECT_EQ(protocol.known_components().front()->table.rows, before) << hidden;
        EXPECT_EQ(protocol.known_components().front()->name, "Standard") << hidden;
        EXPECT_EQ(stored.count(), 0) << hidden;
        EXPECT_EQ(known.count(), 0) << hidden;
        EXPECT_TRUE(log.contains(fmt::format("Known components of protocol {} are restricted and stay as they are.",
                                             protocol)))
            << hidden;

        // The other lists stay open.
        auto* samples_table = protocol.unknown_components_model()->table_model_at(0);
        EXPECT_TRUE(samples_table->setData(samples_table->index(0, 2), 2.0,
                                           data::well_data::UnknownWellDataTableModel::DilutionRole))
            << hidden;
    }
}

TEST(PlateProtocol, ComponentCellsTakeNumbersInTheCOrCurrentLocaleOnly)
{
    // German writes a decimal comma and groups thousands with a dot. The default locale applies to
    // the whole process, so it has to be set back at the end of the test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto protocol = protocol_of({.known = {standard({1.0, 2.0, 3.0})}, .unknown = {samples({"a"})}});
    auto* table = protocol.known_components_model()->table_model_at(0);
    using Known = data::well_data::KnownWellDataTableModel;
    // Reads the stored cell itself, not the model's view of it. Column 0 holds the concentration,
    // and an empty optional stands for an emptied cell.
    auto const concentration = [&protocol](std::size_t row) {
        auto const& cell = protocol.known_components().front()->table.rows.at(row).at(0);
        return cell ? std::optional(std::get<double>(*cell)) : std::nullopt;
    };

    EXPECT_TRUE(table->setData(table->index(0, 1), QStringLiteral("1,5"), Known::ValueRole));
    // The comma above is read by the current locale, the dot here by the C locale; both end up as
    // the same kind of number.
    EXPECT_TRUE(table->setData(table->index(1, 1), QStringLiteral("2.5"), Known::ValueRole));
    // The refused text leaves the old 3.0 in place instead of emptying the cell or writing 0.
    EXPECT_FALSE(table->setData(table->index(2, 1), QStringLiteral("abc"), Known::ValueRole));
    EXPECT_EQ(concentration(0), 1.5);
    EXPECT_EQ(concentration(1), 2.5);
    EXPECT_EQ(concentration(2), 3.0);

    // A pasted cell that is no number keeps its value; an emptied one stays empty.
    table->paste(0, 1, QStringLiteral("4,25\nx"));
    // The paste is judged cell by cell: the first line is written although the second is no number
    // and leaves 2.5 standing.
    EXPECT_EQ(concentration(0), 4.25);
    EXPECT_EQ(concentration(1), 2.5);
    // Empty text is a valid entry that clears the cell, unlike text that is no number, which is
    // refused.
    EXPECT_TRUE(table->setData(table->index(2, 1), QString(), Known::ValueRole));
    EXPECT_FALSE(concentration(2).has_value());

    auto* samples_table = protocol.unknown_components_model()->table_model_at(0);
    using Unknown = data::well_data::UnknownWellDataTableModel;
    // A number with a thousands separator is refused, although it is written correctly for the
    // current locale; a plain decimal comma is accepted.
    EXPECT_FALSE(samples_table->setData(samples_table->index(0, 2), QStringLiteral("1.234,5"), Unknown::DilutionRole));
    EXPECT_TRUE(samples_table->setData(samples_table->index(0, 2), QStringLiteral("0,5"), Unknown::DilutionRole));
    EXPECT_EQ(samples_table->data(samples_table->index(0, 2), Unknown::DilutionRole).toDouble(), 0.5);
    // Without this, tests that run later in the same process would read and write numbers the
    // German way.
    QLocale::setDefault(QLocale::system());
}

TEST(PlateProtocol, TableEditsThroughTheModelsMarkTheProtocolChanged)
{
    // The blank starts out not subtracting, so the correction is off and the edit below really
    // changes the derived value.
    auto protocol = protocol_of({.control = {blank("BK", false)}});
    QSignalSpy blank_correction(&protocol, &MiravexProtocol::use_blank_correction_changed);
    QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);
    // The cast gives null for a config object of another type, which is why it is checked before
    // use.
    auto* option = dynamic_cast<data::well_data::SubtractionWellDataComponentConfigObject*>(
        protocol.control_components_model()->config_object_at(0));
    ASSERT_NE(option, nullptr);
    option->set_subtract(true);
    // An assertion and not an expectation, because the next line reads the first signal and must
    // not run without one.
    ASSERT_EQ(blank_correction.count(), 1);
    EXPECT_TRUE(blank_correction.at(0).at(0).toBool());
    EXPECT_EQ(stored.count(), 1);
}

TEST(PlateProtocol, UnlockingAHiddenLayoutEmptiesItAndTheLiveModel)
{
    auto const standards = standard({1.0});
    auto protocol = protocol_of({.known = {standards}, .layout = layout(96, {{0, standards.id, 0}})});
    // The model is fetched before the unlock and used after it, so the test follows one live
    // object through the change of the layout.
    auto* model = protocol.plate_layout_model();
    ASSERT_TRUE(model->data(model->index(0), data::protocol::plate::PlateLayoutModel::AssignedRole).toBool());
    ASSERT_TRUE(protocol.set_hidden_restriction(RestrictionKey::PlateLayout, true));
    // The one assigned well makes the hidden layout count as having content.
    EXPECT_TRUE(protocol.has_nonempty_hidden_restrictions());
    QSignalSpy reset(model, &data::protocol::plate::PlateLayoutModel::modelReset);
    auto const old_layout_id = protocol.plate_layout().id;

    // What duplication does to an unlocked duplicate.
    data::protocol::detail::Duplication::unlock(protocol);

    // Views are told by a single reset, not by a signal for each emptied well.
    EXPECT_EQ(reset.count(), 1);
    // The layout gets a new id, so it can no longer be matched with the one that was hidden.
    EXPECT_NE(protocol.plate_layout().id, old_layout_id);
    EXPECT_FALSE(protocol.is_hidden_restriction(RestrictionKey::PlateLayout));
    // Checks the protocol's side; the loop below checks the same for the model, which might still
    // show old wells if it had missed the reset.
    EXPECT_TRUE(std::ranges::none_of(protocol.assigned_labels(), [](auto const& label) { return label.has_value(); }));
    ASSERT_EQ(model->rowCount(), 96);
    for (int well = 0; well < 96; ++well)
        EXPECT_FALSE(model->data(model->index(well), data::protocol::plate::PlateLayoutModel::AssignedRole).toBool()) << well;
    // The old model must write into the new layout: the assignment is made through the model and
    // read back from the protocol.
    model->set_assignment(5, id_text(standards), 0);
    EXPECT_TRUE(protocol.assigned_labels()[5].has_value());
}

TEST(PlateProtocol, ReplacingTheRecordResetsTheModelsWithoutStoring)
{
    auto const standards = standard({1.0, 2.0});
    auto protocol = protocol_of({.known = {standards}, .layout = layout(96, {{3, standards.id, 1}})});
    auto* layout_model = protocol.plate_layout_model();
    auto* known_model = protocol.known_components_model();
    QSignalSpy layout_reset(layout_model, &data::protocol::plate::PlateLayoutModel::modelReset);
    QSignalSpy known_reset(known_model, &data::well_data::WellDataComponentModel::modelReset);
    QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);
    QSignalSpy const replaced(&protocol, &MiravexProtocol::record_replaced);
    // A record whose layout has neither columns nor rows, as a bare stored table.
    MiravexProtocol replacement(record_of({.known = {standard({5.0})}}));
    // Taken before the move, since the replacement is not to be read afterwards.
    auto const stored_time = replacement.last_modified();
    // Assigning a protocol swaps the content under models that views may already hold. They are
    // reset, once each, and nothing is marked for storing, as the new record has not been edited.
    protocol = std::move(replacement);

    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(layout_reset.count(), 1);
    EXPECT_EQ(known_reset.count(), 1);
    EXPECT_EQ(stored.count(), 0);
    // The time comes over unchanged with the record; taking it over does not count as a
    // modification.
    EXPECT_EQ(protocol.last_modified(), stored_time);
    // The same model object as before, so pointers held by views remain valid.
    EXPECT_EQ(protocol.plate_layout_model(), layout_model);
    // The incoming table had neither columns nor rows and was filled up to the full form on the
    // way in.
    EXPECT_EQ(protocol.plate_layout().column_names, (std::vector<std::string>{"component_id", "row"}));
    EXPECT_EQ(protocol.plate_layout().rows.size(), 96);
    // Well 3 was assigned in the old record; the model no longer shows it.
    EXPECT_FALSE(layout_model->data(layout_model->index(3), data::protocol::plate::PlateLayoutModel::AssignedRole).toBool());
    EXPECT_EQ(known_model->data(known_model->index(0), data::well_data::WellDataComponentModel::NameRole).toString(),
              QStringLiteral("Standard"));
}

TEST(PlateProtocol, RemovingAComponentClearsItsWells)
{
    auto const standards = standard({1.0});
    auto protocol = protocol_of({.known = {standards}, .layout = layout(96, {{7, standards.id, 0}})});
    auto* model = protocol.plate_layout_model();
    QSignalSpy mutated(model, &data::protocol::plate::PlateLayoutModel::layout_mutated);
    ASSERT_TRUE(protocol.remove_known_component(0));
    EXPECT_GE(mutated.count(), 1);
    // The stored table is emptied as well. An id left behind would point at a component that is
    // gone.
    EXPECT_FALSE(protocol.plate_layout().rows[7][0].has_value());
}

TEST(PlateProtocol, RemovingInputRowsKeepsEveryWellOnItsOwnRow)
{
    struct Case {
        char const* what;
        void (*remove)(data::well_data::AbstractWellDataTableModel&);
        // The concentration each of the wells 0 to 3 shows afterwards; NaN: the well is empty.
        std::vector<double> concentrations;
    };
    // NaN can stand for an empty well because no concentration in the cases is NaN. It is unequal
    // even to itself, so the loop below has to ask with isnan.
    auto const none = std::numeric_limits<double>::quiet_NaN();
    std::vector<Case> const cases{
        {"remove the second row", [](data::well_data::AbstractWellDataTableModel& table) { table.remove(1); },
         {1.0, none, 3.0, 4.0}},
        {"remove the last row", [](data::well_data::AbstractWellDataTableModel& table) { table.pop(); }, {1.0, 2.0, 3.0, none}},
        {"remove the first and the last row",
         [](data::well_data::AbstractWellDataTableModel& table) { table.remove_rows({3, 0}); }, {none, 2.0, 3.0, none}},
    };
    for (auto const& [what, remove, concentrations] : cases) {
        // The wells must follow the removed rows whether or not the layout model was asked for
        // beforehand, so each case runs both ways.
        for (bool const live_layout : {false, true}) {
            SCOPED_TRACE(testing::Message() << what << (live_layout ? ", layout model shown" : ""));
            auto const standards = standard({1.0, 2.0, 3.0, 4.0});
            auto const group = samples({"S1"});
            // Wells 0 to 3 hold the standard rows of the same number, so a well's expected value
            // is its own number plus one. Well 4 holds the other component as a control.
            auto protocol = protocol_of(
                {.known = {standards},
                 .unknown = {group},
                 .layout = layout(96, {{0, standards.id, 0}, {1, standards.id, 1}, {2, standards.id, 2},
                                       {3, standards.id, 3}, {4, group.id, 0}})});
            if (live_layout)
                static_cast<void>(protocol.plate_layout_model());

            // The rows are removed through the component's table, as an edit in the input view
            // would do it. With rows 3 and 0 gone, well 1 moves from row 1 to row 0 and still
            // shows 2.0, and well 2 moves from row 2 to row 1 and still shows 3.0.
            remove(*protocol.known_components_model()->table_model_at(0));

            // Read from the protocol and not from the model, so the check is the same in both
            // runs.
            auto const labels = protocol.assigned_labels();
            for (std::size_t well = 0; well < concentrations.size(); ++well) {
                if (std::isnan(concentrations[well])) {
                    EXPECT_FALSE(labels[well].has_value()) << "well " << well;
                    continue;
                }
                // Ends the test if the label is missing, since the next line would otherwise read
                // an empty optional.
                ASSERT_TRUE(labels[well].has_value()) << "well " << well;
                EXPECT_FLOAT_EQ(std::get<data::well_data::KnownLabel>(*labels[well]).concentration, concentrations[well])
                    << "well " << well;
            }
            // The other component's well keeps its row and name, although its row number 0 is
            // among those removed in the last case.
            ASSERT_TRUE(labels[4].has_value());
            EXPECT_EQ(std::get<data::well_data::UnknownLabel>(*labels[4]).name, "S1");
        }
    }
}
