// The restriction lock of the protocol base: password, hidden and read-only flags, duplication.
#include "test_protocol.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/duplicate_protocol.h"
#include "data/protocol/restriction_policy.h"
#include "foundation/json/codec.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <QMetaEnum>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using data::protocol::RestrictionKey;
using kivo::test::protocol::TestProtocol;

namespace {

// Duplication is the only way to reach unlock_duplicate.
template<class Protocol>
concept can_unlock_duplicate = requires(Protocol& protocol) { protocol.unlock_duplicate(); };
// A requires-expression is false when the call is not accessible, so these assertions stop the
// build if unlock_duplicate becomes public. Both classes are checked because a derived class can
// widen the access of an inherited method.
static_assert(!can_unlock_duplicate<TestProtocol>);
static_assert(!can_unlock_duplicate<data::protocol::BaseProtocol>);

} // namespace

// Follows three attempts in a row: an empty password, a valid one, and a second lock on a protocol
// already locked. Only the middle one may succeed.
TEST(ProtocolLock, LockNeedsAPasswordAndCreatesThePolicyModule)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    QSignalSpy locked(&protocol, &TestProtocol::locked_changed);

    EXPECT_FALSE(protocol.lock(""));
    EXPECT_FALSE(protocol.locked());
    // A refused lock must leave the record as it was, so the optional policy module is still
    // absent. It appears with the first lock that succeeds.
    EXPECT_FALSE(protocol.stored().common.restriction_policies.has_value());

    EXPECT_TRUE(protocol.q_lock("s3cret"));
    EXPECT_TRUE(protocol.locked());
    EXPECT_FALSE(protocol.lock("other"));
    // The spy covers all three attempts, so a count of one shows that neither refusal announced
    // anything. The signal's argument is the new state.
    EXPECT_EQ(locked.count(), 1);
    EXPECT_TRUE(locked.at(0).at(0).toBool());
    // The module is created once, on first need, and the refused second lock adds no other. The
    // front entry read in the next check is therefore the one made by the successful lock.
    EXPECT_EQ(log.count("Adding initial restriction policy to protocol " + data::protocol::format_as(protocol)), 1U);
    EXPECT_EQ(protocol.stored().common.restriction_policies->front().urn, "osr.test.protocol.restriction_policy");

    // Neither the stored record nor the log holds the password.
    auto const text = osr::foundation::json::write(protocol.data().common);
    // Only the common part of the record is written out here, as that is where the policy module
    // with the lock is stored.
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    for (auto const& line : log.texts())
        EXPECT_EQ(line.find("s3cret"), std::string::npos);
}

TEST(ProtocolLock, UnlockChecksThePassword)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    // Unlocking a protocol that is not locked succeeds with whatever password is given. It returns
    // before the attempt is logged, hence the empty log.
    EXPECT_TRUE(protocol.unlock("anything"));
    EXPECT_TRUE(log.texts().empty());

    protocol.lock("s3cret");
    // Created after the lock, so that the count holds only what unlocking announces: nothing for
    // the wrong password, then one signal carrying false.
    QSignalSpy locked(&protocol, &TestProtocol::locked_changed);
    EXPECT_FALSE(protocol.unlock("wrong"));
    EXPECT_TRUE(protocol.locked());
    EXPECT_TRUE(log.contains("Trying to unlock protocol..."));
    EXPECT_TRUE(log.contains("Unlock: password wrong"));
    EXPECT_EQ(locked.count(), 0);

    EXPECT_TRUE(protocol.q_unlock("s3cret"));
    EXPECT_FALSE(protocol.locked());
    EXPECT_TRUE(log.contains("Unlock: success"));
    ASSERT_EQ(locked.count(), 1);
    EXPECT_FALSE(locked.at(0).at(0).toBool());
}

// A hidden flag counts only if the part behind it holds something. The name starts empty, so the
// answer turns true once a name is set and false again once the flag is cleared, although the name
// stays.
TEST(ProtocolLock, HiddenPartsWithContent)
{
    TestProtocol protocol;
    protocol.set_hidden_restriction(RestrictionKey::ProtocolName, true);
    EXPECT_FALSE(protocol.has_nonempty_hidden_restrictions());
    protocol.set_name("Lowry");
    EXPECT_TRUE(protocol.has_nonempty_hidden_restrictions());
    protocol.set_hidden_restriction(RestrictionKey::ProtocolName, false);
    EXPECT_FALSE(protocol.has_nonempty_hidden_restrictions());

    // A key without a handler counts as holding content.
    protocol.set_hidden_restriction(RestrictionKey::PlateLayout, true);
    EXPECT_TRUE(protocol.has_nonempty_hidden_restrictions());
    // The stored module is asked by the key's name as text, not by its enum value.
    EXPECT_TRUE(protocol.stored().common.restriction_policies->front().is_value_hidden("PlateLayout"));
}

