// The Miravex protocol: defaults, readout settings with their signals and logs, analysis,
// parameter rows, unlocking a duplicate, device filter sets and clones.
#include "data/meta/meta_row.h"
#include "data/protocol/duplicate_protocol.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "devices/fluorescence_measurement.h"
#include "log/identity.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>

#include <functional>
#include <vector>

namespace {

namespace v1 = osr::foundation::data::module::v1;
using data::protocol::Analysis;
using data::protocol::Evaluation;
using data::protocol::RestrictionKey;
using data::protocol::miravex::MiravexProtocol;
using data::protocol::miravex::same_bounds;
using Orientation = MiravexProtocol::Orientation;
using osr::foundation::math::FittingAlgorithm;

// Flattens the parameter rows into one string each, in row order, so a test can compare the whole
// list at once. Three named rows give their value, the others give their name: an integration time
// row holding "150 ms" becomes "150 ms", while the automatic start row becomes "auto-measure". A
// new row whose value matters has to join the condition below, or the tests see its name alone.
std::vector<std::string> parameter_values(MiravexProtocol const& protocol)
{
    std::vector<data::meta::MetaRow> rows;
    protocol.append_parameter_meta(rows);
    std::vector<std::string> values;
    for (auto const& row : rows)
        values.push_back(row.name == "mvx-filter-set" || row.name == "mvx-integration-time" ||
                                 row.name == "mvx-readout-orientation"
                             ? row.value
                             : row.name);
    return values;
}

} // namespace

// Reads some defaults through Qt properties and others through C++ getters, so both ways into the
// same record are covered. A changed default also affects the tests below that rely on 2000 ms,
// the automatic orientation and an empty filter set list.
TEST(MiravexProtocol, NewProtocolHasTheFluorescenceDefaults)
{
    MiravexProtocol const protocol;
    EXPECT_EQ(protocol.type_id(), "osr.mvx.protocol");
    EXPECT_EQ(protocol.type(), osr::foundation::data::common::v1::CommonBase::Type::Miravex);
    EXPECT_EQ(protocol.creator_name(), "Miravex");
    EXPECT_EQ(protocol.creator_version(), identity::version);
    EXPECT_TRUE(protocol.property("isNew").toBool());
    EXPECT_TRUE(protocol.property("filterSets").toList().isEmpty());
    EXPECT_EQ(protocol.property("integrationTime").toInt(), 2000);
    EXPECT_EQ(protocol.orientation(), Orientation::Auto);
    EXPECT_FALSE(protocol.property("automaticMeasurement").toBool());
    EXPECT_EQ(protocol.evaluation(), Evaluation::NoEvaluation);
    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(protocol.measurement_method(), data::protocol::MeasurementMethod::Endpoint);
    EXPECT_EQ(protocol.measurement_unit(), "RFU");
    EXPECT_EQ(protocol.q_protocol_method(), QStringLiteral("protocol-type-fluorescence"));
    EXPECT_EQ(protocol.q_protocol_container(), QStringLiteral("container-type-plate-96"));
    ASSERT_EQ(protocol.workflow_steps().size(), 1);
    // The size assertion above makes index 0 valid. std::get throws if the single step is of
    // another kind than a readout, which fails the test as well.
    auto const& step = std::get<v1::WorkflowSteps::Readout>(protocol.workflow_steps()[0].as_variant());
    EXPECT_EQ(step.name, "workflow-readout-step");
    EXPECT_EQ(protocol.data().readout_config.urn, "osr.mvx.protocol.readout");
    ASSERT_TRUE(protocol.data().common.workflow_steps);
    EXPECT_EQ(protocol.data().common.workflow_steps->front().urn, "osr.mvx.protocol.workflow.steps");

    // Two new protocols differ in their own id but share the id of the readout module, so a module
    // id cannot be used to tell protocols apart.
    MiravexProtocol const other;
    EXPECT_NE(other.id(), protocol.id());
    EXPECT_EQ(other.data().readout_config.id, protocol.data().readout_config.id);
}

