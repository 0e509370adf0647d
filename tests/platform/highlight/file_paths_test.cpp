/*
 * Checks how text typed into a file dialog becomes a file, a folder or a refusal, and how name
 * filters are split into patterns. Each table row is resolved by resolve_typed_file against a
 * fresh temporary folder, whose path takes the place of "@" in both the typed text and the
 * expected path.
 */
#include "highlight/qml/file_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using osr::highlight::qml::FileChoice;
using osr::highlight::qml::name_filter_globs;
using osr::highlight::qml::resolve_typed_file;
using Kind = FileChoice::Kind;

// What a user types into a file dialog that shows a folder holding "run.csv", "protocol.kvp" and
// the folder "sub".
struct TypedCase {
    char const* name;
    QString typed;
    bool saving;
    // The chosen path, "@" standing for the folder shown; for a refusal the start of the reason (the
    // translation id, as no catalogue is loaded).
    Kind kind;
    QString expected;
    bool exists = false;
    // gtest finds this by argument lookup and prints the name with the numbered test. The names
    // hold blanks, so they could not serve as test names themselves.
    friend void PrintTo(TypedCase const& c, std::ostream* os) { *os << c.name; }
};

class TypedFile : public testing::TestWithParam<TypedCase> {
protected:
    // Runs anew for each row, so no row sees another's files. A constructor cannot use the ASSERT
    // macros, which return from the function, hence EXPECT_TRUE below.
    TypedFile()
    {
        QDir(folder.path()).mkpath(QStringLiteral("sub"));
        for (auto const* name : {"run.csv", "protocol.kvp"}) {
            QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QTemporaryDir folder;
};

TEST_P(TypedFile, IsChosenAsTheUserMeansIt)
{
    auto const& c = GetParam();
    auto const typed = QString(c.typed).replace(QLatin1Char('@'), folder.path());
    // The last argument is the extension to add when saving. Opening passes none, so "protocol"
    // can become protocol.kvp only by way of the patterns.
    auto const choice = resolve_typed_file(QUrl::fromLocalFile(folder.path()), typed, c.saving,
                                           {QStringLiteral("*.csv"), QStringLiteral("*.kvp")},
                                           c.saving ? QStringLiteral("csv") : QString());
    ASSERT_EQ(choice.kind, c.kind) << choice.reason.toStdString();
    // A refusal has no path to compare, so its row's exists value is not looked at.
    if (c.kind == Kind::Refused) {
        EXPECT_TRUE(choice.reason.startsWith(c.expected)) << choice.reason.toStdString();
        return;
    }
    EXPECT_EQ(choice.url, QUrl::fromLocalFile(QString(c.expected).replace(QLatin1Char('@'), folder.path())));
    EXPECT_EQ(choice.exists, c.exists);
}

// When saving, "run" gains .csv and so meets the existing run.csv, while "sub" is recognised as a
// folder before any extension is added. "Reader #2 1.5" still gains .csv, as ".5" does not count
// as its extension, and its hash must stay in the path rather than start a URL fragment. The file
// URL row needs a folder path that begins with a slash.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedFile,
    testing::Values(
        TypedCase{"a name without its extension", QStringLiteral("result"), true, Kind::File, QStringLiteral("@/result.csv")},
        TypedCase{"a name with it", QStringLiteral("result.csv"), true, Kind::File, QStringLiteral("@/result.csv")},
        TypedCase{"blanks around the name", QStringLiteral("  result \t"), true, Kind::File,
                  QStringLiteral("@/result.csv")},
        TypedCase{"a name with dots and a hash", QStringLiteral("Reader #2 1.5"), true, Kind::File,
                  QStringLiteral("@/Reader #2 1.5.csv")},
        TypedCase{"an existing file", QStringLiteral("run"), true, Kind::File, QStringLiteral("@/run.csv"), true},
        TypedCase{"a path into a folder", QStringLiteral("sub/result"), true, Kind::File, QStringLiteral("@/sub/result.csv")},
        TypedCase{"an absolute path", QStringLiteral("@/sub/../result.csv"), true, Kind::File,
                  QStringLiteral("@/result.csv")},
        TypedCase{"a file URL", QStringLiteral("file://@/result"), true, Kind::File, QStringLiteral("@/result.csv")},
        TypedCase{"a folder is shown", QStringLiteral("sub"), true, Kind::Folder, QStringLiteral("@/sub"), true},
        TypedCase{"a folder with its slash", QStringLiteral("sub/"), false, Kind::Folder, QStringLiteral("@/sub"), true},
        TypedCase{"a missing folder", QStringLiteral("none/result"), true, Kind::Refused,
                  QStringLiteral("file-error-folder-missing")},
        TypedCase{"a missing folder with its slash", QStringLiteral("none/"), false, Kind::Refused,
                  QStringLiteral("file-error-folder-missing")},
        TypedCase{"nothing typed", QStringLiteral("  "), true, Kind::Refused, QStringLiteral("file-dialog-error-no-name")},
        TypedCase{"an existing file to open", QStringLiteral("run.csv"), false, Kind::File, QStringLiteral("@/run.csv"),
                  true},
        TypedCase{"a name to open without its extension", QStringLiteral("protocol"), false, Kind::File,
                  QStringLiteral("@/protocol.kvp"), true},
        TypedCase{"a missing file to open", QStringLiteral("other"), false, Kind::Refused,
                  QStringLiteral("file-error-file-missing")}));

// The folder shown is the root, so a tilde taken as a relative name would give "/~" instead.
TEST(TypedFileHome, TheTildeIsTheHomeFolder)
{
    auto const choice = resolve_typed_file(QUrl::fromLocalFile(QStringLiteral("/")), QStringLiteral("~"), true, {}, {});
    EXPECT_EQ(choice.kind, Kind::Folder);
    EXPECT_EQ(choice.url, QUrl::fromLocalFile(QDir::homePath()));
}

TEST(NameFilterGlobs, AreThePatternsInParentheses)
{
    // Patterns come out in filter order, as one flat list. The parentheses around the expected
    // list keep its commas from splitting the macro's arguments.
    EXPECT_EQ(name_filter_globs({QStringLiteral("Images (*.jpg *.png)"), QStringLiteral("CSV (*.csv)")}),
              (QStringList{QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.csv")}));
    // A filter without parentheses is itself the pattern.
    EXPECT_EQ(name_filter_globs({QStringLiteral("*.txt")}), QStringList{QStringLiteral("*.txt")});
    EXPECT_TRUE(name_filter_globs({}).isEmpty());
}

} // namespace
