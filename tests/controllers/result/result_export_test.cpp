// The result controller's export: the CSV document as a spreadsheet and python3's csv module read
// it, the result file, and the refusals.

#include "../../data/assay/result_texts.h"
#include "../../data/assay/view/kinetic_plate.h"
#include "english_texts.h"
#include "file_bytes.h"
#include "frozen_csv.h"
#include "full_file_disk.h"
#include "result_fixture.h"

#include "data/assay/view/csv_export.h"
#include "data/settings/csv_options.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fstream>

namespace kivo::test::results {
namespace {

// The default locale for one test.
struct DefaultLocale {
    explicit DefaultLocale(QLocale const& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
    // Not copyable, since each copy would set the default locale back once more when it goes,
    // possibly in the middle of a test.
    DefaultLocale(DefaultLocale const&) = delete;
    DefaultLocale& operator=(DefaultLocale const&) = delete;
    // A default-constructed QLocale takes the default in force. Members are built before the
    // constructor's body runs, so this holds the earlier locale and not the new one.
    QLocale before;
};

void write_bytes(std::string const& path, std::string const& bytes)
{
    // Binary mode keeps the bytes as given. The stream is a temporary, so the file is written and
    // closed when the statement ends.
    std::ofstream(path, std::ios::binary) << bytes;
}

QString read_text(QString const& path)
{
    QFile file(path);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one. The file is opened without the text flag, so a carriage return would stay
    // visible to the tests.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Adds to the controller fixture a result whose names are hard to write as CSV, a short way to
// export into the test's folder, and the search for the sample's row in what python read back.
class ResultExportTest : public ResultControllerFixture {
protected:
    // A result whose names hold the delimiters, quotes and a line break.
    std::shared_ptr<PelquinAssay> awkward_result()
    {
        auto protocol = regression_protocol();
        // The names hold a semicolon, a comma, quotes and a line break, so they need quoting
        // whichever delimiter the locale brings.
        protocol.set_name("Protein; \"BCA\", v2");
        auto assay = stored_result("Run 1; \"plate\", left\nrepeat", protocol);
        // The evaluation must be over before a test exports, because an export during an
        // evaluation is skipped.
        coordinator->request(assay);
        EXPECT_TRUE(evaluation_done(*assay));
        make_current(assay);
        return assay;
    }

    ResultController::ExportResult export_csv(QString const& name)
    {
        return controller->export_current_assay(QUrl::fromLocalFile(file(name)), ResultController::CSV);
    }

    // The sample's row as python read it back.
    static QStringList sample_row(std::vector<QStringList> const& rows)
    {
        // value(0) gives an empty text for a row without fields, where an index would be out of
        // range. If no row is named "Serum", the caller gets an empty list and its check fails
        // with a message.
        auto const found = std::ranges::find_if(rows, [](QStringList const& row) { return row.value(0) == QStringLiteral("Serum"); });
        return found == rows.end() ? QStringList() : *found;
    }
};

TEST_F(ResultExportTest, CsvUnderACommaLocaleIsReadBackWithEveryFieldIntact)
{
    // German numbers have a decimal comma, so the fields are separated by semicolons; python is
    // told the same delimiter below.
    DefaultLocale const german(QLocale(QLocale::German, QLocale::Germany));
    awkward_result();
    ASSERT_EQ(export_csv(QStringLiteral("run.csv")), ResultController::Succeeded);

    auto const text = read_text(file(QStringLiteral("run.csv")));
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    auto const rows = read_back_by_python(text, QStringLiteral(";"));
    // Stops here if there are too few rows, since the next lines read the first three by index.
    ASSERT_GE(rows.size(), 3U);
    // The name comes back as one field in one row, line break included. Without its quotes it
    // would fall apart into several fields and shift the rows after it.
    EXPECT_EQ(rows[0], QStringList{QStringLiteral("Run 1; \"plate\", left\nrepeat")});
    EXPECT_EQ(rows[1], QStringList{QStringLiteral("Protein; \"BCA\", v2")});
    EXPECT_TRUE(QDateTime::fromString(rows[2].value(0), QStringLiteral("yyyy-MM-dd hh:mm")).isValid());
    // No translation is loaded in this test, so the heading appears as its text id.
    EXPECT_NE(std::ranges::find(rows, QStringList{QStringLiteral("well-label-sample")}), rows.end());
    auto const sample = sample_row(rows);
    // The sample's 2.5 is written with three decimals and a comma, and is still one field because
    // the comma is not the delimiter here.
    EXPECT_TRUE(sample.contains(QStringLiteral("2,500"))) << sample.join(QLatin1Char('|')).toStdString();
}

TEST_F(ResultExportTest, CustomOptionsGiveTheirDelimiterAndDecimalPoint)
{
    // The locale stays German on purpose: a decimal point or a tab in the file can then come only
    // from the user's options.
    DefaultLocale const german(QLocale(QLocale::German, QLocale::Germany));
    auto* const options = settings->csv_options_raw();
    options->set_custom_enabled(true);
    options->set_delimiter(QStringLiteral("\t"));
    options->set_decimal_point(QStringLiteral("."));
    awkward_result();
    ASSERT_EQ(export_csv(QStringLiteral("tabs.csv")), ResultController::Succeeded);

    auto const rows = read_back_by_python(read_text(file(QStringLiteral("tabs.csv"))), QStringLiteral("\t"));
    auto const sample = sample_row(rows);
    EXPECT_TRUE(sample.contains(QStringLiteral("2.500"))) << sample.join(QLatin1Char('|')).toStdString();
    // Rows of exactly two fields are the synopsis's names and values. With another delimiter in
    // the file, python would read each of them as a single field.
    auto const synopsis_rows = std::ranges::count_if(rows, [](QStringList const& row) { return row.size() == 2; });
    EXPECT_GT(synopsis_rows, 0) << "the synopsis names and values are tab separated";
}

// A listed result that was never opened is exported as its open page exports it.
TEST_F(ResultExportTest, TheDocumentIsExportedAsItsPageExportsIt)
{
    DefaultLocale const english(QLocale(QStringLiteral("en_US")));
    auto const assay = evaluated_result("Listed");
    // Made from the result before it becomes current, with the decimal point and the comma that
    // the English locale gives the controller's own export.
    auto const listed = data::assay::view::csv_export_document(*assay, {QStringLiteral("."), QStringLiteral(",")});
    make_current(assay);
    ASSERT_EQ(export_csv(QStringLiteral("same.csv")), ResultController::Succeeded);
    EXPECT_EQ(read_text(file(QStringLiteral("same.csv"))), listed);
}

// A kinetic plate's export holds the cycle its heat map shows: the newest as the page opens it,
// and the cycle the user steps back to.
TEST_F(ResultExportTest, AKineticPlateIsExportedWithTheCycleItsHeatMapShows)
{
    DefaultLocale const english(QLocale(QStringLiteral("en_US")));
    auto const assay = kivo::test::assay::kinetic_miravex_plate("Serum");
    coordinator->request(assay);
    ASSERT_TRUE(evaluation_done(*assay));
    make_current(assay);
    // The row A of the heat map's value block (the second row A, after the short names'): two
    // blanks, the sample's two wells and S-2, corrected by the blanks' mean of the cycle.
    auto const row_a = [this] {
        // The file is split at its line breaks without regard to quotes, which works because the
        // row looked for has no break in a field. value(1) is the second line that starts with
        // "A,".
        auto const rows = read_text(file(QStringLiteral("kinetic.csv"))).split(QLatin1Char('\n'));
        auto const values = rows.filter(QRegularExpression(QStringLiteral("^A,"))).value(1);
        // Fields 0 to 5 are the row's letter and its first five wells.
        return values.section(QLatin1Char(','), 0, 5).toStdString();
    };

    // No cycle has been chosen yet, so this export shows the one the page opens with.
    ASSERT_EQ(export_csv(QStringLiteral("kinetic.csv")), ResultController::Succeeded);
    // The two blanks lie 1 below and 1 above their mean, hence -1 and 1, which add up to zero
    // after the correction.
    EXPECT_EQ(row_a(), "A,-1,1,118,138,238");
    // Steps back to the first cycle. The blanks stay at -1 and 1, while the first sample well goes
    // from 118 to 100, so the two cycles cannot be mistaken for each other.
    controller->plate_result_model()->set_current_kinetic_index(0);
    ASSERT_EQ(export_csv(QStringLiteral("kinetic.csv")), ResultController::Succeeded);
    EXPECT_EQ(row_a(), "A,-1,1,100,120,200");
}

// Today's single-cuvette exports, frozen: a regression with its validation criteria and a renamed
// sample under each locale and the user's own options, and a direct formula with its column.
struct FrozenCsvCase {
    // Names the frozen file with which the export is compared.
    char const* fixture;
    char const* locale;
    // Turns on the user's own options, tab and decimal point, over those of the locale.
    bool tabs_and_points;
    // Evaluates with a formula on the readout and not with a standard curve.
    bool direct;
};

class FrozenCsv : public ResultExportTest, public testing::WithParamInterface<FrozenCsvCase> {
protected:
    // Builds the protocol of a case: the regression or the direct formula, each with the same two
    // validation criteria.
    static PelquinProtocol protocol_of(FrozenCsvCase const& given)
    {
        auto protocol = regression_protocol();
        if (given.direct) {
            protocol.set_analysis(data::protocol::Analysis::Direct);
            // The formula reads OD[0] alone, so one readout is enough.
            protocol.set_readout_count(1);
            protocol.set_evaluation_formula("OD[0]*2");
        }
        // This criterion holds for any result, as 1 < 2 needs no measured value. Its name brings
        // delimiters and quotes into the validation part of the file.
        auto passing = protocol.default_validation_criterion();
        passing.enabled = true;
        passing.name = "Always; \"true\"";
        passing.formula.text = "1 < 2";
        passing.formula.use_blank_correction = true;
        protocol.add_validation_criteria(0, passing);
        auto unknown = protocol.default_validation_criterion();
        unknown.enabled = true;
        unknown.name = "Unknown";
        // XY_9 is given no value in this setup, so the frozen files also cover a criterion that
        // differs from a plain pass.
        unknown.formula.text = "XY_9[0] > 1";
        protocol.add_validation_criteria(1, unknown);
        return protocol;
    }
};

TEST_P(FrozenCsv, TheExportIsTheOneFrozen)
{
    // Language and locale are set apart: the words are English in all cases, while numbers and
    // delimiters follow the case's locale.
    kivo::test::EnglishTexts english;
    DefaultLocale const locale(QLocale(QString::fromLatin1(GetParam().locale)));
    if (GetParam().tabs_and_points) {
        auto* const options = settings->csv_options_raw();
        options->set_custom_enabled(true);
        options->set_delimiter(QStringLiteral("\t"));
        options->set_decimal_point(QStringLiteral("."));
    }
    auto const assay = evaluated_result("Run 1; \"plate\", left\nrepeat", protocol_of(GetParam()));
    // The result has been evaluated under its old name by now, so the renamed sample needs the
    // second evaluation below to reach the exported tables.
    assay->set_result_row_name(data::well_data::LabelType::Samples, 0, "Serum B");
    coordinator->request(assay);
    ASSERT_TRUE(evaluation_done(*assay));
    make_current(assay);
    ASSERT_EQ(export_csv(QStringLiteral("frozen.csv")), ResultController::Succeeded);
    kivo::test::expect_frozen_csv(read_text(file(QStringLiteral("frozen.csv"))), *assay, GetParam().fixture);
}

// The third case keeps the German locale and turns the options on, so its file shows the options
// winning over the locale.
INSTANTIATE_TEST_SUITE_P(Table, FrozenCsv,
                         testing::Values(FrozenCsvCase{"pelquin_regression_en.csv", "en_US", false, false},
                                         FrozenCsvCase{"pelquin_regression_de.csv", "de_DE", false, false},
                                         FrozenCsvCase{"pelquin_regression_tabs.csv", "de_DE", true, false},
                                         FrozenCsvCase{"pelquin_direct_de.csv", "de_DE", false, true}));

struct CsvNameCase {
    QString given;
    QString written;
};

class CsvFileName : public ResultExportTest, public testing::WithParamInterface<CsvNameCase> {};

TEST_P(CsvFileName, GetsTheLowerCaseExtensionUnlessItEndsWithIt)
{
    awkward_result();
    ASSERT_EQ(export_csv(GetParam().given), ResultController::Succeeded);
    EXPECT_TRUE(QFileInfo::exists(file(GetParam().written)));
    // Exactly one file: nothing was written under the name as given besides the one with the
    // extension.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

// The comparison is case-sensitive and another extension is kept: "a.CSV" becomes "a.CSV.csv" and
// "a.txt" becomes "a.txt.csv", while "a.csv" stays as it is.
INSTANTIATE_TEST_SUITE_P(Table, CsvFileName,
                         testing::Values(CsvNameCase{QStringLiteral("a.csv"), QStringLiteral("a.csv")},
                                         CsvNameCase{QStringLiteral("a"), QStringLiteral("a.csv")},
                                         CsvNameCase{QStringLiteral("a.CSV"), QStringLiteral("a.CSV.csv")},
                                         CsvNameCase{QStringLiteral("a.txt"), QStringLiteral("a.txt.csv")}));

TEST_F(ResultExportTest, AResultFileCarriesTheResultUnderANewIdWhenReadBack)
{
    auto const assay = awkward_result();
    ASSERT_EQ(controller->export_current_assay(QUrl::fromLocalFile(file("run.kvr")), ResultController::OSRX),
              ResultController::Succeeded);
    ASSERT_TRUE(QFileInfo::exists(file("run.kvr")));
    // Read back through the file layer and not through the controller, so the check concerns the
    // file's content and not the list or the current result.
    auto const imported = assay_files->import(file("run.kvr").toStdString(), data::persistence::ImportMode::NewId);
    ASSERT_NE(imported, nullptr);
    EXPECT_NE(imported->id(), assay->id());
    EXPECT_EQ(imported->name(), assay->name());
    EXPECT_EQ(imported->result(data::well_data::LabelType::Samples).size(), 1U);
}

// The result files' writer gives a name without the result extension that extension, as it does
// for protocol files.
TEST_F(ResultExportTest, AResultFileNameWithoutTheExtensionGetsIt)
{
    awkward_result();
    ASSERT_EQ(controller->export_current_assay(QUrl::fromLocalFile(file("run")), ResultController::OSRX),
              ResultController::Succeeded);
    EXPECT_TRUE(QFileInfo::exists(file("run.kvr")));
}

// Typed names once reached the export as bare paths or folder URLs, and a URL of another kind
// wrote a hidden ".csv" into the working folder while reporting success.
TEST_F(ResultExportTest, TheExportWritesWhereTheUserSaidOrSaysWhyNot)
{
    kivo::test::EnglishTexts english;
    // An empty folder that serves as the working folder, so that a file written to a relative path
    // by mistake is found at the end.
    QTemporaryDir working;
    auto const before = QDir::currentPath();
    QDir::setCurrent(working.path());
    awkward_result();

    // QUrl built from a bare path has no scheme, unlike one from fromLocalFile(). It is still
    // taken as a local file, and the extension is added.
    EXPECT_EQ(controller->export_current_assay(QUrl(file("typed")), ResultController::CSV), ResultController::Succeeded);
    EXPECT_TRUE(QFileInfo::exists(file("typed.csv")));
    EXPECT_EQ(controller->export_current_assay(QUrl(file("typed")), ResultController::OSRX), ResultController::Succeeded);
    EXPECT_TRUE(QFileInfo::exists(file("typed.kvr")));
    for (auto const format : {ResultController::CSV, ResultController::OSRX}) {
        EXPECT_EQ(controller->export_current_assay(QUrl(QStringLiteral("https://example.org/run")), format),
                  ResultController::Failed);
        EXPECT_EQ(controller->last_file_error(), QStringLiteral("'https://example.org/run' is not a file on this computer."));
        // The trailing slash makes this the URL of a folder. With an extension simply appended, it
        // would name a hidden ".csv" inside it.
        EXPECT_EQ(controller->export_current_assay(QUrl::fromLocalFile(folder.path() + QLatin1Char('/')), format),
                  ResultController::Failed);
        EXPECT_EQ(controller->last_file_error(), QStringLiteral("'%1/' is a folder, not a file.").arg(folder.path()));
    }
    // A missing folder is reported and not created.
    EXPECT_EQ(export_csv(QStringLiteral("missing/run")), ResultController::Failed);
    EXPECT_EQ(controller->last_file_error(), QStringLiteral("The folder '%1' does not exist.").arg(file("missing")));

    // The hidden files must be listed too, as a file named ".csv" would not show up otherwise.
    EXPECT_TRUE(QDir(working.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file(".csv")));
    // Goes back before the temporary folder is removed at the end of the test, so that the process
    // is not left in a folder that no longer exists.
    QDir::setCurrent(before);
}

// An imported result file may hold numbers in its meta table, where this application writes
// texts: they are exported as their text instead of failing the export.
TEST_F(ResultExportTest, NumbersInTheMetaTableAreExportedAsText)
{
    DefaultLocale const english(QLocale(QStringLiteral("en_US")));
    auto data = stored_result("Imported")->data();
    ASSERT_TRUE(data.common.tables);
    // The iterator points into the tables of this data, so the rows must be added before the data
    // is moved into the list below.
    auto const meta = std::ranges::find_if(*data.common.tables, [](auto const& table) { return table.urn.ends_with(".meta_data"); });
    ASSERT_NE(meta, data.common.tables->end());
    using Cell = osr::foundation::data::module::v4::TableCell;
    // The third cell is the value. It holds a number although the fourth calls it a text, which is
    // the mismatch the export has to cope with.
    meta->rows.push_back({Cell(std::string("info")), Cell(std::string("Plates")), Cell(std::int32_t{3}), Cell(std::string("text"))});
    meta->rows.push_back({Cell(std::string("info")), Cell(std::string("Gain")),
                          Cell(osr::foundation::data::v2::DoubleValue{.value = 2.5, .number_spec = {}}),
                          Cell(std::string("text"))});
    // The stored result that the data was taken from keeps its id, so the changed copy needs
    // another one to stand beside it.
    data.common.set_new_id();
    // The list returns its entry by a more general type, so the result is cast back; a null here
    // would mean another class was created.
    auto const imported = std::dynamic_pointer_cast<PelquinAssay>(pelquin_results().list_model().emplace(0, std::move(data)));
    ASSERT_NE(imported, nullptr);
    coordinator->request(imported);
    ASSERT_TRUE(evaluation_done(*imported));
    make_current(imported);

    ASSERT_EQ(export_csv(QStringLiteral("imported.csv")), ResultController::Succeeded);
    auto const rows = read_back_by_python(read_text(file(QStringLiteral("imported.csv"))), QStringLiteral(","));
    EXPECT_NE(std::ranges::find(rows, QStringList{QStringLiteral("Plates"), QStringLiteral("3")}), rows.end());
    // The number is written as its plain text, "2.5", and not with the three decimals of a
    // sample's value.
    EXPECT_NE(std::ranges::find(rows, QStringList{QStringLiteral("Gain"), QStringLiteral("2.5")}), rows.end());
}

// An export that cannot be written whole (a full disk) says so and leaves the file it was to
// replace as it was, with nothing half-written beside it.
TEST_F(ResultExportTest, AnExportThatFailsLeavesTheEarlierFileAsItWas)
{
    awkward_result();
    for (auto const& [name, format] : {std::pair{QStringLiteral("run.csv"), ResultController::CSV},
                                       std::pair{QStringLiteral("run.kvr"), ResultController::OSRX}}) {
        auto const path = file(name).toStdString();
        // Gives the export a file to replace, with content that can be recognised afterwards.
        write_bytes(path, "the earlier export");
        {
            // Writing fails as on a full disk as long as this object lives. The block ends before
            // the file is read back, so the checks run under normal conditions.
            kivo::test::FullFileDisk const full(64);
            EXPECT_EQ(controller->export_current_assay(QUrl::fromLocalFile(file(name)), format), ResultController::Failed)
                << path;
        }
        EXPECT_FALSE(controller->last_file_error().isEmpty()) << path;
        EXPECT_EQ(kivo::test::file_bytes(path), "the earlier export") << path;
    }
    // Only run.csv and run.kvr may be there. Hidden files are counted too, so a leftover temporary
    // file would make it more than two.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A direct formula that gives a cuvette no value says why where the value shows: in the result
// table and in the CSV.
TEST_F(ResultExportTest, AFormulaWithoutAValueSaysWhyInTheTableAndTheCsv)
{
    kivo::test::EnglishTexts english;
    DefaultLocale const locale(QLocale(QStringLiteral("en_US")));
    auto protocol = regression_protocol();
    protocol.set_analysis(data::protocol::Analysis::Direct);
    protocol.set_readout_count(1);
    // Divides by zero whatever was measured, so no cuvette gets a value.
    protocol.set_evaluation_formula("OD[0]/0");
    make_current(evaluated_result("Direct", protocol));
    QString const reason = QStringLiteral("Out of Range: division by zero or a number beyond any value");

    auto const* samples = controller->samples_result_model();
    ASSERT_EQ(samples->rowCount(), 1);
    // Looks the column up by its heading, so the test does not depend on its place. If there is
    // none, the loop stops at the column count and the comparison after it fails.
    auto column = 0;
    while (column < samples->columnCount() && samples->headerData(column, Qt::Horizontal, Qt::DisplayRole) != QStringLiteral("Result"))
        ++column;
    EXPECT_EQ(samples->data(samples->index(0, column), Qt::DisplayRole).toString(), reason);
    ASSERT_EQ(export_csv(QStringLiteral("direct.csv")), ResultController::Succeeded);
    auto const row = sample_row(read_back_by_python(read_text(file(QStringLiteral("direct.csv"))), QStringLiteral(",")));
    // The same column number serves for the file, because the sample's row has its fields in the
    // order of the table's columns.
    EXPECT_EQ(row.value(column), reason);
}

TEST_F(ResultExportTest, NothingIsWrittenWhileTheResultIsEvaluated)
{
    auto const assay = awkward_result();
    // Requests an evaluation and does not wait, so both exports below meet a result that is still
    // being evaluated.
    coordinator->request(assay);
    ASSERT_TRUE(assay->evaluation_running());
    // Skipped is a result of its own, so the caller can tell a busy result from an export that
    // failed.
    EXPECT_EQ(export_csv(QStringLiteral("busy.csv")), ResultController::SkippedEvaluating);
    EXPECT_EQ(controller->export_current_assay(QUrl::fromLocalFile(file("busy.kvr")), ResultController::OSRX),
              ResultController::SkippedEvaluating);
    // Waits for the end before looking into the folder, so that an export merely put off until
    // then would be noticed too.
    ASSERT_TRUE(evaluation_done(*assay));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ResultExportTest, WithoutAResultAFormatOrAWritableFolderTheExportFails)
{
    // No result is current yet, which is the first of the three refusals.
    EXPECT_EQ(export_csv(QStringLiteral("none.csv")), ResultController::Failed);
    awkward_result();
    // Casts a number that is neither of the two formats used here. The export has to refuse it
    // before it writes a file, as the empty folder shows.
    EXPECT_EQ(controller->export_current_assay(QUrl::fromLocalFile(file("odd")), static_cast<ResultController::ExportFormat>(7)),
              ResultController::Failed);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(export_csv(QStringLiteral("missing/folder/run.csv")), ResultController::Failed);
    EXPECT_EQ(controller->export_current_assay(QUrl::fromLocalFile(file("missing/folder/run.kvr")), ResultController::OSRX),
              ResultController::Failed);
}

} // namespace
} // namespace kivo::test::results