// The protocol's own setters write and announce even when the flag already has the value. The
// RestrictionPolicy objects tested further down compare first, so the two ways in differ in how
// many signals they cause.
TEST(ProtocolLock, FlagsHaveNoEqualityTest)
{
    TestProtocol protocol;
    // Set before the spies exist, so that both calls below repeat a value already in place:
    // read-only stays true and hidden stays false.
    protocol.set_read_only_restriction(RestrictionKey::Logo, true);
    QSignalSpy touched(&protocol, &TestProtocol::last_modified_changed);
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);
    QSignalSpy choice(&protocol, &TestProtocol::requires_duplicate_choice_changed);
    QSignalSpy hidden(&protocol, &TestProtocol::has_nonempty_hidden_restrictions_changed);

    EXPECT_TRUE(protocol.set_read_only_restriction(RestrictionKey::Logo, true));
    EXPECT_TRUE(protocol.set_hidden_restriction(RestrictionKey::Logo, false));

    EXPECT_EQ(touched.count(), 2);
    EXPECT_EQ(stored.count(), 2);
    EXPECT_EQ(choice.count(), 2);
    // Both calls touch, store and announce the duplicate choice, giving two each. Only the hidden
    // setter can alter what is hidden, so this signal comes once.
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_TRUE(protocol.is_read_only_restriction(RestrictionKey::Logo));
    // One read-only flag is enough to require the choice, even though this protocol was never
    // locked.
    EXPECT_TRUE(protocol.requires_duplicate_choice());
}

// The lock also guards the flags themselves. Otherwise anyone could clear a read-only or hidden
// flag and then edit or see the part without the password.
TEST(ProtocolLock, FlagsCannotChangeWhileLocked)
{
    TestProtocol protocol;
    protocol.set_hidden_restriction(RestrictionKey::Supplier, true);
    protocol.lock("s3cret");
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);

    EXPECT_FALSE(protocol.set_hidden_restriction(RestrictionKey::Supplier, false));
    EXPECT_FALSE(protocol.set_read_only_restriction(RestrictionKey::Wavelength, true));
    // The policy object has no return value to check, so its refusal shows only in the unchanged
    // flag and the missing storable_data_changed.
    protocol.restriction_policy(RestrictionKey::Supplier)->set_hidden(false);

    EXPECT_TRUE(protocol.is_hidden_restriction(RestrictionKey::Supplier));
    EXPECT_FALSE(protocol.is_read_only_restriction(RestrictionKey::Wavelength));
    EXPECT_EQ(stored.count(), 0);

    protocol.unlock("s3cret");
    EXPECT_TRUE(protocol.set_hidden_restriction(RestrictionKey::Supplier, false));
}

