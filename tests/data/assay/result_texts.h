/*
 * Gives result tests fixed English wording to compare with and a second opinion on the CSV they
 * produce. A test built on the fixture has its id-to-text map passed to EnglishTest on
 * construction, so expected titles and values can be written as plain text. The CSV helper sends a
 * text through a python3 child process and returns the parsed fields, so the output is judged by a
 * parser other than the code that wrote it. The two parts share no state; the helper needs python3
 * to be found when the test runs.
 */
#pragma once

// What the result model tests share: the English texts of the ids the result models translate,
// installed with the en_US locale for one test, and a CSV text read back by python3's csv module.

#include "english_catalogue.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace kivo::test::results {

// The English texts of the result models' ids.
inline QHash<QString, QString> result_texts()
{
    // "%1" is the place where QString::arg puts a value: "Corrected #%1" with 2 becomes "Corrected
    // #2". Some ids share one text, such as the two that read "Name", so a comparison of texts
    // cannot tell which of them a model used.
    return {
        {QStringLiteral("unit-seconds"), QStringLiteral("seconds")},
        {QStringLiteral("column-title-name"), QStringLiteral("Name")},
        {QStringLiteral("column-title-position"), QStringLiteral("Position(s)")},
        {QStringLiteral("column-title-readout"), QStringLiteral("Readout")},
        {QStringLiteral("column-title-result"), QStringLiteral("Result")},
        {QStringLiteral("column-title-concentration"), QStringLiteral("Concentration")},
        {QStringLiteral("column-title-corrected"), QStringLiteral("Corrected")},
        {QStringLiteral("column-title-corrected-multi"), QStringLiteral("Corrected #%1")},
        {QStringLiteral("column-title-mean"), QStringLiteral("Mean")},
        {QStringLiteral("column-title-values"), QStringLiteral("%1 Values")},
        {QStringLiteral("column-title-readout-multi"), QStringLiteral("Readout #%1")},
        {QStringLiteral("column-title-readout-single"), QStringLiteral("Readout")},
        {QStringLiteral("column-validation-title-status"), QStringLiteral("Status")},
        {QStringLiteral("column-validation-title-name"), QStringLiteral("Name")},
        {QStringLiteral("column-validation-title-formula"), QStringLiteral("Formula")},
        {QStringLiteral("column-validation-title-blank-correction"), QStringLiteral("Blank correction")},
        {QStringLiteral("column-validation-title-reason"), QStringLiteral("Reason")},
        {QStringLiteral("validation-reason-missing-value"),
         QStringLiteral("A value it compares is missing: a reading, or the blank to correct it with.")},
        {QStringLiteral("quantity-out-of-range-no-finite-value"),
         QStringLiteral("Out of Range: division by zero or a number beyond any value")},
        {QStringLiteral("validation-result-pass"), QStringLiteral("Pass")},
        {QStringLiteral("validation-result-fail"), QStringLiteral("Fail")},
        {QStringLiteral("validation-result-warning"), QStringLiteral("Warning")},
        {QStringLiteral("validation-blank-status-on"), QStringLiteral("On")},
        {QStringLiteral("validation-blank-status-off"), QStringLiteral("Off")},
        {QStringLiteral("validation-result-table-title"), QStringLiteral("Assay Validation")},
        {QStringLiteral("synopsis-value-overridden"), QStringLiteral("(renamed)")},
        {QStringLiteral("synopsis-value-enabled"), QStringLiteral("Yes")},
        {QStringLiteral("well-label-blank"), QStringLiteral("Blank")},
        {QStringLiteral("well-label-standard"), QStringLiteral("Standard")},
        {QStringLiteral("well-label-sample"), QStringLiteral("Sample")},
    };
}

// Each test gets a new fixture object, and the base class receives the texts in the constructor,
// before the test body runs. A translated id that a test compares in English needs an entry in the
// map above.
class ResultTextsTest : public EnglishTest {
protected:
    ResultTextsTest()
        : EnglishTest(result_texts())
    {
    }
};

// The rows python3's csv module reads from `text` with `delimiter`, each field as it came back.
inline std::vector<QStringList> read_back_by_python(QString const& text, QString const& delimiter)
{
    // Fields are written back separated by U+001E and rows by U+001D, which no test text holds.
    static QString const script = QStringLiteral(
        "import csv, io, sys\n"
        "data = sys.stdin.buffer.read().decode('utf-8')\n"
        "rows = csv.reader(io.StringIO(data, newline=''), delimiter=sys.argv[1], strict=True)\n"
        "sys.stdout.buffer.write('\\x1d'.join('\\x1e'.join(r) for r in rows).encode('utf-8'))\n");
    QProcess python;
    // The arguments go to the process as a list without a shell, so a semicolon or tab arrives
    // unchanged. After "-c" and the script, the delimiter is sys.argv[1].
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, delimiter});
    // A fatal assertion cannot be used here because it returns without a value, so the failure is
    // recorded and the function carries on.
    if (!python.waitForStarted())
        ADD_FAILURE() << "python3 did not start";
    python.write(text.toUtf8());
    // The script reads until the end of its input. Without this close it would wait for more, and
    // the wait below has no time limit.
    python.closeWriteChannel();
    python.waitForFinished(-1);
    // In strict mode the csv module raises an error on malformed input, which ends python with a
    // non-zero code; its message is then shown in the failure.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<QStringList> rows;
    auto const out = QString::fromUtf8(python.readAllStandardOutput());
    // With ";" as the delimiter, "a;b" and "c" on two lines come back as the rows {a, b} and {c}.
    // Splitting an empty output still gives one part, so an empty text returns one row with one
    // empty field.
    for (auto const& row : out.split(QChar(0x1D)))
        rows.push_back(row.split(QChar(0x1E)));
    return rows;
}

} // namespace kivo::test::results
