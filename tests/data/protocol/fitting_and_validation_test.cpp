// Fitting settings and assay-validation criteria of the protocol base.
#include "test_protocol.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "foundation/math/parameter_template.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using data::protocol::FittingMode;
using data::protocol::WeightMode;
using kivo::test::protocol::TestProtocol;
using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::FittingWeightMode;

namespace {

// Writes straight into the stored record, past the setters and their signals, so the tests see
// what the getters derive from the bounds alone. An empty optional leaves that side open, and an
// index outside the current template throws.
void bound(TestProtocol& protocol, std::size_t index, std::optional<double> lower, std::optional<double> upper)
{
    auto& parameter = protocol.stored().fitting_parameters.at(index);
    parameter.lower_bound = lower;
    parameter.upper_bound = upper;
}

} // namespace

TEST(FittingSettings, TheInterceptIsForcedWhenItsBoundsAreZero)
{
    TestProtocol protocol;
    protocol.set_fitting_algorithm(FittingAlgorithm::Linear);
    // The constant term sits at the index equal to the polynomial's order: 1 for linear, 2 for
    // quadratic, 3 for cubic.
    bound(protocol, 1, 0.0, 0.0);
    EXPECT_TRUE(protocol.q_force_zero_intercept());
    // Both bounds must be zero; a lower bound alone still lets the intercept rise.
    bound(protocol, 1, 0.0, std::nullopt);
    EXPECT_FALSE(protocol.q_force_zero_intercept());

    protocol.set_fitting_algorithm(FittingAlgorithm::FourPL);
    // The same bounds at the same index mean nothing here, because a 4PL curve has no polynomial
    // constant term.
    bound(protocol, 1, 0.0, 0.0);
    EXPECT_FALSE(protocol.q_force_zero_intercept());

    protocol.set_fitting_algorithm(FittingAlgorithm::Cubic);
    bound(protocol, 3, 0.0, 0.0);
    // The bounds would count as forced for a cubic, but a predefined standard overrules them.
    protocol.standard_predefined = true;
    EXPECT_FALSE(protocol.q_force_zero_intercept());
}

TEST(FittingSettings, ForcingTheInterceptBoundsTheConstantTermAndStoresOnce)
{
    TestProtocol protocol;
    protocol.set_fitting_algorithm(FittingAlgorithm::Quadratic);
    QSignalSpy forced(&protocol, &TestProtocol::force_zero_intercept_changed);
    QSignalSpy touched(&protocol, &TestProtocol::last_modified_changed);
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);

    // Goes through the Qt property, so the property name and its write method are covered along
    // with the setter.
    protocol.setProperty("forceZeroIntercept", true);

    auto const& constant = protocol.stored().fitting_parameters.at(2);
    EXPECT_EQ(constant.lower_bound, 0.0);
    EXPECT_EQ(constant.upper_bound, 0.0);
    // Asserted because the next line reads the first emission.
    ASSERT_EQ(forced.count(), 1);
    EXPECT_TRUE(forced.at(0).at(0).toBool());
    // Two bounds change, yet the edit counts as one modification and one store.
    EXPECT_EQ(touched.count(), 1);
    EXPECT_EQ(stored.count(), 1);

    protocol.q_set_force_zero_intercept(false);
    // Freeing the intercept removes the bounds altogether.
    EXPECT_FALSE(protocol.stored().fitting_parameters.at(2).lower_bound.has_value());
    EXPECT_FALSE(protocol.q_force_zero_intercept());
}

TEST(FittingSettings, ForcingTheInterceptAsItIsAnnouncesAndStoresNothing)
{
    TestProtocol protocol;
    protocol.set_fitting_algorithm(FittingAlgorithm::Linear);
    protocol.q_set_force_zero_intercept(true);
    // The spies are made after the first forcing, so only the three calls below are counted. Of
    // these only the middle one, from true to false, changes anything.
    QSignalSpy forced(&protocol, &TestProtocol::force_zero_intercept_changed);
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);

    protocol.q_set_force_zero_intercept(true);
    protocol.q_set_force_zero_intercept(false);
    protocol.q_set_force_zero_intercept(false);

    EXPECT_EQ(forced.count(), 1);
    EXPECT_EQ(stored.count(), 1);
}