// Storing a filter set goes through a comparison with the present list: an equal list causes no
// signal and no log line, and a differing one causes one of each.
TEST(MiravexProtocol, FilterSetIsStoredOnceWithItsLogAndSignal)
{
    MiravexProtocol protocol;
    QSignalSpy changed(&protocol, &MiravexProtocol::filter_sets_changed);
    QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);
    kivo::test::LogCapture log;

    protocol.set_filter_set(426, 498, 507, 584);
    protocol.set_filter_set(426, 498, 507, 584);

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(log.count(fmt::format("Setting readout filter sets of protocol {} to 1 sets.", protocol)), 1);
    ASSERT_EQ(protocol.filter_sets().size(), 1);
    // The setter takes the lower bound before the upper, whereas the record's fields start with
    // the upper one. The call with 426, 498 therefore has to end up as upper 498 and lower 426;
    // mixing up the two orders would swap the bounds unnoticed by the compiler.
    EXPECT_EQ(protocol.filter_sets()[0].excitation_wavelength_upper_bound, 498);
    EXPECT_EQ(protocol.filter_sets()[0].excitation_wavelength_lower_bound, 426);
    auto const map = protocol.property("filterSets").toList().at(0).toMap();
    EXPECT_EQ(map, (QVariantMap{{"excitation_lower", 426},
                                {"excitation_upper", 498},
                                {"measurement_lower", 507},
                                {"measurement_upper", 584}}));

    // The order of the sets is part of the value. Adding a second set raises the count from 1 to
    // 2, and storing the same two sets the other way round raises it to 3. It matters because the
    // parameter rows show the first set.
    auto reversed = protocol.filter_sets();
    reversed.push_back({560, 540, 620, 600});
    protocol.set_filter_sets(reversed);
    std::ranges::reverse(reversed);
    protocol.set_filter_sets(reversed);
    EXPECT_EQ(changed.count(), 3);
}

TEST(MiravexProtocol, ReadoutSettersChangeOnlyOnNewValues)
{
    MiravexProtocol protocol;
    QSignalSpy time(&protocol, &MiravexProtocol::integration_time_changed);
    QSignalSpy orientation(&protocol, &MiravexProtocol::orientation_changed);
    QSignalSpy autostart(&protocol, &MiravexProtocol::automatic_measurement_changed);
    kivo::test::LogCapture log;

    // 2000 ms is already the value of a new protocol, so setting it is no change and must stay
    // silent.
    protocol.set_integration_time_milliseconds(2000);
    EXPECT_EQ(time.count(), 0);
    // 0 and 65535 are the two ends of the unsigned 16-bit range and both are accepted. Each
    // differs from the value before it (2000 to 0, 0 to 65535), which gives the two signals
    // counted after the loop.
    for (auto const value : {0, 65535}) {
        EXPECT_TRUE(protocol.setProperty("integrationTime", value));
        EXPECT_EQ(protocol.integration_time_milliseconds(), value);
    }
    EXPECT_EQ(time.count(), 2);
    // The property write still reports success for 65536, since the number reaches the property's
    // setter and is turned down there. A caller cannot learn of the refusal from the return value;
    // it shows in the time staying at 65535.
    EXPECT_TRUE(protocol.setProperty("integrationTime", 65536));
    EXPECT_EQ(protocol.integration_time_milliseconds(), 65535);
    EXPECT_TRUE(log.contains(fmt::format("Setting readout integration time of protocol {} to 65535ms.", protocol)));

    // A plain number is converted to the enumeration, as happens with values from QML. Since 2 is
    // already Bottom, the setter call that follows changes nothing and the count stays at 1.
    EXPECT_TRUE(protocol.setProperty("orientation", 2));
    EXPECT_EQ(protocol.orientation(), Orientation::Bottom);
    protocol.set_orientation(Orientation::Bottom);
    EXPECT_EQ(orientation.count(), 1);
    EXPECT_TRUE(log.contains(fmt::format("Setting orientation of protocol {} to 2.", protocol)));

    protocol.set_automatic_measurement(true);
    protocol.set_automatic_measurement(true);
    EXPECT_EQ(autostart.count(), 1);
    EXPECT_TRUE(log.contains(fmt::format("Setting readout autostart of protocol {} to true.", protocol)));
}

