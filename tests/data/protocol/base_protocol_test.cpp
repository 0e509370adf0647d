// The protocol document base: log text, reactions to its own signals, is-new, star, copies,
// ownership, the fitting accessor's lifetime and the objects a protocol takes along to a thread.
#include "test_protocol.h"

#include "data/fitting/fitting_parameters_accessor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>

#include <regex>

using data::protocol::Analysis;
using data::protocol::Evaluation;
using kivo::test::protocol::TestProtocol;

TEST(BaseProtocol, LogTextIsTheNameAndTheBracedId)
{
    TestProtocol protocol;
    protocol.set_name("Bradford");

    // format_as is the hook through which fmt formats the type, so calling it directly and
    // formatting the protocol must give one and the same text.
    auto const text = data::protocol::format_as(protocol);
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(Bradford \{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\})")))
        << text;
    EXPECT_EQ(text, "Bradford " + protocol.q_id().toString(QUuid::WithBraces).toStdString());
    EXPECT_EQ(fmt::format("{}", protocol), text);
    // Format specs apply to the whole text. Precision 8 cuts it to exactly "Bradford", and width
    // 50 pads the 47 characters of name, space and braced id. Only the first nine characters are
    // compared, so the width has to be accepted but its padding is not checked.
    EXPECT_EQ(fmt::format("{:.8}|{:>50}", protocol, protocol).substr(0, 9), "Bradford|");
}

TEST(BaseProtocol, RegressionAnalysisEmitsItsSixSignalsAsTheReactionsRun)
{
    TestProtocol protocol;
    std::vector<std::string> order;
    // The returned lambda takes no arguments, so it fits a signal whatever that signal carries. It
    // keeps its own copy of the name but appends to the one shared list, which therefore shows the
    // order across the signals.
    auto record = [&order](std::string name) { return [&order, name] { order.push_back(name); }; };
    QObject::connect(&protocol, &TestProtocol::analysis_changed, record("analysis_changed"));
    QObject::connect(&protocol, &TestProtocol::evaluation_changed, record("evaluation_changed"));
    QObject::connect(&protocol, &TestProtocol::fitting_mode_changed, record("fitting_mode_changed"));
    QObject::connect(&protocol, &TestProtocol::fitting_formula_source_changed, record("fitting_formula_source_changed"));
    QObject::connect(&protocol, &TestProtocol::analysis_trid_changed, record("analysis_trid_changed"));
    QObject::connect(&protocol, &TestProtocol::evaluation_trid_changed, record("evaluation_trid_changed"));

    protocol.set_analysis(Analysis::Regression);

    // The protocol connects its reactions first, so they run before any later listener of the
    // signal they react to: evaluation_trid_changed comes before evaluation_changed reaches us,
    // and all of them before analysis_changed does.
    EXPECT_EQ(order, (std::vector<std::string>{"evaluation_trid_changed", "evaluation_changed", "fitting_mode_changed",
                                               "fitting_formula_source_changed", "analysis_trid_changed",
                                               "analysis_changed"}));

    // Emptied so that the second change is judged alone. Going from regression to direct gives
    // four signals, as neither fitting signal is sent.
    order.clear();
    protocol.set_analysis(Analysis::Direct);
    EXPECT_EQ(order, (std::vector<std::string>{"evaluation_trid_changed", "evaluation_changed",
                                               "analysis_trid_changed", "analysis_changed"}));
}

TEST(BaseProtocol, VerificationAndLockChangesAskForTheDuplicateChoiceAgain)
{
    TestProtocol protocol;
    QSignalSpy choice(&protocol, &TestProtocol::requires_duplicate_choice_changed);
    protocol.clear_verification();
    // Clearing a protocol that was not verified sends nothing.
    EXPECT_EQ(choice.count(), 0);

    // Written straight into the stored record, which sends no signal, so the count of 1 below
    // comes from clear_verification alone.
    protocol.stored().common.verified = true;
    EXPECT_TRUE(protocol.requires_duplicate_choice());
    protocol.clear_verification();
    EXPECT_EQ(choice.count(), 1);
    EXPECT_FALSE(protocol.requires_duplicate_choice());

    protocol.lock("secret");
    // The spy adds up: one signal from clearing the verification and one from the lock.
    EXPECT_EQ(choice.count(), 2);
}

TEST(BaseProtocol, TranslationIdsOfAnalysisAndEvaluation)
{
    TestProtocol protocol;
    struct Case {
        int value;
        char const* analysis;
        char const* evaluation;
    };
    // The numbers go into the stored record as they are, past the typed setters. Value 2 has an
    // analysis id but no evaluation id, and 7 has neither. A value without an id must give an
    // empty text, not an error.
    for (auto const& [value, analysis, evaluation] : {Case{0, "analysis-none", "evaluation-none"},
                                                      Case{1, "analysis-direct", "evaluation-quantitative"},
                                                      Case{2, "analysis-regression", ""}, Case{7, "", ""}}) {
        protocol.stored().analysis = value;
        protocol.stored().evaluation = value;
        EXPECT_EQ(protocol.analysis_trid(), analysis) << value;
        EXPECT_EQ(protocol.evaluation_trid(), evaluation) << value;
    }
}