// The second argument of duplicate_data chooses between a copy freed of its restrictions and one
// that keeps them. The original is given hidden, read-only and verified parts, so that each rule
// for the freed copy shows separately.
TEST(ProtocolLock, UnlockedDuplicateLosesLockVerificationAndHiddenContent)
{
    TestProtocol original;
    original.set_name("Bradford");
    original.set_description("secret recipe");
    original.set_supplier("Ostrel");
    original.add_workflow_step(0, osr::foundation::data::module::v1::WorkflowSteps::Custom{.name = "Shake"});
    original.set_hidden_restriction(RestrictionKey::ProtocolDescription, true);
    original.set_hidden_restriction(RestrictionKey::CustomWorkflow, true);
    original.set_read_only_restriction(RestrictionKey::Supplier, true);
    // Verification is written straight into the stored record. This and the flags above come
    // before the lock, which would refuse the flags.
    original.stored().common.verified = true;
    original.stored().common.verification_color = "#00aa00";
    original.lock("s3cret");

    TestProtocol duplicate(data::protocol::duplicate_data(original, true));

    EXPECT_NE(duplicate.id(), original.id());
    EXPECT_EQ(duplicate.name(), "Copy of Bradford");
    EXPECT_FALSE(duplicate.locked());
    EXPECT_FALSE(duplicate.verified());
    EXPECT_FALSE(duplicate.verification_color().has_value());
    // What was hidden is emptied, not revealed: the description and the workflow step are gone.
    // The supplier was only read-only, so its content stays and just the flag is dropped.
    EXPECT_EQ(duplicate.description(), "");
    EXPECT_TRUE(duplicate.workflow_steps().empty());
    EXPECT_EQ(duplicate.supplier(), "Ostrel");
    EXPECT_FALSE(duplicate.is_hidden_restriction(RestrictionKey::ProtocolDescription));
    EXPECT_FALSE(duplicate.is_read_only_restriction(RestrictionKey::Supplier));
    EXPECT_FALSE(duplicate.requires_duplicate_choice());

    // Duplicating works on a copy of the data, so the original keeps its lock and its hidden text.
    EXPECT_TRUE(original.locked());
    EXPECT_EQ(original.description(), "secret recipe");

    // Without unlocking, the copy stays locked and still opens with the original's password. Only
    // the name shows that it is a copy.
    TestProtocol locked_copy(data::protocol::duplicate_data(original, false));
    EXPECT_EQ(locked_copy.name(), "Copy of Bradford");
    EXPECT_TRUE(locked_copy.locked());
    EXPECT_TRUE(locked_copy.unlock("s3cret"));
}

// A copy is normally named after its original, which would reveal a hidden name through the new
// one. The test leaves the freed copy's name open and asks only that the old text does not occur
// in it.
TEST(ProtocolLock, UnlockedDuplicateDoesNotBringBackAHiddenName)
{
    TestProtocol original;
    original.set_name("Secret Bradford");
    original.set_hidden_restriction(RestrictionKey::ProtocolName, true);
    original.lock("s3cret");

    TestProtocol const unlocked(data::protocol::duplicate_data(original, true));
    EXPECT_EQ(unlocked.name().find("Secret Bradford"), std::string::npos) << unlocked.name();
    EXPECT_FALSE(unlocked.has_nonempty_hidden_restrictions());

    // The locked copy may carry the old name, because the flag that hides it is carried along.
    TestProtocol const locked_copy(data::protocol::duplicate_data(original, false));
    EXPECT_EQ(locked_copy.name(), "Copy of Secret Bradford");
    EXPECT_TRUE(locked_copy.is_hidden_restriction(RestrictionKey::ProtocolName));
}

// The policy object for a key is made once and then handed out again, so callers can hold the
// pointer and connect to its signals.
TEST(RestrictionPolicy, OneObjectPerKeyOwnedByTheProtocol)
{
    TestProtocol protocol;
    auto* logo = protocol.restriction_policy(RestrictionKey::Logo);
    EXPECT_EQ(protocol.restriction_policy(RestrictionKey::Logo), logo);
    EXPECT_NE(protocol.restriction_policy(RestrictionKey::Supplier), logo);
    // A QObject without a parent that a script receives from a method call would otherwise belong
    // to the script engine, whose garbage collector could delete it while the protocol still holds
    // it.
    EXPECT_EQ(QJSEngine::objectOwnership(logo), QJSEngine::CppOwnership);
    EXPECT_EQ(logo->key(), RestrictionKey::Logo);
}

// Of the four writes to the attached policy, two change something: hidden to true and read-only to
// true. That gives one signal for each flag and two stored changes in all.
TEST(RestrictionPolicy, WritesOnlyAChangedFlag)
{
    TestProtocol protocol;
    auto* policy = protocol.restriction_policy(RestrictionKey::Logo);
    QSignalSpy hidden(policy, &data::protocol::RestrictionPolicy::hidden_changed);
    QSignalSpy read_only(policy, &data::protocol::RestrictionPolicy::read_only_changed);
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);

    policy->set_hidden(false);
    EXPECT_EQ(stored.count(), 0);
    // Goes through the meta-object property, the way a script would, and so checks that the
    // property is wired to the same setter.
    policy->setProperty("hidden", true);
    policy->set_hidden(true);
    policy->set_read_only(true);

    EXPECT_TRUE(policy->hidden());
    EXPECT_TRUE(policy->read_only());
    EXPECT_TRUE(protocol.is_hidden_restriction(RestrictionKey::Logo));
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(read_only.count(), 1);
    EXPECT_EQ(stored.count(), 2);

    // Without a protocol nothing takes the flag, so nothing is announced.
    data::protocol::RestrictionPolicy detached({}, RestrictionKey::Logo);
    QSignalSpy detached_hidden(&detached, &data::protocol::RestrictionPolicy::hidden_changed);
    detached.set_hidden(false);
    detached.set_hidden(true);
    // The flag stays false after set_hidden(true), since the policy keeps no value of its own to
    // fall back on when there is no protocol.
    EXPECT_FALSE(detached.hidden());
    EXPECT_EQ(detached_hidden.count(), 0);
}