TEST(MiravexProtocol, ParameterRowsShowTheFirstFilterSetAndThePresets)
{
    MiravexProtocol protocol;
    // Takes the name of the measurement method row from the protocol itself, so the expected lists
    // below stay right whatever that row is called. The lambda runs at once, and front() needs the
    // protocol to append at least one row.
    auto const method_row = [&] {
        std::vector<data::meta::MetaRow> rows;
        protocol.append_measurement_method_meta(rows);
        return rows.front().name;
    }();
    // Without a filter set the first row reads "---", and while automatic measurement is off its
    // row is missing altogether rather than shown as off. The list therefore has four entries here
    // and five below.
    EXPECT_EQ(parameter_values(protocol),
              (std::vector<std::string>{"---", "integration-preset-sensitive", "workflow-orientation-auto", method_row}));

    // The braces follow the record's field order, upper before lower, while the text puts the
    // lower bound first: 498, 426, 584, 507 is shown as "Ex 426-498 nm, Em 507-584 nm". The second
    // set is there to prove that it does not appear in the rows.
    protocol.set_filter_sets({{498, 426, 584, 507}, {560, 540, 620, 600}});
    protocol.set_orientation(Orientation::Top);
    protocol.set_automatic_measurement(true);
    struct Case {
        std::uint16_t milliseconds;
        char const* text;
    };
    // 100, 2000 and 20000 ms have texts of their own. 150 ms matches none of them and falls back
    // to the number with its unit.
    for (auto const& [milliseconds, text] : {Case{100, "integration-preset-rapid"}, Case{2000, "integration-preset-sensitive"},
                                             Case{20000, "integration-time-ultra-sensitive"}, Case{150, "150 ms"}}) {
        protocol.set_integration_time_milliseconds(milliseconds);
        EXPECT_EQ(parameter_values(protocol), (std::vector<std::string>{"Ex 426-498 nm, Em 507-584 nm", text,
                                                                        "workflow-orientation-top", method_row,
                                                                        "auto-measure"}));
    }
    std::vector<data::meta::MetaRow> rows;
    protocol.append_parameter_meta(rows);
    EXPECT_EQ(rows.back().kind, data::meta::MetaKind::Check);
    EXPECT_EQ(rows.front().section, data::meta::META_SECTION_PARAMETERS);
}

TEST(MiravexProtocol, AnalysisIsNoneOrRegression)
{
    MiravexProtocol protocol;
    QSignalSpy analysis(&protocol, &MiravexProtocol::analysis_changed);
    // A protocol without a regression cannot become qualitative: the request creates a regression
    // instead, and the evaluation read back is Quantitative. Callers must read the value again
    // after setting it rather than assume that it was taken over.
    protocol.set_evaluation(Evaluation::Qualitative);
    EXPECT_EQ(protocol.analysis(), Analysis::Regression);
    EXPECT_EQ(protocol.evaluation(), Evaluation::Quantitative);
    ASSERT_EQ(analysis.count(), 1);
    EXPECT_EQ(analysis.at(0).at(0).value<Analysis>(), Analysis::Regression);

    // Switching the analysis off drops the regression module together with its settings. Linear is
    // thus forgotten, and switching regression on again starts from a module with no algorithm, no
    // parameters and unit weights.
    protocol.set_fitting_algorithm(FittingAlgorithm::Linear);
    protocol.set_analysis(Analysis::NoAnalysis);
    EXPECT_FALSE(protocol.regression_config().has_value());
    protocol.set_analysis(Analysis::Regression);
    auto const& config = protocol.regression_config()->get();
    EXPECT_EQ(config.fitting_algorithm, osr::foundation::data::module::v2::FittingAlgorithm::None);
    EXPECT_TRUE(config.fitting_parameters.empty());
    EXPECT_EQ(config.weight_mode, v1::FittingWeightMode::Unit);
    EXPECT_EQ(config.urn, "osr.mvx.protocol.workflow.regression");
    // The regression lives beside the workflow steps and does not add one, so the single readout
    // step remains alone.
    EXPECT_EQ(protocol.workflow_steps().size(), 1);
}

