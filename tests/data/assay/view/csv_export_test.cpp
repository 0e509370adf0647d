// The CSV export document of a result: its head, the synopsis rows by section and the tables'
// blocks, in the decimal point and delimiter the locale or the user's options choose.

#include "assay_fixture.h"
#include "result_texts.h"

#include "data/assay/view/csv_export.h"
#include "data/meta/meta_row.h"

namespace kivo::test::assay {
namespace {

using data::meta::MetaKind;
using data::well_data::LabelType;
using kivo::test::results::ResultTextsTest;
using Number = osr::foundation::data::v2::DoubleValue;

using CsvExportTest = ResultTextsTest;

TEST_F(CsvExportTest, TheLocaleChoosesTheDecimalPointAndTheDelimiter)
{
    // The default locale is global to the process and is read when the format is made, so it has
    // to be set before each call. A locale with a decimal comma needs another delimiter, or 2,5
    // would split into two cells.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto const german = data::assay::view::csv_export_format(nullptr);
    EXPECT_EQ(german.decimal_point, QStringLiteral(","));
    EXPECT_EQ(german.delimiter, QStringLiteral(";"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto const english = data::assay::view::csv_export_format(nullptr);
    EXPECT_EQ(english.decimal_point, QStringLiteral("."));
    EXPECT_EQ(english.delimiter, QStringLiteral(","));
}

TEST_F(CsvExportTest, TheDocumentHoldsTheHeadTheSynopsisAndTheTablesWithRows)
{
    auto const assay = cuvette_assay();
    // The title holds the German delimiter, so it is the one cell in this document that must be
    // quoted.
    assay->set_name("Run; 1");
    // One row for each way a value is written: an empty Check becomes "Yes", the text id behind
    // \x1F becomes its translation, so "30 \x1Funit-seconds" reads "30 seconds", and Infinity
    // becomes the sign. The info row is set apart from the parameters by an empty line.
    assay->add_meta_data({{"parameters", "row-check", "", MetaKind::Check},
                          {"parameters", "row-duration", "30 \x1Funit-seconds", MetaKind::Text},
                          {"info", "row-end", "", MetaKind::Infinity}});
    assay->set_result(LabelType::Samples, {"name", "value"}, {{std::string("S 1"), Number{2.5, {}}}});
    // A table with columns but no rows must leave no trace in the document, neither a heading nor
    // a header line.
    assay->set_result(LabelType::Standards, {"name", "value"}, {});
    assay->set_validation_result({"status", "name", "formula", "blank_correction"}, {{"pass", "v", "1", "off"}});
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    auto const format = data::assay::view::csv_export_format(nullptr);
    auto const csv = data::assay::view::csv_export_document(*assay, format);
    // The expected time is taken from the assay after its last change, since a time noted earlier
    // could fall in another minute.
    auto const modified = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(assay->last_modified().time_since_epoch()).count());
    // The whole text is compared, so empty lines and block order count too. "pass" and "off" come
    // out translated, while the name "v" and the formula "1" stay as entered.
    EXPECT_EQ(csv, QStringLiteral("\"Run; 1\"\n\n") + modified.toString(QStringLiteral("yyyy-MM-dd hh:mm")) +
                       QStringLiteral("\n"
                                      "row-check;Yes\n"
                                      "row-duration;30 seconds\n"
                                      "\n"
                                      "row-end;∞\n"
                                      "\n"
                                      "Sample\n"
                                      "Name;OD Values\n"
                                      "S 1;2,5\n"
                                      "\n"
                                      "Assay Validation\n"
                                      "Status;Name;Formula;Blank correction\n"
                                      "Pass;v;1;Off\n"));
    // An independent CSV reader confirms the quoting: the title comes back as one cell, without
    // its quotes.
    auto const rows = results::read_back_by_python(csv, format.delimiter);
    EXPECT_EQ(rows.front(), QStringList{"Run; 1"});
}

// A run that ended early says so in the line after the time, before the synopsis and every number.
TEST_F(CsvExportTest, AResultThatIsNotCompleteSaysSoBeforeTheSynopsis)
{
    // The empty text stands for the finished run, where no notice is expected.
    for (auto const& [ending, text] : {std::pair{data::assay::BaseAssay::WorkflowState::Aborted, "result-readout-aborted"},
                                      std::pair{data::assay::BaseAssay::WorkflowState::Finished, ""}}) {
        SCOPED_TRACE(text);
        auto const assay = cuvette_assay();
        assay->set_name("Run");
        assay->add_meta_data({{"info", "row-end", "", MetaKind::Infinity}});
        // Both runs pass through Running before their end state, so the two cases differ in the
        // ending alone.
        assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Running);
        assay->set_workflow_state(ending);
        auto const format = data::assay::view::csv_export_format(nullptr);
        auto const lines = data::assay::view::csv_export_document(*assay, format).split(QLatin1Char('\n'));
        // The lines are title, empty, time, then the line under test. The size check guards the
        // access to index 3.
        ASSERT_GE(lines.size(), 5);
        // After a finished run the synopsis starts right here. The delimiter comes from the format
        // because this test sets no locale itself.
        EXPECT_EQ(lines[3], *text ? qtTrId(text) : QStringLiteral("row-end") + format.delimiter + QStringLiteral("∞"));
    }
}

} // namespace
} // namespace kivo::test::assay
