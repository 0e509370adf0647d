/*
 * Checks how a chosen URL becomes a local path, or a reason that the user can read, and how a URL
 * is shown as text. Each table row passes through the fixture, which puts its temporary folder in
 * place of "@", builds the URL in one of two ways and hands it to local_file with a use and an
 * extension. The result holds either the path or the error, and an empty expected path in the row
 * selects which of the two is compared. The rows rely on a folder named sub.csv and a file named
 * run.kvr, which the fixture makes beforehand.
 */
#include "controllers/local_file.h"
#include "english_texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using controllers::detail::FileUse;

// A URL the way it reaches a controller: a file URL, a bare path (what a typed name once gave),
// or anything else.
struct LocalFileCase {
    char const* name;
    // "@" stands for the test's folder.
    QString url;
    // True builds the URL with QUrl::fromLocalFile; false parses the text as a URL, so a bare path
    // ends up without a scheme.
    bool file_url;
    FileUse use;
    // Appended when writing unless the name already ends in it, in the same letter case: "run.CSV"
    // becomes "run.CSV.csv". A read leaves the name as it is.
    QString extension;
    // The chosen path ("@" for the folder), or empty when refused.
    QString path;
    // The user's reason when refused ("@" for the folder).
    QString reason;
    friend void PrintTo(LocalFileCase const& c, std::ostream* os) { *os << c.name; }
};

class LocalFile : public testing::TestWithParam<LocalFileCase> {
protected:
    LocalFile()
    {
        // The folder's own name ends in .csv, so writing to "@/sub" meets it only after the
        // extension is added, while the read case names it directly.
        QDir(folder.path()).mkpath(QStringLiteral("sub.csv"));
        QFile existing(folder.filePath(QStringLiteral("run.kvr")));
        EXPECT_TRUE(existing.open(QIODevice::WriteOnly));
    }

    [[nodiscard]] QString in_folder(QString text) const { return text.replace(QLatin1Char('@'), folder.path()); }

    // Held as a member so that the reasons are in English while the body compares them word for
    // word.
    kivo::test::EnglishTexts english;
    QTemporaryDir folder;
};

TEST_P(LocalFile, NamesTheFileOrSaysWhyNot)
{
    auto const& c = GetParam();
    auto const text = in_folder(c.url);
    // Parsing a bare path cuts it at "?" and "#": "@/Run ?1 #2" gives the path "@/Run ", the query
    // "1 " and the fragment "2". The row still expects the whole name back, so local_file has to
    // put the parts together again.
    auto const url = c.file_url ? QUrl::fromLocalFile(text) : QUrl(text);
    auto const chosen = controllers::detail::local_file(url, c.use, c.extension);
    // A row with an empty path expects a refusal, so its reason has to be filled in; the two
    // fields are alternatives.
    if (c.path.isEmpty()) {
        ASSERT_FALSE(chosen.has_value());
        EXPECT_EQ(chosen.error(), in_folder(c.reason));
        return;
    }
    ASSERT_TRUE(chosen.has_value()) << chosen.error().toStdString();
    EXPECT_EQ(QString::fromStdString(chosen->string()), in_folder(c.path));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LocalFile,
    testing::Values(
        LocalFileCase{"typed name gets the extension", QStringLiteral("@/run"), true, FileUse::Write, QStringLiteral(".csv"),
                      QStringLiteral("@/run.csv"), {}},
        LocalFileCase{"typed name with the extension", QStringLiteral("@/run.csv"), true, FileUse::Write,
                      QStringLiteral(".csv"), QStringLiteral("@/run.csv"), {}},
        LocalFileCase{"another letter case is no extension", QStringLiteral("@/run.CSV"), true, FileUse::Write,
                      QStringLiteral(".csv"), QStringLiteral("@/run.CSV.csv"), {}},
        LocalFileCase{"a name with dots", QStringLiteral("@/Reader 1.5 #2"), true, FileUse::Write, QStringLiteral(".zip"),
                      QStringLiteral("@/Reader 1.5 #2.zip"), {}},
        LocalFileCase{"a path without a scheme", QStringLiteral("@/pelquin-copy"), false, FileUse::Write,
                      QStringLiteral(".kvp"), QStringLiteral("@/pelquin-copy.kvp"), {}},
        LocalFileCase{"a path without a scheme holding ? and #", QStringLiteral("@/Run ?1 #2"), false, FileUse::Write,
                      QStringLiteral(".kvp"), QStringLiteral("@/Run ?1 #2.kvp"), {}},
        LocalFileCase{"an existing file is replaced", QStringLiteral("@/run.kvr"), true, FileUse::Write,
                      QStringLiteral(".kvr"), QStringLiteral("@/run.kvr"), {}},
        LocalFileCase{"a folder is no file", QStringLiteral("@/sub"), true, FileUse::Write, QStringLiteral(".csv"), {},
                      QStringLiteral("'@/sub.csv' is a folder, not a file.")},
        LocalFileCase{"a folder's URL", QStringLiteral("@/"), true, FileUse::Write, QStringLiteral(".csv"), {},
                      QStringLiteral("'@/' is a folder, not a file.")},
        LocalFileCase{"a missing folder", QStringLiteral("@/none/run"), true, FileUse::Write, QStringLiteral(".csv"), {},
                      QStringLiteral("The folder '@/none' does not exist.")},
        LocalFileCase{"a relative path without a scheme", QStringLiteral("run.csv"), false, FileUse::Write,
                      QStringLiteral(".csv"), {}, QStringLiteral("'run.csv' is not a file on this computer.")},
        LocalFileCase{"another scheme", QStringLiteral("https://example.org/run.csv"), false, FileUse::Write,
                      QStringLiteral(".csv"), {},
                      QStringLiteral("'https://example.org/run.csv' is not a file on this computer.")},
        LocalFileCase{"nothing chosen", {}, false, FileUse::Write, QStringLiteral(".csv"), {},
                      QStringLiteral("No file was chosen.")},
        LocalFileCase{"an existing file to read", QStringLiteral("@/run.kvr"), true, FileUse::Read, {},
                      QStringLiteral("@/run.kvr"), {}},
        LocalFileCase{"reading adds no extension", QStringLiteral("@/run"), true, FileUse::Read, QStringLiteral(".kvr"), {},
                      QStringLiteral("The file '@/run' does not exist.")},
        LocalFileCase{"a folder to read", QStringLiteral("@/sub.csv"), true, FileUse::Read, {}, {},
                      QStringLiteral("'@/sub.csv' is a folder, not a file.")}));

TEST(ShownPath, IsTheLocalPathOrTheUrl)
{
    // fromLocalFile keeps "#" as part of the path instead of starting a fragment, and the shown
    // text has to give it back unescaped.
    EXPECT_EQ(controllers::detail::shown_path(QUrl::fromLocalFile(QStringLiteral("/data/Run #2.kvr"))),
              QStringLiteral("/data/Run #2.kvr"));
    // With another scheme the whole URL is shown, with %20 decoded to a space.
    EXPECT_EQ(controllers::detail::shown_path(QUrl(QStringLiteral("https://example.org/a%20b"))),
              QStringLiteral("https://example.org/a b"));
}

} // namespace