// The policy object is taken before the lock and must still respect it. A signal for a refused
// write would make listeners show a value the protocol does not have.
TEST(RestrictionPolicy, AnnouncesNoFlagALockedProtocolRefuses)
{
    TestProtocol protocol;
    auto* policy = protocol.restriction_policy(RestrictionKey::Supplier);
    ASSERT_TRUE(protocol.lock("secret"));
    QSignalSpy hidden(policy, &data::protocol::RestrictionPolicy::hidden_changed);
    QSignalSpy read_only(policy, &data::protocol::RestrictionPolicy::read_only_changed);

    policy->set_hidden(true);
    policy->setProperty("read_only", true);

    EXPECT_FALSE(policy->hidden());
    EXPECT_FALSE(policy->read_only());
    EXPECT_EQ(hidden.count(), 0);
    EXPECT_EQ(read_only.count(), 0);
}

TEST(RestrictionPolicy, ScriptsReachThePolicyObjectsAndTheLock)
{
    TestProtocol protocol;
    QJSEngine engine;
    // The protocol lives on the stack. newQObject would otherwise let the engine own an object
    // without a parent and delete it.
    QJSEngine::setObjectOwnership(&protocol, QJSEngine::CppOwnership);
    engine.globalObject().setProperty("protocol", engine.newQObject(&protocol));

    // The script passes the key as a number; 4 is Logo, as the last check confirms. The flag is
    // set before q_lock, because a locked protocol would refuse it. The array is the script's
    // result and turns into text joined by commas.
    auto const result = engine.evaluate("protocol.restriction_policy(4).hidden = true;"
                                        "[protocol.restriction_policy(4).hidden, protocol.q_lock('pw'), protocol.locked]");

    // Checked first, because a script that throws returns an error object, whose text is then the
    // useful message.
    ASSERT_FALSE(result.isError()) << result.toString().toStdString();
    EXPECT_EQ(result.toString(), "true,true,true");
    EXPECT_TRUE(protocol.is_hidden_restriction(RestrictionKey::Logo));
}

