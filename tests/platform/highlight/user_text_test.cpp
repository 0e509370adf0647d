/*
 * Checks the two forms made from a name a user typed: the one shown inside other text and the one
 * used in a file name. Each row gives the same typed text to shown_user_text and
 * file_name_of_user_text, and both must drop the direction controls.
 */
#include "highlight/qml/user_text.h"

#include <gtest/gtest.h>

namespace {

using osr::highlight::qml::file_name_of_user_text;
using osr::highlight::qml::shown_user_text;

QString const isolate = QStringLiteral("\u2068");
QString const pop = QStringLiteral("\u2069");

struct NameCase {
    char const* what;
    QString typed;
    QString shown;
    QString file_name;
    friend void PrintTo(NameCase const& c, std::ostream* os) { *os << c.what; }
};

class UserName : public testing::TestWithParam<NameCase> {};

// A name is shown as it was typed, apart from the controls that would reorder it; the isolates
// around it keep it from reordering the text it stands in.
TEST_P(UserName, IsShownIsolatedWithoutItsDirectionControls)
{
    EXPECT_EQ(shown_user_text(GetParam().typed), GetParam().shown);
    EXPECT_EQ(file_name_of_user_text(GetParam().typed), GetParam().file_name);
}

// A name left empty, as by the row of controls alone, gets no isolates around it. The last row
// shows where the two forms part: the shown one keeps blanks, slashes and line breaks, while the
// file name loses the outer blanks, both kinds of slash, the tab and the newline, giving "..abcd".
INSTANTIATE_TEST_SUITE_P(
    Names, UserName,
    testing::Values(
        NameCase{"plain", QStringLiteral("Nitrate 2"), isolate + QStringLiteral("Nitrate 2") + pop, QStringLiteral("Nitrate 2")},
        NameCase{"empty", QString(), QString(), QString()},
        NameCase{"an override that would show exe.doc", QStringLiteral("A\u202ecod.exe\u202c B"),
                 isolate + QStringLiteral("Acod.exe B") + pop, QStringLiteral("Acod.exe B")},
        NameCase{"embeddings and isolates of its own",
                 QStringLiteral("\u202aa\u202bb\u202dc\u2066d\u2067e\u2068f\u2069"),
                 isolate + QStringLiteral("abcdef") + pop, QStringLiteral("abcdef")},
        NameCase{"only controls", QStringLiteral("\u202e\u202c"), QString(), QString()},
        NameCase{"right-to-left letters stay", QStringLiteral("\u05e9\u05dc\u05d5\u05dd 1"),
                 isolate + QStringLiteral("\u05e9\u05dc\u05d5\u05dd 1") + pop, QStringLiteral("\u05e9\u05dc\u05d5\u05dd 1")},
        NameCase{"folders and line breaks", QStringLiteral(" ../a\\b\tc\nd "),
                 isolate + QStringLiteral(" ../a\\b\tc\nd ") + pop, QStringLiteral("..abcd")}));

} // namespace
