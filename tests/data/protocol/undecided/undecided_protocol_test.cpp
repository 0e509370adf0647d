// The undecided protocol: a new one's defaults, settings that cannot be set, copies and clones
// that keep the document, and assignment in place.

#include "data/protocol/undecided/undecided_protocol.h"

#include "foundation/data/common/v1/common_base.h"

#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace {

namespace undecided = data::protocol::undecided;
using data::protocol::Analysis;
using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using Type = osr::foundation::data::common::v1::CommonBase::Type;

TEST(UndecidedProtocol, ANewProtocolHasNoDeviceModelSettings)
{
    undecided::UndecidedProtocol const protocol;

    EXPECT_EQ(protocol.type(), Type::Undecided);
    EXPECT_EQ(protocol.type_id(), "osr.undecided.protocol");
    EXPECT_EQ(protocol.creator_name(), "Undecided");
    EXPECT_EQ(protocol.creator_version(), "2026.9.3");
    // Set for a protocol made from nothing; one built from a record takes the flag from that
    // record instead.
    EXPECT_TRUE(protocol.q_is_new());
    EXPECT_FALSE(protocol.starred());
    EXPECT_EQ(protocol.evaluation(), Evaluation::NoEvaluation);
    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(protocol.measurement_method(), MeasurementMethod::Endpoint);
    EXPECT_EQ(protocol.kinetic_config(), nullptr);
    // The optional is engaged although there is nothing to fit: callers get an empty list, not a
    // missing one. Asserted because the next line dereferences it.
    ASSERT_TRUE(protocol.fitting_parameters_ref());
    EXPECT_TRUE(protocol.fitting_parameters_ref()->get().empty());
    EXPECT_EQ(protocol.measurement_unit(), "");
    EXPECT_EQ(protocol.evaluation_unit(), "");
    EXPECT_TRUE(protocol.q_protocol_method().isEmpty());
    EXPECT_TRUE(protocol.q_protocol_container().isEmpty());
    EXPECT_FALSE(protocol.default_validation_criterion().enabled);
    EXPECT_FALSE(protocol.data().common.was_migrated());
}

TEST(UndecidedProtocol, DeviceModelSettingsCannotBeSet)
{
    undecided::UndecidedProtocol protocol;
    // A full copy of the record, compared at the end to catch changes that no getter in this test
    // would show.
    auto const before = protocol.data();
    QSignalSpy const stored(&protocol, &undecided::UndecidedProtocol::storable_data_changed);
    QSignalSpy const method(&protocol, &undecided::UndecidedProtocol::measurement_method_changed);
    QSignalSpy const analysis(&protocol, &undecided::UndecidedProtocol::analysis_changed);

    // These setters are part of the protocol interface and can be called here, but must leave no
    // trace: no value, no signal and no change to the record.
    protocol.set_analysis(Analysis::Regression);
    protocol.set_evaluation(Evaluation::Quantitative);
    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::FourPL);
    // Appends through the returned reference, which a caller may do without any setter. The next
    // call must still give an empty list.
    protocol.fitting_parameters_ref()->get().emplace_back();

    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(protocol.evaluation(), Evaluation::NoEvaluation);
    EXPECT_EQ(protocol.measurement_method(), MeasurementMethod::Endpoint);
    // Asking for a kinetic measurement must not create a config on the side.
    EXPECT_FALSE(protocol.kinetic_config_data());
    EXPECT_TRUE(protocol.fitting_parameters_ref()->get().empty());
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(method.count(), 0);
    EXPECT_EQ(analysis.count(), 0);
    EXPECT_EQ(protocol.data(), before);
}

TEST(UndecidedProtocol, CopiesAndClonesAreTheSameDocument)
{
    undecided::UndecidedProtocol original;
    original.set_name("Draft");
    original.set_starred(true);

    // Goes through the copy constructor on the concrete type, while clone() below returns a
    // pointer to the base. Both must keep the id, since they stand for the same document and not
    // for a new one.
    undecided::UndecidedProtocol const copy(original);
    auto const clone = original.clone();

    EXPECT_EQ(copy.id(), original.id());
    EXPECT_TRUE(copy.q_is_new());
    EXPECT_EQ(copy.data(), original.data());
    // The base pointer alone would not show whether the clone kept its concrete type.
    ASSERT_NE(dynamic_cast<undecided::UndecidedProtocol*>(clone.get()), nullptr);
    EXPECT_EQ(clone->id(), original.id());
    EXPECT_EQ(clone->name(), "Draft");
    EXPECT_TRUE(clone->starred());
    EXPECT_TRUE(clone->q_is_new());
}

TEST(UndecidedProtocol, AProtocolFromAStoredRecordIsNotNew)
{
    auto record = undecided::UndecidedProtocol().data();
    // A new protocol's record has this set. Clearing it gives the state of a record read from
    // storage, without needing a database or a text.
    record.fresh = false;

    undecided::UndecidedProtocol const loaded(std::move(record));

    EXPECT_FALSE(loaded.q_is_new());
}