TEST(FittingSettings, ANewAlgorithmTakesItsParameterTemplate)
{
    TestProtocol protocol;
    protocol.set_fitting_algorithm(FittingAlgorithm::FivePL);
    ASSERT_EQ(protocol.stored().fitting_parameters.size(), 5U);
    QSignalSpy mode(&protocol, &TestProtocol::fitting_mode_changed);
    QSignalSpy source(&protocol, &TestProtocol::fitting_formula_source_changed);
    QSignalSpy forced(&protocol, &TestProtocol::force_zero_intercept_changed);
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);

    protocol.q_set_fitting_mode(FittingMode::NoFitting);

    // No fitting has no parameters, so the five of the 5PL curve must go with it.
    EXPECT_EQ(protocol.fitting_algorithm(), FittingAlgorithm::None);
    EXPECT_TRUE(protocol.stored().fitting_parameters.empty());
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).value<FittingMode>(), FittingMode::NoFitting);
    EXPECT_TRUE(source.at(0).at(0).toString().isEmpty());
    // The intercept state is announced with the new algorithm even though it was not forced
    // before.
    EXPECT_FALSE(forced.at(0).at(0).toBool());
    EXPECT_EQ(stored.count(), 2); // the parameter reset, then the algorithm

    // Setting the current mode again must not reset the parameters, so neither count moves.
    protocol.q_set_fitting_mode(FittingMode::NoFitting);
    EXPECT_EQ(mode.count(), 1);
    EXPECT_EQ(stored.count(), 2);

    protocol.q_set_fitting_mode(FittingMode::LinearRegression);
    EXPECT_EQ(protocol.q_fitting_mode(), FittingMode::LinearRegression);
    EXPECT_EQ(protocol.q_fitting_formula_source(), "poly1");
}

TEST(FittingSettings, APredefinedStandardShowsAndKeepsUnitWeights)
{
    TestProtocol protocol;
    protocol.set_fitting_weight_mode(FittingWeightMode::InverseY);
    EXPECT_EQ(protocol.q_fitting_weight_mode(), WeightMode::InverseY);

    // The flag changes what is shown, not what is stored: the property getter answers with unit
    // weights while the record keeps its inverse weighting.
    protocol.standard_predefined = true;
    EXPECT_TRUE(protocol.q_standard_predefined());
    EXPECT_EQ(protocol.q_fitting_weight_mode(), WeightMode::Unit);
    QSignalSpy weight(&protocol, &TestProtocol::fitting_weight_mode_changed);
    protocol.q_set_fitting_weight_mode(WeightMode::InverseYSquared);
    protocol.q_set_force_zero_intercept(true);
    // The setter was ignored, so the stored mode is still the one from before the standard became
    // predefined. This getter reads the stored value, unlike the one used above.
    EXPECT_EQ(protocol.fitting_weight_mode(), FittingWeightMode::InverseY);
    EXPECT_EQ(weight.count(), 0);
}

TEST(FittingSettings, ClearingCurveOptionsFreesTheInterceptAndResetsTheWeights)
{
    TestProtocol protocol;
    protocol.set_fitting_algorithm(FittingAlgorithm::Linear);
    protocol.q_set_force_zero_intercept(true);
    protocol.q_set_fitting_weight_mode(WeightMode::InverseYSquared);
    // Both options were moved off their defaults first, so clearing has one real change to
    // announce for each.
    QSignalSpy forced(&protocol, &TestProtocol::force_zero_intercept_changed);
    QSignalSpy weight(&protocol, &TestProtocol::fitting_weight_mode_changed);

    protocol.clear_fitting_curve_options();

    EXPECT_FALSE(protocol.q_force_zero_intercept());
    EXPECT_EQ(protocol.fitting_weight_mode(), FittingWeightMode::Unit);
    EXPECT_EQ(forced.count(), 1);
    EXPECT_EQ(weight.count(), 1);
}

TEST(ValidationCriteria, AddingBeyondTheEndFillsWithDefaults)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    QSignalSpy added(&protocol, &TestProtocol::validation_criteria_added);

    // The list is empty, so index 3 first needs entries 0 to 2. They are filled with defaults and
    // the new criterion comes fourth.
    protocol.add_validation_criteria(3, TestProtocol::Criterion{.enabled = false, .name = "CV < 10%"});

    ASSERT_EQ(protocol.validation_criteria_count(), 4U);
    auto const criteria = protocol.validation_criteria();
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_EQ(criteria[index].name, "default");
    EXPECT_EQ(criteria[3].name, "CV < 10%");
    ASSERT_EQ(added.count(), 1);
    // The signal names the requested index, and the filled entries get no signal of their own.
    EXPECT_EQ(added.at(0).at(0).value<std::size_t>(), 3U);
    // The validation module is created on the first addition, once for all four entries.
    EXPECT_EQ(log.count("Adding initial assay_validation to protocol " + data::protocol::format_as(protocol)), 1U);
    EXPECT_TRUE(log.contains("Adding validation criteria to protocol " + data::protocol::format_as(protocol)
                             + " : CV < 10%."));
    EXPECT_EQ(protocol.stored().common.assay_validations->front().urn, "osr.test.protocol.assay_validation");
}