// While locked, a part its author made read-only stays as it is, whoever asks; the other parts and
// an unlocked protocol stay editable.
TEST(ProtocolLock, ReadOnlyPartsOfALockedProtocolRefuseEveryEdit)
{
    using data::protocol::MeasurementMethod;
    using osr::foundation::math::FittingAlgorithm;
    using Serializer = osr::foundation::data::Serializer<kivo::test::protocol::v2::TestProtocolData>;
    using Readout = osr::foundation::data::module::v1::WorkflowSteps::Readout;
    // One way to edit a protocol and the key that must guard it. Several edits can share a key, as
    // the measurement method and its kinetic settings do.
    struct Edit {
        RestrictionKey key;
        std::function<void(TestProtocol&)> apply;
    };
    // Each edit must really change the protocol that prepared() builds, or the check at the end,
    // which expects different data, fails. The last two go through the fitting parameters
    // accessor, which has to respect the lock as the protocol's own setters do. A new guarded
    // setter needs an entry here.
    std::vector<Edit> const edits{
        {RestrictionKey::ProtocolName, [](TestProtocol& p) { p.q_set_name(QStringLiteral("other")); }},
        {RestrictionKey::ProtocolDescription, [](TestProtocol& p) { p.set_description("other"); }},
        {RestrictionKey::Supplier, [](TestProtocol& p) { p.set_supplier("other"); }},
        {RestrictionKey::ManualLink, [](TestProtocol& p) { p.set_manual_link("https://example.org"); }},
        {RestrictionKey::Logo, [](TestProtocol& p) { p.set_logo("bytes"); }},
        {RestrictionKey::MeasurementMethod, [](TestProtocol& p) { p.set_measurement_method(MeasurementMethod::Endpoint); }},
        {RestrictionKey::MeasurementMethod, [](TestProtocol& p) { p.set_kinetic_interval_value(99); }},
        {RestrictionKey::MeasurementMethod, [](TestProtocol& p) { p.set_kinetic_infinite_duration(true); }},
        {RestrictionKey::CustomWorkflow,
         [](TestProtocol& p) { p.add_workflow_step(0, Readout{.name = "R"}); }},
        {RestrictionKey::CustomWorkflow, [](TestProtocol& p) { p.remove_workflow_step(0); }},
        {RestrictionKey::AssayValidation,
         [](TestProtocol& p) { p.add_validation_criteria(0, p.default_validation_criterion()); }},
        {RestrictionKey::AssayValidation, [](TestProtocol& p) { p.remove_validation_criteria(0); }},
        {RestrictionKey::EvaluationMethod, [](TestProtocol& p) { p.set_fitting_algorithm(FittingAlgorithm::Cubic); }},
        {RestrictionKey::EvaluationMethod, [](TestProtocol& p) { p.q_set_force_zero_intercept(true); }},
        {RestrictionKey::EvaluationMethod, [](TestProtocol& p) { p.fitting_parameters()->set_parameter_value(0, 9.0); }},
        {RestrictionKey::EvaluationMethod, [](TestProtocol& p) { p.fitting_parameters()->set_parameters({}); }},
    };
    // Builds a fresh protocol with something for each edit to change: Kinetic so that Endpoint
    // differs, Linear so that Cubic differs, and one workflow step and one criterion so that there
    // is something to remove at index 0.
    auto const prepared = [](bool read_only, bool locked) {
        auto protocol = std::make_unique<TestProtocol>();
        protocol->set_name("name");
        protocol->set_measurement_method(MeasurementMethod::Kinetic);
        protocol->add_workflow_step(0, Readout{.name = "R"});
        protocol->add_validation_criteria(0, protocol->default_validation_criterion());
        protocol->set_fitting_algorithm(FittingAlgorithm::Linear);
        // Sets keys 0 to 17, or none when read_only is false. A key with a higher value is reached
        // only if the bound is raised. This must run before the lock, which refuses changes of
        // flags.
        for (int key = 0; key < 18 && read_only; ++key)
            protocol->set_read_only_restriction(static_cast<RestrictionKey>(key), true);
        if (locked)
            protocol->lock("s3cret");
        return protocol;
    };

    // Each edit gets its own log and protocol, so that neither a message nor a change from an
    // earlier edit can satisfy the checks of a later one.
    for (std::size_t index = 0; index < edits.size(); ++index) {
        kivo::test::LogCapture const log;
        auto const protocol = prepared(true, true);
        auto const before = Serializer::serialize(protocol->data());
        // Created after the preparation, whose own changes would otherwise be counted.
        QSignalSpy stored(protocol.get(), &TestProtocol::storable_data_changed);

        edits[index].apply(*protocol);

        EXPECT_EQ(Serializer::serialize(protocol->data()), before) << index;
        EXPECT_EQ(stored.count(), 0) << index;
        // The message names the part by its enumerator's name, so this also checks that the edit
        // was refused under the right key and not merely refused.
        EXPECT_TRUE(log.contains(fmt::format("Protocol {} is locked and its {} is read-only: the change is refused.",
                                             *protocol, QMetaEnum::fromType<RestrictionKey>().valueToKey(
                                                            static_cast<int>(edits[index].key)))))
            << index;

        // Locked but not read-only, or read-only but unlocked: the edit is taken.
        for (auto const& [read_only, locked] : {std::pair{false, true}, std::pair{true, false}}) {
            // Runs the same edit under each condition alone. This shows that the refusal needs
            // both the lock and the flag.
            auto const open = prepared(read_only, locked);
            auto const unchanged = Serializer::serialize(open->data());
            edits[index].apply(*open);
            EXPECT_NE(Serializer::serialize(open->data()), unchanged) << index << read_only;
        }
    }
}

// The system names a duplicate also when its name is locked read-only.
TEST(ProtocolLock, ALockedDuplicateIsStillNamedACopy)
{
    // The copy keeps both the lock and the read-only name, under which q_set_name is refused in
    // the test above. Naming the duplicate must therefore not depend on that check, or the copy
    // would still be called Assay.
    TestProtocol original;
    original.set_name("Assay");
    original.set_read_only_restriction(RestrictionKey::ProtocolName, true);
    original.lock("s3cret");

    auto const copy = data::protocol::duplicate_data(original, false);

    EXPECT_EQ(TestProtocol(copy).name(), "Copy of Assay");
}
