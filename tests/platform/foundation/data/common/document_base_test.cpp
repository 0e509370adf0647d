/*
 * Drives the accessors that the common and protocol layers put over a plain data record, and
 * checks both what lands in the record and which Qt signals go out. Two small concrete classes
 * supply the record through common_data(), so a test can also change the public record directly
 * and bypass the setters. Emitted attaches its spies before the calls under test. Further tests
 * cover the document type as text, conversion to Qt values, copying, and the protocol a result
 * holds on to.
 */
#include "foundation/data/assay/v1/base_assay.h"
#include "foundation/data/common/v1/common_base_impl.h"
#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/data/protocol/v1/base_protocol_impl.h"

#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>

#include <QSignalSpy>

namespace common = osr::foundation::data::common;
namespace protocol = osr::foundation::data::protocol;
namespace assay = osr::foundation::data::assay;

namespace {

using ProtocolLayers =
    protocol::v1::BaseProtocolImpl<common::v1::CommonProtocolData, protocol::v1::BaseProtocol, common::v1::CommonBaseImpl>;

// The smallest concrete protocol document, adding just the record and the accessors the layers
// reach it through. QObject itself cannot be copied, so the defaulted copy constructor depends on
// the bases supplying their own; without that it would be deleted and the copy test would not
// compile.
class Document : public ProtocolLayers {
public:
    Document() = default;
    Document(Document const&) = default;

    common::v1::CommonProtocolData& common_data() override { return data; }
    common::v1::CommonProtocolData const& common_data() const override { return data; }

    common::v1::CommonProtocolData data;
};

// Takes its protocol in the constructor and passes the shared pointer on to the base. The record
// is of the protocol kind here too, since the base takes the record type as a template parameter.
class Result : public common::v1::CommonBaseImpl<common::v1::CommonProtocolData, assay::v1::BaseAssay> {
public:
    explicit Result(std::shared_ptr<protocol::v1::BaseProtocol> protocol) : CommonBaseImpl(std::move(protocol)) {}
    Result(Result const&) = default;

    common::v1::CommonProtocolData& common_data() override { return data; }
    common::v1::CommonProtocolData const& common_data() const override { return data; }

    common::v1::CommonProtocolData data;
};

// Counts of the signals a setter may emit.
struct Emitted {
    // A spy counts only what is emitted after it is attached, so build this before the first
    // setter call. Changes written straight to the document's data emit nothing and are not
    // counted.
    explicit Emitted(Document& document)
        : name(&document, &Document::name_changed), description(&document, &Document::description_changed),
          logo(&document, &Document::logo_changed), verified(&document, &Document::verified_changed),
          color(&document, &Document::verification_color_changed),
          touched(&document, &Document::last_modified_changed), stored(&document, &Document::storable_data_changed)
    {
    }
    QSignalSpy name, description, logo, verified, color, touched, stored;
};

} // namespace

TEST(CommonBase, NameIsTheCommonMetaEntryAndAnEqualNameChangesNothing)
{
    Document document;
    Emitted emitted(document);

    EXPECT_EQ(document.name(), "");
    // A missing name reads as empty, so setting an empty one counts as no change: no meta entry is
    // created and no signal goes out.
    document.set_name("");
    EXPECT_FALSE(document.data.meta_entries.has_value());
    EXPECT_EQ(emitted.stored.count(), 0);

    auto const before = document.last_modified();
    document.set_name("Protein");
    document.set_name("Protein");
    EXPECT_EQ(document.name(), "Protein");
    EXPECT_EQ(document.q_name(), "Protein");
    ASSERT_EQ(document.data.meta_entries->size(), 1U);
    EXPECT_EQ(document.data.meta_entries->front().key, "osr.foundation.data.common.name");
    EXPECT_EQ(document.data.meta_entries->front().key, std::string(common::v1::CommonBase::URN) + ".name");
    // Two calls with the same name give one round of signals, because the second call finds the
    // value already there.
    EXPECT_EQ((std::array{emitted.name.count(), emitted.touched.count(), emitted.stored.count()}), (std::array<qsizetype, 3>{1, 1, 1}));
    // Greater or equal, as the clock may not have advanced between the two readings.
    EXPECT_GE(document.last_modified(), before);
}

