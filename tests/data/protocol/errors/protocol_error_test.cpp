// The error object of one protocol: what it recomputes on, when it announces, and what it keeps.

#include "plate_components.h"

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_model.h"
#include "data/protocol/errors/protocol_error.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cstddef>
#include <new>
#include <memory>

namespace {

using data::protocol::Analysis;
using data::protocol::errors::ProtocolError;
using data::protocol::miravex::MiravexProtocol;
using data::protocol::pelquin::PelquinProtocol;
using data::protocol::zorvane::ZorvaneProtocol;
using Type = ProtocolError::Type;

// The spy is declared after the error object, so it connects to a finished object and is destroyed
// before it. Each test starts with nothing bound and a count of zero, which lets the tests add up
// exact numbers of announcements.
class ProtocolErrorObject : public testing::Test {
protected:
    ProtocolError error;
    QSignalSpy updated{&error, &ProtocolError::error_updated};
};

} // namespace

TEST_F(ProtocolErrorObject, StartsWithoutFindings)
{
    EXPECT_FALSE(error.has_errors());
    EXPECT_FALSE(error.has_error(Type::General));
    // A type without a finding gives a null text, which is stricter than an empty one.
    EXPECT_TRUE(error.error_text(Type::NoWavelength).isNull());
    EXPECT_EQ(updated.count(), 0);
}

TEST_F(ProtocolErrorObject, BindingComputesTheFindingsOnceForTheSameProtocol)
{
    auto const protocol = std::make_shared<PelquinProtocol>();
    error.set_protocol(protocol);
    // Binding the protocol that is already bound is no change, so only the first call recomputes
    // and announces.
    error.set_protocol(protocol);

    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(error.has_errors());
    EXPECT_TRUE(error.has_error(Type::NoWavelength));
    // With no translator installed the text is the bare message id.
    EXPECT_EQ(error.error_text(Type::NoWavelength), "protocol-error-no-wavelength");
    EXPECT_TRUE(error.error_text(Type::General).isNull());

    // The setter reaches the error object by signal, and the findings are up to date as soon as it
    // returns; no event loop runs here.
    protocol->set_wavelength(450);
    EXPECT_FALSE(error.has_errors());
}

TEST_F(ProtocolErrorObject, AnUndecidedProtocolHasNoFindings)
{
    error.set_protocol(std::make_shared<data::protocol::undecided::UndecidedProtocol>());
    // Binding announces once even when the recomputation finds nothing.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FALSE(error.has_errors());
}

TEST_F(ProtocolErrorObject, AnEmptyBindingClearsTheFindingsOnce)
{
    auto const protocol = std::make_shared<PelquinProtocol>();
    error.set_protocol(protocol);
    error.set_protocol({});
    // One announcement for binding and one for clearing; the second empty binding below finds
    // nothing bound and adds none.
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FALSE(error.has_errors());

    error.set_protocol({});
    EXPECT_EQ(updated.count(), 2);
}

TEST_F(ProtocolErrorObject, FindingsOfADestroyedProtocolStayUntilTheNextRecomputation)
{
    auto protocol = std::make_shared<PelquinProtocol>();
    error.set_protocol(protocol);
    // This drops the last owner, as the error object does not keep a protocol alive. Its binding
    // then already counts as empty, so the empty binding that follows is no change: nothing is
    // recomputed and the old finding stays.
    protocol.reset();

    error.set_protocol({});
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(error.has_error(Type::NoWavelength));

    error.set_standards_model(nullptr); // the same (null) model: nothing
    EXPECT_EQ(updated.count(), 1);
    QStringListModel standards;
    // A different model does force a recomputation. It finds no protocol any more, and this is
    // what clears the old finding.
    error.set_standards_model(&standards);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FALSE(error.has_errors());
}

TEST_F(ProtocolErrorObject, EveryStoreRecomputesOnce)
{
    auto const protocol = std::make_shared<PelquinProtocol>();
    error.set_protocol(protocol);
    QSignalSpy const stored(protocol.get(), &PelquinProtocol::storable_data_changed);

    protocol->set_name("Renamed");
    protocol->set_description("Described");

    EXPECT_EQ(stored.count(), 2);
    // Binding gives the 1 and each of the two stores adds one, so the total is 3.
    EXPECT_EQ(updated.count(), 1 + stored.count());
}

