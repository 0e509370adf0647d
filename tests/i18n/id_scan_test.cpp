/*
 * Runs the scanner on small C++ and QML snippets held in raw strings and compares the ids it
 * reports, in order, with the expected list. The cases cover ids in calls, id-shaped texts outside
 * calls, texts that must be passed over, and ids put together at run time.
 */
#include "id_scan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using kivo::test::IdUse;
using kivo::test::scan_ids;

QStringList ids_of(std::vector<IdUse> const& uses)
{
    QStringList ids;
    for (auto const& use : uses)
        ids.append(use.id);
    return ids;
}

IdUse const& use_of(std::vector<IdUse> const& uses, QString const& id)
{
    auto const it = std::ranges::find(uses, id, &IdUse::id);
    EXPECT_NE(it, uses.end()) << id.toStdString();
    return *it;
}

TEST(IdScan, FindsIdsInCallsAndIdShapedTexts)
{
    auto const scan = scan_ids(QStringLiteral(R"cpp(
        //% "Blank"
        auto a = qtTrId("well-label-blank");
        auto b = qtTrId( "formula-variable-column-title-readout" ).arg(2);
        char const* c = QT_TRID_NOOP("standard");
        rows.push_back(check_row("with-blank"));
        auto d = QStringLiteral("ST_%1[%2]");
        auto e = qtTrId(id_variable);
    )cpp"),
                               QStringLiteral("a.cpp"), false);
    // Ids from calls come first, loose texts after them. The call makes standard an id though it
    // has no hyphen; ST_%1[%2] has the wrong shape, and the call with a variable has no literal.
    EXPECT_EQ(ids_of(scan.uses), (QStringList{"well-label-blank", "formula-variable-column-title-readout",
                                              "standard", "with-blank"}));
    EXPECT_TRUE(use_of(scan.uses, QStringLiteral("well-label-blank")).in_call);
    EXPECT_EQ(use_of(scan.uses, QStringLiteral("well-label-blank")).line, 3);
    EXPECT_TRUE(use_of(scan.uses, QStringLiteral("formula-variable-column-title-readout")).filled_with_arg);
    EXPECT_FALSE(use_of(scan.uses, QStringLiteral("with-blank")).in_call);
    EXPECT_TRUE(scan.prefixes.empty());
}

TEST(IdScan, SkipsCommentsRawStringsCharactersAndUuids)
{
    auto const scan = scan_ids(QStringLiteral(R"cpp(
        // qtTrId("commented-out")
        /* "block-comment" */
        auto json = R"({"raw-string": 1})";
        auto quote = '"'; auto x = qtTrId("after-quote");
        auto uuid = "a1b2c3d4-0000-4000-8000-00000000abcd";
        auto url = "https://example.org//x-y"; // "trailing-comment"
    )cpp"),
                               QStringLiteral("b.cpp"), false);
    // If the character literal '"' were taken for the start of a string, it would swallow the call
    // after it and after-quote would be lost.
    EXPECT_EQ(ids_of(scan.uses), QStringList{"after-quote"});
}

TEST(IdScan, KeepsIdsBuiltAtRunTimeApart)
{
    auto const scan = scan_ids(QStringLiteral(R"qml(
        Text { text: qsTrId('unit-' + unit) }
        Text { text: qsTrId("unit-seconds") }
    )qml"),
                               QStringLiteral("c.qml"), true);
    // Script mode is what makes 'unit-' a string; the plus sign after it sends it to the prefixes.
    EXPECT_EQ(ids_of(scan.prefixes), QStringList{"unit-"});
    EXPECT_EQ(ids_of(scan.uses), QStringList{"unit-seconds"});
}

} // namespace