TEST(CommonBase, ProtocolTextsAreMetaEntriesUnderTheProtocolUrn)
{
    Document document;
    Emitted emitted(document);

    document.set_description("Bradford");
    document.set_description("Bradford");
    document.set_supplier("Ostrel");
    document.q_set_manual_link(QUrl("https://example.org/manual.pdf"));

    EXPECT_EQ(emitted.description.count(), 1);
    // Four calls but three changes: the repeated description is skipped, then supplier and manual
    // link add one each.
    EXPECT_EQ(emitted.touched.count(), 3);
    EXPECT_EQ(emitted.stored.count(), 3);
    EXPECT_EQ(document.q_description(), "Bradford");
    EXPECT_EQ(document.supplier(), "Ostrel");
    EXPECT_EQ(document.q_manual_link(), QUrl("https://example.org/manual.pdf"));
    std::vector<std::string> keys;
    for (auto const& entry : *document.data.meta_entries)
        keys.push_back(entry.key);
    // Entries stand in the order in which they were first set, and the repeated description did
    // not add a second one.
    EXPECT_EQ(keys, (std::vector<std::string>{"osr.foundation.data.protocol.description",
                                              "osr.foundation.data.protocol.supplier",
                                              "osr.foundation.data.protocol.manual_link"}));
}

TEST(CommonBase, LogoIsABlobAndTheSameBytesEmitNothing)
{
    Document document;
    Emitted emitted(document);
    // The length is given because the bytes contain a zero, at which the plain literal would end
    // after four characters.
    std::string const bytes("\x89PNG\0\x01", 6);

    document.set_logo(bytes);
    document.set_logo(bytes);
    EXPECT_EQ(document.logo(), bytes);
    ASSERT_EQ(document.data.blobs->size(), 1U);
    EXPECT_EQ(document.data.blobs->front().urn, "osr.foundation.data.protocol.logo_base64");
    EXPECT_EQ(emitted.logo.count(), 1);
    EXPECT_EQ(emitted.stored.count(), 1);

    document.set_logo("");
    EXPECT_EQ(document.logo(), "");
    // Clearing the logo keeps the blob entry and empties its content, so the count stays at one
    // while the signal still fires.
    EXPECT_EQ(document.data.blobs->size(), 1U);
    EXPECT_EQ(emitted.logo.count(), 2);
}

TEST(CommonBase, ClearVerificationActsOnlyOnAVerifiedProtocolAndDoesNotTouch)
{
    Document document;
    Emitted emitted(document);
    document.clear_verification();
    EXPECT_EQ(emitted.stored.count(), 0);

    // Written directly into the record, so the spies still stand at zero when clear_verification()
    // runs.
    document.data.verified = true;
    document.data.verification_color = "#00ff00";
    EXPECT_TRUE(document.verified());
    EXPECT_EQ(document.q_verification_color(), "#00ff00");
    document.clear_verification();
    EXPECT_FALSE(document.verified());
    // The flag is removed, not set to false, so the record returns to the state of one that was
    // never verified.
    EXPECT_FALSE(document.data.verified.has_value());
    EXPECT_FALSE(document.verification_color().has_value());
    EXPECT_EQ((std::array{emitted.verified.count(), emitted.color.count(), emitted.stored.count()}),
              (std::array<qsizetype, 3>{1, 1, 1}));
    EXPECT_EQ(emitted.touched.count(), 0);
}