TEST_F(ProtocolErrorObject, TheCurveParametersCountAsChanges)
{
    auto const protocol = std::make_shared<PelquinProtocol>();
    protocol->set_wavelength(450);
    protocol->set_analysis(Analysis::Regression);
    protocol->set_with_standard(false);
    protocol->q_set_fitting_mode(data::protocol::FittingMode::LinearRegression);
    error.set_protocol(protocol);
    // Without standards the line needs given parameter values, and none are set yet. The assertion
    // makes sure there is a finding for the loop below to remove.
    ASSERT_TRUE(error.has_error(Type::FittingParameterUndefined));

    // These writes go through the accessor and not through a setter of the protocol, so the error
    // object has to follow changes made there as well.
    auto* parameters = protocol->fitting_parameters();
    for (std::size_t index = 0; index < parameters->count(); ++index)
        parameters->set_parameter_value(index, 2.0);

    EXPECT_FALSE(error.has_errors());
}

TEST_F(ProtocolErrorObject, AProtocolNoLongerBoundIsNoLongerWatched)
{
    auto const first = std::make_shared<ZorvaneProtocol>();
    auto const second = std::make_shared<PelquinProtocol>();
    error.set_protocol(first);
    first->set_wavelengths({450});
    // How often this setter stores is left open; the test only needs the count reached while the
    // first protocol was bound.
    auto const while_bound = updated.count();
    EXPECT_GT(while_bound, 1);

    error.set_protocol(second);
    first->set_wavelengths({620});
    first->set_name("Not watched");
    first->fitting_parameters()->set_parameters({});

    // The one extra announcement comes from binding the second protocol. The three edits of the
    // first, one of them through its parameter accessor, add nothing.
    EXPECT_EQ(updated.count(), while_bound + 1);
    EXPECT_TRUE(error.has_error(Type::NoWavelength)); // the Pelquin protocol's
}

TEST_F(ProtocolErrorObject, AReplacedRecordIsJudgedAgain)
{
    auto const protocol = std::make_shared<PelquinProtocol>();
    protocol->set_wavelength(450);
    error.set_protocol(protocol);
    ASSERT_FALSE(error.has_error(Type::NoWavelength));
    auto const before = updated.count();

    *protocol = PelquinProtocol(); // a record without wavelength, taken in place

    // Assignment changes the content but keeps the object and its address, so the binding stays in
    // force and the replacement counts as a single change.
    EXPECT_EQ(updated.count(), before + 1);
    EXPECT_TRUE(error.has_error(Type::NoWavelength));
}

TEST_F(ProtocolErrorObject, EditsOfTheStandardsModelRecompute)
{
    QStringListModel standards({QStringLiteral("1.0"), QStringLiteral("2.0")});
    auto const protocol = std::make_shared<PelquinProtocol>();
    error.set_protocol(protocol);
    error.set_standards_model(&standards);
    error.set_standards_model(&standards);
    // One for the protocol and one for the model; setting the same model again adds none.
    EXPECT_EQ(updated.count(), 2);

    standards.setData(standards.index(0, 0), QStringLiteral("1.5"));
    EXPECT_EQ(updated.count(), 3);

    error.set_standards_model(nullptr);
    standards.setData(standards.index(1, 0), QStringLiteral("2.5"));
    // Taking the model away is itself a change and gives the fourth announcement. The edit after
    // it comes from a model no longer watched.
    EXPECT_EQ(updated.count(), 4);
}