TEST(MiravexProtocol, DirectKeepsAnExistingRegression)
{
    MiravexProtocol protocol;
    protocol.set_analysis(Analysis::Regression);
    protocol.set_fitting_algorithm(FittingAlgorithm::FourPL);
    // This is a copy, not a reference into the record, so the comparison below really sets the
    // state before against the state after. The assertion that it is not empty keeps that
    // comparison from passing on two empty lists.
    auto const parameters = protocol.regression_config()->get().fitting_parameters;
    ASSERT_FALSE(parameters.empty());
    // The spy and the log capture start after the preparation, so what creating the regression and
    // choosing the algorithm caused is not counted.
    QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);
    kivo::test::LogCapture log;

    // With a regression in place, both requests leave the record untouched: the algorithm and its
    // parameters stay and nothing is announced for storing. The evaluation request is logged all
    // the same, so a log line alone does not prove a change.
    protocol.set_analysis(Analysis::Direct);
    protocol.set_evaluation(Evaluation::Qualitative);

    EXPECT_EQ(protocol.fitting_algorithm(), FittingAlgorithm::FourPL);
    EXPECT_EQ(protocol.regression_config()->get().fitting_parameters, parameters);
    EXPECT_EQ(stored.count(), 0);
    EXPECT_TRUE(log.contains(fmt::format("Setting evaluation method of protocol {} to Qualitative.", protocol)));

    // Without a regression to keep, Direct has the opposite effect and creates one.
    MiravexProtocol fresh;
    fresh.set_analysis(Analysis::Direct);
    EXPECT_EQ(fresh.analysis(), Analysis::Regression);
}

TEST(MiravexProtocol, UnlockedDuplicateClearsHiddenReadoutSettings)
{
    MiravexProtocol protocol;
    // All four settings are moved away from their defaults first. Otherwise resetting them would
    // be no change, and the signals expected after unlocking would not come.
    protocol.set_filter_set(1, 2, 3, 4);
    protocol.set_integration_time_milliseconds(100);
    protocol.set_orientation(Orientation::Top);
    protocol.set_automatic_measurement(true);
    for (auto const key : {RestrictionKey::FilterSet, RestrictionKey::FluorescenceIntegrationTime,
                           RestrictionKey::ReadoutOrientation, RestrictionKey::AutomaticMeasurement})
        ASSERT_TRUE(protocol.set_hidden_restriction(key, true));
    ASSERT_TRUE(protocol.lock("secret"));
    EXPECT_TRUE(protocol.has_nonempty_hidden_restrictions());

    // The duplicate is built from the locked protocol's data and still has the hidden values at
    // this point. The spies must be attached before the unlock, because the reset with its signals
    // happens inside that call.
    MiravexProtocol duplicate(data::protocol::duplicate_data(protocol, false));
    QSignalSpy filter_sets(&duplicate, &MiravexProtocol::filter_sets_changed);
    QSignalSpy time(&duplicate, &MiravexProtocol::integration_time_changed);
    QSignalSpy orientation(&duplicate, &MiravexProtocol::orientation_changed);
    QSignalSpy autostart(&duplicate, &MiravexProtocol::automatic_measurement_changed);
    data::protocol::detail::Duplication::unlock(duplicate);

    // Unlocking puts the hidden settings back to the defaults of a new protocol, so a user who may
    // now see them does not learn what was hidden. One signal per setting tells views to refresh.
    EXPECT_TRUE(duplicate.filter_sets().empty());
    EXPECT_EQ(duplicate.integration_time_milliseconds(), 2000);
    EXPECT_EQ(duplicate.orientation(), Orientation::Auto);
    EXPECT_FALSE(duplicate.automatic_measurement());
    for (auto const* spy : {&filter_sets, &time, &orientation, &autostart})
        EXPECT_EQ(spy->count(), 1);
    EXPECT_FALSE(duplicate.locked());
    // The original keeps everything.
    EXPECT_EQ(protocol.filter_sets().size(), 1);
}