TEST(BaseProtocol, IsNewNeitherTouchesNorStoresButStarringDoes)
{
    TestProtocol protocol;
    QSignalSpy is_new(&protocol, &TestProtocol::is_new_changed);
    QSignalSpy starred(&protocol, &TestProtocol::starred_changed);
    QSignalSpy touched(&protocol, &TestProtocol::last_modified_changed);
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);

    protocol.q_set_new(true);
    // Sets the same flag by its property name. The value is already true by then, so
    // is_new_changed must stay at one signal.
    protocol.setProperty("isNew", true);
    EXPECT_TRUE(protocol.q_is_new());
    EXPECT_EQ(is_new.count(), 1);
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(touched.count(), 0);

    protocol.set_starred(true);
    // The repeat must be ignored: a setter that did not compare first would bring the three counts
    // below to 2.
    protocol.set_starred(true);
    EXPECT_TRUE(protocol.starred());
    EXPECT_TRUE(protocol.data().starred);
    EXPECT_EQ(starred.count(), 1);
    EXPECT_EQ(touched.count(), 1);
    EXPECT_EQ(stored.count(), 1);
}

TEST(BaseProtocol, AProtocolNoSharedPointerOwnsAnswersAnEmptyPointer)
{
    TestProtocol unowned;
    // The standard shared_from_this throws for an object on the stack, whereas these calls answer
    // an empty pointer.
    EXPECT_EQ(unowned.shared_ptr(), nullptr);
    EXPECT_EQ(unowned.shared_ptr_const(), nullptr);
    EXPECT_TRUE(unowned.weak_ptr().expired());

    auto const owned = std::make_shared<TestProtocol>();
    EXPECT_EQ(owned->shared_ptr(), owned);
    EXPECT_EQ(owned->weak_ptr().lock(), owned);

    auto const clone = owned->clone();
    EXPECT_EQ(clone->id(), owned->id());
    // The clone keeps the id but has an owner of its own, so its pointer leads to itself and not
    // to the protocol it was made from.
    EXPECT_EQ(clone->shared_ptr(), clone);
}

TEST(BaseProtocol, ACopyHasItsOwnHandlersOverItsOwnData)
{
    TestProtocol original;
    original.set_name("Lowry");
    original.set_hidden_restriction(data::protocol::RestrictionKey::ProtocolName, true);

    TestProtocol copy(original);
    EXPECT_EQ(copy.type_id(), "osr.test.protocol");
    EXPECT_EQ(copy.workflow_steps_urn(), "osr.test.protocol.workflow.steps");
    // With an empty name the hidden restriction has nothing left to hide, so the copy reports
    // none. A copy still reading the original's data would see "Lowry" and fail the next check.
    copy.set_name("");
    EXPECT_FALSE(copy.has_nonempty_hidden_restrictions());
    EXPECT_TRUE(original.has_nonempty_hidden_restrictions());

    QSignalSpy evaluation(&copy, &TestProtocol::evaluation_changed);
    copy.set_analysis(Analysis::Direct);
    // Exactly one signal: none would mean the copy's reaction was not connected, two that it was
    // connected twice.
    EXPECT_EQ(evaluation.count(), 1);
}

TEST(BaseProtocol, TheFittingAccessorOutlivingItsProtocolSeesNoList)
{
    std::shared_ptr<data::fitting::FittingsParametersAccessor> accessor;
    {
        TestProtocol protocol;
        protocol.set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
        // This shared pointer keeps the accessor alive past the inner scope, at whose end the
        // protocol is destroyed.
        accessor = protocol.fitting_parameters_ptr();
        EXPECT_EQ(accessor.get(), protocol.fitting_parameters());
        EXPECT_EQ(accessor->count(), 2U);
    }
    EXPECT_EQ(accessor->count(), 0U);
    // A write after the protocol is gone has to be dropped, as there is no list left to hold the
    // value.
    accessor->set_parameter_value(0, 1.0);
    EXPECT_TRUE(accessor->parameters().empty());
}

TEST(BaseProtocol, AMovedProtocolTakesTheObjectsItHandedOutAlong)
{
    TestProtocol protocol;
    // Both pointers are taken before the move, so the checks cover objects that already exist and
    // not ones created later on the new thread.
    auto* const accessor = protocol.fitting_parameters();
    auto* const policy = protocol.restriction_policy(data::protocol::RestrictionKey::Logo);
    // The thread is never started: moving a QObject only changes which thread it belongs to, and
    // that can be read without a running event loop.
    QThread worker;

    protocol.move_to_thread(&worker);

    EXPECT_EQ(protocol.thread(), &worker);
    EXPECT_EQ(accessor->thread(), &worker);
    EXPECT_EQ(policy->thread(), &worker);
    // Still the same objects: QML may hold them.
    EXPECT_EQ(protocol.fitting_parameters(), accessor);
    EXPECT_EQ(protocol.restriction_policy(data::protocol::RestrictionKey::Logo), policy);
}