TEST(ValidationCriteria, EditsAndReadsReportMissingModulesAndIndices)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    // No validation module exists yet. Edits and reads must cope without one: they change nothing,
    // give empty results and leave their messages in the log.
    protocol.remove_validation_criteria(0);
    protocol.update_validation_criteria(0, {});
    EXPECT_FALSE(protocol.validation_criteria(0).has_value());
    EXPECT_TRUE(protocol.validation_criteria().empty());
    EXPECT_EQ(protocol.validation_criteria_count(), 0U);
    EXPECT_EQ(log.count("Missing assay_validation."), 2U);
    EXPECT_EQ(log.count("Missing validation module."), 2U);

    protocol.add_validation_criteria(0, TestProtocol::Criterion{.name = "first"});
    protocol.remove_validation_criteria(0);
    EXPECT_EQ(protocol.validation_criteria_count(), 0U);
    // Removing the last criterion leaves the module in place, so this call reports an index out of
    // range and not a missing module.
    protocol.remove_validation_criteria(0);
    EXPECT_TRUE(log.contains("Index for removal is out of range. Nothing removed!"));

    protocol.add_validation_criteria(0, TestProtocol::Criterion{.name = "first"});
    QSignalSpy updated(&protocol, &TestProtocol::validation_criteria_updated);
    protocol.update_validation_criteria(0, TestProtocol::Criterion{.name = "second"});
    // Index 1 lies just past the single entry. An update does not fill up the list as an addition
    // does; it is refused without a signal, which keeps the count at 1.
    protocol.update_validation_criteria(1, TestProtocol::Criterion{.name = "third"});
    EXPECT_EQ(protocol.validation_criteria(0)->name, "second");
    EXPECT_FALSE(protocol.validation_criteria(1).has_value());
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(log.contains("Index for update is out of range. Nothing updated!"));
}

TEST(FittingsParametersAccessor, WithoutAListNothingIsReadAndResetsStillGoOut)
{
    kivo::test::LogCapture log;
    // The accessor owns no list and asks this callback for one; here the callback has none to
    // give.
    data::fitting::FittingsParametersAccessor accessor([] { return std::nullopt; }, "OD", "mg/ml");
    QSignalSpy reset(&accessor, &data::fitting::FittingsParametersAccessor::parameters_reset);
    QSignalSpy changed(&accessor, &data::fitting::FittingsParametersAccessor::parameter_changed);

    EXPECT_EQ(accessor.count(), 0U);
    EXPECT_TRUE(accessor.parameters().empty());
    EXPECT_TRUE(accessor.module_parameters().empty());
    accessor.set_parameter_value(0, 1.0);
    accessor.set_module_parameters({});
    accessor.set_parameters({});
    // Both calls that replace the whole list announce a reset although nothing could be stored,
    // while the write of a single value announces no change.
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(log.count("Could not set math fitting parameters because the source is null."), 2U);
    // The units come from the constructor and do not depend on a list.
    EXPECT_EQ(accessor.measurement_unit(), "OD");
    EXPECT_EQ(accessor.concentration_unit(), "mg/ml");
}

TEST(FittingsParametersAccessor, WritesOneParameterOrTheWholeList)
{
    TestProtocol::FittingParameters list;
    // The callback hands out a reference, so the accessor writes into this very list. The list is
    // declared first and therefore outlives the accessor.
    data::fitting::FittingsParametersAccessor accessor([&list] { return std::ref(list); }, "", "");
    // The linear template has two parameters, so indices 0 and 1 are valid and 2 is the first
    // outside.
    accessor.set_parameters(osr::foundation::math::parameter_template(FittingAlgorithm::Linear));
    QSignalSpy changed(&accessor, &data::fitting::FittingsParametersAccessor::parameter_changed);

    // A stored value can also be text. Writing a number over it has to replace the kind of value
    // as well; this direct assignment itself sends no signal.
    list[1].value = osr::foundation::data::module::v2::FittingParameter::StringValue{"text"};
    accessor.set_parameter_value(1, 2.5);
    accessor.set_parameter_bounds(0, -1.0, std::nullopt);
    accessor.set_parameter_value(2, 1.0);

    // Single parameters are read in the form of the math library, not in the stored module form.
    EXPECT_EQ(accessor.parameter(1)->value, osr::foundation::math::FittingParameter::Value(2.5));
    EXPECT_EQ(accessor.parameter(0)->lower_bound, -1.0);
    EXPECT_FALSE(accessor.parameter(0)->upper_bound.has_value());
    EXPECT_FALSE(accessor.parameter(2).has_value());
    // The value and the bounds give one signal each; the write to index 2 is dropped without any.
    EXPECT_EQ(changed.count(), 2);
    accessor.set_module_parameters(list);
    EXPECT_EQ(accessor.module_parameters(), list);
}