TEST(MiravexProtocol, StoredFilterSetAgreesWithADeviceFilterSetOfTheSameBounds)
{
    v1::FluorescenceFilterSet const stored{.excitation_wavelength_upper_bound = 498,
                                           .excitation_wavelength_lower_bound = 426,
                                           .measurement_wavelength_upper_bound = 584,
                                           .measurement_wavelength_lower_bound = 507};
    // The device filter set takes its bounds lower first after a leading number. That number
    // differs between the first two checks (3 and 0) and plays no part in the comparison; swapped
    // bounds of either pair do not match, so the ranges are compared as given and not put in order
    // first.
    EXPECT_TRUE(same_bounds(stored, osr::devices::FluorescenceMeasurement_filterset(3, 426, 498, 507, 584)));
    EXPECT_TRUE(same_bounds(stored, osr::devices::FluorescenceMeasurement_filterset(0, 426, 498, 507, 584)));
    EXPECT_FALSE(same_bounds(stored, osr::devices::FluorescenceMeasurement_filterset(3, 498, 426, 507, 584)));
    EXPECT_FALSE(same_bounds(stored, osr::devices::FluorescenceMeasurement_filterset(3, 426, 498, 584, 507)));
}

TEST(MiravexProtocol, CloneIsAnIndependentCopy)
{
    MiravexProtocol protocol;
    protocol.set_name("Assay");
    protocol.set_filter_set(426, 498, 507, 584);
    protocol.add_known_component(v1::WellDataTableComponent{.name = "Standard"});

    // clone() hands back a pointer that must be cast to reach the Miravex members. The cast gives
    // null if the copy were of another type, so the assertion has to come before the first use.
    auto const clone = std::dynamic_pointer_cast<MiravexProtocol>(protocol.clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->id(), protocol.id());
    EXPECT_EQ(clone->name(), "Assay");
    EXPECT_EQ(clone->filter_sets(), protocol.filter_sets());
    EXPECT_TRUE(clone->q_is_new());
    // The clone is owned by a shared pointer and can hand out that same ownership, in contrast to
    // the protocol on the stack checked at the end.
    EXPECT_EQ(clone->shared_ptr().get(), clone.get());

    // Changes the clone in two places: a list replaced as a whole, and a component altered through
    // its pointer. The second would reach the original if the two protocols shared their
    // components.
    clone->set_filter_sets({});
    clone->known_component(0)->name = "changed";
    EXPECT_EQ(protocol.filter_sets().size(), 1);
    EXPECT_EQ(protocol.known_component(0)->name, "Standard");
    // A protocol no shared pointer owns hands out none.
    EXPECT_EQ(protocol.shared_ptr(), nullptr);
}

TEST(MiravexProtocol, ReadoutValuesOutsideTheNamedOnesAreKeptOrRefusedAtTheQmlEdge)
{
    MiravexProtocol protocol;
    kivo::test::LogCapture log;

    // Every orientation value is stored as it is and shown as the automatic side.
    protocol.set_orientation(static_cast<Orientation>(5));
    EXPECT_EQ(protocol.data().readout_config.orientation, static_cast<Orientation>(5));
    EXPECT_TRUE(log.contains(fmt::format("Setting orientation of protocol {} to 5.", protocol)));
    EXPECT_EQ(parameter_values(protocol).at(2), "workflow-orientation-auto");

    // QML's numbers beyond 16 bits do not wrap round into another integration time.
    QSignalSpy time(&protocol, &MiravexProtocol::integration_time_changed);
    // Cut down to 16 bits, -1 would become 65535 and 65536 would become 0, both valid times. The
    // range must therefore be checked on the wide number before it is narrowed.
    for (auto const refused : {-1, 65536, 2000 + 65536}) {
        protocol.setProperty("integrationTime", refused);
        EXPECT_EQ(protocol.integration_time_milliseconds(), 2000) << refused;
    }
    EXPECT_EQ(time.count(), 0);
    protocol.setProperty("integrationTime", 150);
    ASSERT_EQ(time.count(), 1);
    EXPECT_EQ(time.at(0).at(0).value<quint16>(), 150);
    EXPECT_EQ(protocol.property("integrationTime").toInt(), 150);

    // No bound of a filter set is checked.
    protocol.set_filter_set(600, 400, 0, 65535);
    // In record order the call 600, 400, 0, 65535 becomes upper 400, lower 600, upper 65535, lower
    // 0. Code that reads a filter set must not count on the lower bound being the smaller one.
    EXPECT_EQ(protocol.filter_sets(), (std::vector<v1::FluorescenceFilterSet>{{400, 600, 65535, 0}}));
}