TEST(CommonBase, SetCreatorStoresWithoutComparingOrTouching)
{
    Document document;
    Emitted emitted(document);
    document.set_creator("Pelquin", "2026.9.3");
    document.set_creator("Pelquin", "2026.9.3");
    EXPECT_EQ(document.creator_name(), "Pelquin");
    EXPECT_EQ(document.creator_version(), "2026.9.3");
    // Both calls count although the second changes nothing, unlike the name and description
    // setters, which compare first.
    EXPECT_EQ(emitted.stored.count(), 2);
    EXPECT_EQ(emitted.touched.count(), 0);
}

TEST(CommonBase, TypeIsReadBackThroughItsText)
{
    Document document;
    document.data.type = 4;
    EXPECT_EQ(document.type(), common::v1::CommonBase::Type::Miravex);
    // A number without a named enumerator has to survive the trip through text: 17 is formatted as
    // "17" and parsed back to 17.
    document.data.type = 17;
    EXPECT_EQ(static_cast<int>(document.type()), 17);
    EXPECT_EQ(fmt::format("{}", common::v1::CommonBase::Type::Undecided), "Undecided");
    EXPECT_EQ(fmt::format("{}", static_cast<common::v1::CommonBase::Type>(17)), "17");
}

TEST(CommonBase, TypeFromText)
{
    struct Case {
        std::string text;
        std::optional<int> value;
    };
    // Names match with exact case, and other text is read as a leading integer: " 7 wells" skips
    // the space, stops after the digit and gives 7. The last case is too large for a 32-bit int
    // and has to come back as an error.
    for (auto const& [text, value] : {Case{"Miravex", 4}, Case{"Undecided", 5}, Case{" 7 wells", 7}, Case{"-3", -3},
                                      Case{"miravex", std::nullopt}, Case{"", std::nullopt},
                                      Case{"99999999999", std::nullopt}}) {
        auto const parsed = common::v1::common_base_type_from_string(text);
        ASSERT_EQ(parsed.has_value(), value.has_value()) << text;
        if (value)
            EXPECT_EQ(static_cast<int>(*parsed), *value) << text;
        else
            EXPECT_FALSE(parsed.error().empty()) << text;
    }
}

TEST(CommonBase, QmlGettersGiveQtValues)
{
    Document document;
    EXPECT_EQ(document.q_id().toString(QUuid::WithoutBraces).toStdString(), boost::uuids::to_string(document.id()));
    // QDateTime holds milliseconds, so the finer time of the record is cut to that before
    // comparing.
    EXPECT_EQ(document.q_last_modified().toMSecsSinceEpoch(),
              std::chrono::duration_cast<std::chrono::milliseconds>(document.last_modified().time_since_epoch()).count());
    EXPECT_EQ(document.property("name").toString(), "");
    // Writing through the Qt property system has to end in the same record entry that name()
    // reads.
    document.setProperty("name", "Lowry");
    EXPECT_EQ(document.name(), "Lowry");
}

TEST(CommonBase, ACopyIsANewUnownedDocumentWithTheSameData)
{
    auto const owned = std::make_shared<Document>();
    owned->set_name("Original");
    EXPECT_EQ(owned->weak_from_this().lock(), owned);

    Document const copy(*owned);
    EXPECT_EQ(copy.id(), owned->id());
    EXPECT_EQ(copy.name(), "Original");
    // The copy lives on the stack and no shared_ptr owns it. Copying must not carry over the weak
    // reference of the original, or the copy would hand out pointers to the other document.
    EXPECT_TRUE(copy.weak_from_this().expired());
}

TEST(BaseAssay, KeepsItsProtocolAndACopySharesIt)
{
    auto const protocol_document = std::make_shared<Document>();
    Result const result(protocol_document);
    Result const copy(result);
    EXPECT_EQ(result.protocol(), protocol_document);
    // The copy points to the same protocol object; the protocol itself is not duplicated.
    EXPECT_EQ(copy.protocol(), protocol_document);
    EXPECT_EQ(copy.id(), result.id());
}