// A standards table is made again when the page is; the new one may lie where the old one lay.
TEST_F(ProtocolErrorObject, ANewStandardsModelAtTheOldOnesAddressIsWatched)
{
    auto const protocol = std::make_shared<PelquinProtocol>();
    error.set_protocol(protocol);
    // Raw storage with the model's size and alignment lets two models be built one after the other
    // at the same address. Comparing the bare address would take the second for the first and
    // leave it unwatched.
    alignas(QStringListModel) std::byte place[sizeof(QStringListModel)];
    auto* const first = new (place) QStringListModel({QStringLiteral("1.0")});
    error.set_standards_model(first);
    first->~QStringListModel();

    auto* const second = new (place) QStringListModel({QStringLiteral("2.0")});
    error.set_standards_model(second);
    auto const before = updated.count();
    second->setData(second->index(0, 0), QStringLiteral("2.5"));
    EXPECT_EQ(updated.count(), before + 1);
    // Objects made by placement new are not destroyed with their storage, so the destructor has to
    // be called by hand.
    second->~QStringListModel();
}

TEST_F(ProtocolErrorObject, PlateSettingsRecompute)
{
    auto const series = kivo::test::plate::standard({1.0});
    auto const protocol = std::make_shared<MiravexProtocol>(kivo::test::plate::record_of(
        {.known = {series}, .layout = kivo::test::plate::layout(96, {{0, series.id, 0}})}));
    protocol->set_filter_set(470, 490, 510, 530);
    protocol->set_analysis(Analysis::Regression);
    protocol->q_set_fitting_mode(data::protocol::FittingMode::LinearRegression);
    error.set_protocol(protocol);
    // With a measured standard the curve is fitted from the plate, so missing parameter values are
    // no finding yet.
    ASSERT_FALSE(error.has_errors());

    // Now the curve is to come from the stored parameters, which hold no values, so the same
    // fitting mode becomes a finding.
    protocol->set_predefined_parameters(true);
    EXPECT_TRUE(error.has_error(Type::FittingParameterUndefined));
    protocol->set_filter_sets({});
    EXPECT_EQ(error.error_text(Type::General), "no-filter-set-selected");
}

namespace {

// Knows a single message id. The null string for every other id tells Qt that this translator has
// no translation.
class GermanCatalogue : public QTranslator {
public:
    QString translate(char const*, char const* id, char const*, int) const override
    {
        return QByteArrayView(id) == "protocol-error-no-wavelength" ? QStringLiteral("Die Wellenlänge fehlt") : QString();
    }
    // A translator with no loaded file reports itself empty, and Qt sends no language change event
    // for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(ProtocolErrorObject, ALanguageChangeTranslatesTheMessagesAgain)
{
    auto const protocol = std::make_shared<PelquinProtocol>();
    error.set_protocol(protocol);
    GermanCatalogue german;
    QCoreApplication::installTranslator(&german); // sends the language change

    // The announcement may come after the installation has returned, so the test waits for it: one
    // for binding, one for the new language.
    EXPECT_TRUE(kivo::test::wait_for([&] { return updated.count() == 2; }, 5000));
    EXPECT_EQ(error.error_text(Type::NoWavelength), QStringLiteral("Die Wellenlänge fehlt"));
    // Other tests in this process compare with bare message ids, so the translator must not stay
    // installed.
    QCoreApplication::removeTranslator(&german);
}

TEST(ProtocolListErrors, AStoredChangeJudgesTheRowAgain)
{
    using List = data::protocol::pelquin::PelquinProtocolModel;
    // The check is set on the class and not on one list, so it has to be in place before the role
    // is read and is taken out again at the end.
    data::protocol::ProtocolListModel::set_error_check(&data::protocol::errors::has_protocol_errors);
    List list;
    ASSERT_TRUE(list.insertRows(0, 1));
    auto const protocol = list.rows().front();
    protocol->q_set_new(false);
    EXPECT_EQ(list.data(list.index(0), List::ErrorRole), QVariant(true));
    QSignalSpy const changed(&list, &QAbstractItemModel::dataChanged);

    protocol->set_wavelength(450);

    // The third argument of the signal lists the changed roles. One signal naming the error role
    // is enough, as a store may announce other roles too.
    EXPECT_TRUE(std::ranges::any_of(changed, [](QList<QVariant> const& arguments) {
        return arguments.at(2).value<QList<int>>().contains(List::ErrorRole);
    }));
    EXPECT_EQ(list.data(list.index(0), List::ErrorRole), QVariant(false));
    data::protocol::ProtocolListModel::set_error_check(nullptr);
}