TEST(MiravexProtocol, HiddenReadoutSettingsAtTheirDefaultsHoldNothing)
{
    MiravexProtocol protocol;
    // Hiding a setting is not enough for it to count as nonempty: its value must also differ from
    // the default. That is why the locked protocol reports nothing hidden before the cases below
    // each change one setting.
    for (auto const key : {RestrictionKey::FilterSet, RestrictionKey::FluorescenceIntegrationTime,
                           RestrictionKey::ReadoutOrientation, RestrictionKey::AutomaticMeasurement})
        ASSERT_TRUE(protocol.set_hidden_restriction(key, true));
    ASSERT_TRUE(protocol.lock("secret"));
    EXPECT_FALSE(protocol.has_nonempty_hidden_restrictions());

    struct Case {
        char const* what;
        std::function<void(MiravexProtocol&)> change;
    };
    for (auto const& [what, change] : std::vector<Case>{
             {"filter set", [](auto& p) { p.set_filter_set(1, 2, 3, 4); }},
             {"integration time", [](auto& p) { p.set_integration_time_milliseconds(1999); }},
             {"orientation", [](auto& p) { p.set_orientation(Orientation::Bottom); }},
             {"automatic start", [](auto& p) { p.set_automatic_measurement(true); }},
         }) {
        // Each case starts from a new protocol built on the same record, restrictions included, so
        // one changed setting alone has to tip the answer. The integration time of 1999 ms shows
        // that a single step away from 2000 is enough.
        MiravexProtocol copy(protocol.data());
        change(copy);
        EXPECT_TRUE(copy.has_nonempty_hidden_restrictions()) << what;
    }
}

TEST(MiravexProtocol, ARecordTakenInKeepsItsIdAndNewFlag)
{
    MiravexProtocol const source;
    auto stored = source.data();
    // A new protocol has this flag set. Clearing it makes the record differ from what a
    // constructor would set by default, so the checks below show that the flag is taken from the
    // record.
    stored.fresh = false;

    MiravexProtocol const from_copy(stored);
    // The temporary selects the constructor that takes a record to move from, while stored itself
    // stays intact for the comparisons. Braces are needed here: with parentheses the line would
    // declare a function.
    MiravexProtocol const from_move{MiravexProtocol::Data(stored)};
    MiravexProtocol const copy(source);

    for (auto const* loaded : {&from_copy, &from_move}) {
        EXPECT_EQ(loaded->id(), source.id());
        EXPECT_FALSE(loaded->q_is_new());
        EXPECT_EQ(loaded->data(), stored);
    }
    EXPECT_TRUE(copy.q_is_new());
    EXPECT_EQ(copy.data(), source.data());
}

TEST(MiravexProtocol, AssignmentReplacesTheRecordWithoutStoringIt)
{
    MiravexProtocol source;
    source.set_filter_set(426, 498, 507, 584);
    source.set_integration_time_milliseconds(100);
    for (auto const move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        MiravexProtocol target;
        QSignalSpy stored(&target, &MiravexProtocol::storable_data_changed);
        QSignalSpy filter_sets(&target, &MiravexProtocol::filter_sets_changed);
        QSignalSpy replaced(&target, &MiravexProtocol::record_replaced);
        auto const expected = source.data();

        if (move) {
            // The move takes its content from a copy, so the state a moved-from protocol is left
            // in never touches source.
            MiravexProtocol moved(source);
            target = std::move(moved);
        } else {
            target = source;
        }

        EXPECT_EQ(target.data(), expected);
        EXPECT_EQ(target.integration_time_milliseconds(), 100);
        // Assignment raises neither the store signal nor the signal of a single setting, although
        // the filter sets have changed. A listener that follows single settings must also listen
        // to record_replaced, which comes once for the whole record.
        EXPECT_EQ(stored.count(), 0);
        EXPECT_EQ(filter_sets.count(), 0);
        EXPECT_EQ(replaced.count(), 1);
    }
}