TEST(UndecidedProtocol, MoveAssignmentReplacesTheRecordInPlaceSilently)
{
    // Held by a shared pointer so that the last check can compare shared_ptr() with it.
    auto target = std::make_shared<undecided::UndecidedProtocol>();
    undecided::UndecidedProtocol source;
    source.set_name("Replacement");
    // Taken before the move, because source can't be relied on to hold its record afterwards.
    auto const expected = source.data();
    QSignalSpy const stored(target.get(), &undecided::UndecidedProtocol::storable_data_changed);
    QSignalSpy const renamed(target.get(), &undecided::UndecidedProtocol::name_changed);
    QSignalSpy const replaced(target.get(), &undecided::UndecidedProtocol::record_replaced);

    *target = std::move(source);

    EXPECT_EQ(target->data(), expected);
    EXPECT_EQ(target->name(), "Replacement");
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(renamed.count(), 0);
    // The one signal that tells of the replacement. Listeners to name_changed or
    // storable_data_changed hear nothing, so whoever shows the protocol has to read it again on
    // record_replaced.
    EXPECT_EQ(replaced.count(), 1);
    // The object is still the one its holders point to; just the record inside it changed.
    EXPECT_EQ(target->shared_ptr(), target);
}

TEST(UndecidedProtocol, IsLoggedByNameAndBracedId)
{
    undecided::UndecidedProtocol protocol;
    protocol.set_name("P");

    // In the expected format the doubled braces print one brace each and the inner pair takes the
    // id, giving the name, a space and the id in single braces.
    EXPECT_EQ(fmt::format("{}", protocol), fmt::format("P {{{}}}", boost::uuids::to_string(protocol.id())));
}

TEST(UndecidedProtocol, FittingAndValidationReadNeutralAndCannotBeSet)
{
    undecided::UndecidedProtocol protocol;
    QSignalSpy const weight(&protocol, &undecided::UndecidedProtocol::fitting_weight_mode_changed);
    QSignalSpy const stored(&protocol, &undecided::UndecidedProtocol::storable_data_changed);

    // Cast from a bare number, since all that matters is that it differs from the 0 read back
    // below. A setter that stored it would show up in the getter and in both spies.
    protocol.set_fitting_weight_mode(static_cast<osr::foundation::math::FittingWeightMode>(1));

    EXPECT_EQ(protocol.fitting_algorithm(), static_cast<osr::foundation::math::FittingAlgorithm>(0));
    EXPECT_EQ(protocol.fitting_weight_mode(), static_cast<osr::foundation::math::FittingWeightMode>(0));
    EXPECT_FALSE(protocol.use_blank_correction());
    EXPECT_EQ(weight.count(), 0);
    EXPECT_EQ(stored.count(), 0);
    // Two criteria are taken to show that the id is made anew per call, while the rest stays empty
    // and disabled.
    auto const first = protocol.default_validation_criterion();
    auto const second = protocol.default_validation_criterion();
    EXPECT_FALSE(first.enabled);
    EXPECT_TRUE(first.name.empty());
    EXPECT_TRUE(first.variables.empty());
    EXPECT_FALSE(first.id.is_nil());
    EXPECT_NE(first.id, second.id);
}

TEST(UndecidedProtocol, CopyAssignmentReplacesTheRecordInPlaceSilently)
{
    undecided::UndecidedProtocol target;
    undecided::UndecidedProtocol source;
    source.set_name("Replacement");
    source.set_starred(true);
    QSignalSpy const stored(&target, &undecided::UndecidedProtocol::storable_data_changed);
    QSignalSpy const starred(&target, &undecided::UndecidedProtocol::starred_changed);

    // After this, target stands for the same document as source, id included, although the two are
    // separate objects.
    target = source;

    EXPECT_EQ(target.data(), source.data());
    EXPECT_EQ(target.id(), source.id());
    EXPECT_TRUE(target.starred());
    // As with the move, assigning emits neither a store request nor a property signal, even though
    // the star goes from false to true.
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(starred.count(), 0);
    // The two stay apart.
    target.set_name("Target");
    // If the two shared one record after the assignment, renaming target would have renamed source
    // as well.
    EXPECT_EQ(source.name(), "Replacement");
}

TEST(UndecidedProtocol, ItsStepsLiveInOneModuleUnderItsOwnUrn)
{
    using Steps = osr::foundation::data::module::v1::WorkflowSteps;
    undecided::UndecidedProtocol protocol;

    // The first argument is the position: 0 fills the empty list and 1 appends after it. Asserted,
    // because the checks below need both steps.
    ASSERT_TRUE(protocol.add_workflow_step(0, Steps::Custom{.name = "Mix"}));
    ASSERT_TRUE(protocol.add_workflow_step(1, Steps::Custom{.name = "Read"}));

    auto const modules = protocol.data().common.workflow_steps;
    // The module list is optional in the common record and has to exist once a step was added; the
    // next lines dereference it.
    ASSERT_TRUE(modules);
    // Two steps but one module: the second step must join the module made for the first, not open
    // another.
    ASSERT_EQ(modules->size(), 1U);
    EXPECT_EQ(modules->front().urn, "osr.undecided.protocol.workflow.steps");
    EXPECT_FALSE(modules->front().id.is_nil());
    EXPECT_EQ(protocol.workflow_steps().size(), 2U);
}

} // namespace