TEST(MiravexProtocol, AnalysisChangesAreLoggedAndSignalledOnce)
{
    MiravexProtocol protocol;
    QSignalSpy analysis(&protocol, &MiravexProtocol::analysis_changed);
    QSignalSpy stored(&protocol, &MiravexProtocol::storable_data_changed);
    kivo::test::LogCapture log;

    // A new protocol already has neither analysis nor evaluation, so both calls are without effect
    // and the counts stay at 0.
    protocol.set_analysis(Analysis::NoAnalysis);
    protocol.set_evaluation(Evaluation::NoEvaluation);
    EXPECT_EQ(analysis.count(), 0);
    EXPECT_EQ(stored.count(), 0);

    protocol.set_analysis(Analysis::Regression);
    EXPECT_TRUE(log.contains(fmt::format("Setting analysis method of protocol {} to Regression.", protocol)));
    // Analysis and evaluation are two views of the same regression: removing the evaluation
    // removes the analysis too. Together with switching it on above, this makes the two changes
    // and two store signals counted below.
    protocol.set_evaluation(Evaluation::NoEvaluation);
    EXPECT_TRUE(log.contains(fmt::format("Setting evaluation method of protocol {} to NoEvaluation.", protocol)));
    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(analysis.count(), 2);
    EXPECT_EQ(stored.count(), 2);
    ASSERT_EQ(protocol.workflow_steps().size(), 1);

    // Every regression of one run starts from the same default module.
    MiravexProtocol first;
    MiravexProtocol second;
    first.set_analysis(Analysis::Regression);
    second.set_analysis(Analysis::Regression);
    auto const& config = first.regression_config()->get();
    EXPECT_FALSE(config.id.is_nil());
    EXPECT_EQ(config.id, second.regression_config()->get().id);
    EXPECT_FALSE(config.predefined_parameters);
}

TEST(MiravexProtocol, QmlFilterSetBoundsBeyondSixteenBitsAreRefusedNotWrapped)
{
    MiravexProtocol protocol;
    protocol.set_filter_set(426, 498, 507, 584);
    // Declared after the protocol, the engine is destroyed before it and does not outlive the
    // object it wraps.
    QJSEngine engine;
    engine.globalObject().setProperty("protocol", engine.newQObject(&protocol));
    // An object wrapped by newQObject may be deleted by the script engine's garbage collector. The
    // protocol is on the stack, so it must be marked as owned by C++.
    QQmlEngine::setObjectOwnership(&protocol, QQmlEngine::CppOwnership);
    QSignalSpy changed(&protocol, &MiravexProtocol::filter_sets_changed);
    kivo::test::LogCapture log;

    // Each call puts one of the four bounds outside 0 to 65535, so a check missing for any one
    // argument would show.
    for (auto const* call : {"protocol.set_filter_set(70000, 498, 507, 584)", "protocol.set_filter_set(426, -1, 507, 584)",
                             "protocol.set_filter_set(426, 498, 65536, 584)", "protocol.set_filter_set(426, 498, 507, 1e6)"}) {
        auto const result = engine.evaluate(QString::fromLatin1(call));
        // A refusal is not a script error. QML code carries on after it and finds the reason in
        // the log alone.
        EXPECT_FALSE(result.isError()) << call << ": " << result.toString().toStdString();
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(protocol.filter_sets(), (std::vector<v1::FluorescenceFilterSet>{{498, 426, 584, 507}}));
    // The log line gives the number as it was asked for. Narrowed to 16 bits first, 70000 would
    // read 4464.
    EXPECT_TRUE(log.contains(fmt::format("Refused readout filter set 70000-498 nm, 507-584 nm for protocol {}.", protocol)));

    // Both ends of the range pass, and so does a measurement range given as 600 to 400: what is
    // refused is a number that does not fit, not an order of bounds.
    engine.evaluate(QStringLiteral("protocol.set_filter_set(0, 65535, 600, 400)"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(protocol.filter_sets(), (std::vector<v1::FluorescenceFilterSet>{{65535, 0, 400, 600}}));
}
