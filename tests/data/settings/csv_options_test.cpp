/*
 * Checks which decimal point and delimiter CSV export options accept, and where the values come
 * from when none is stored. Options are read on construction from the store and from the default
 * locale, so the tests set both first and build the object afterwards. The same rules guard two
 * ways in: a stored character that is refused is replaced, while a setter call with one leaves the
 * options unchanged. The static refusal function gives the reason as a message id, and an empty
 * result means the character is accepted. Tests that expect log lines start capturing before the
 * step that writes them.
 */
#include "data/settings/application_settings.h"
#include "data/settings/csv_options.h"

#include "settings_fixture.h"
#include "log_capture.h"

#include <QSignalSpy>

namespace {

using CsvOptionsTest = SettingsTest;

// German writes decimals with a comma, which is then not free to separate fields, so the delimiter
// becomes a semicolon. US English has the point as decimal sign and can use the comma.
TEST_F(CsvOptionsTest, DefaultsFollowTheDefaultLocale)
{
    // The default locale is global to the process. The fixture puts the former one back in
    // TearDown, so tests may change it freely, but it has to be set before the options are
    // constructed.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    data::settings::CsvOptions const german;
    EXPECT_FALSE(german.custom_enabled());
    EXPECT_EQ(german.decimal_point(), QStringLiteral(","));
    EXPECT_EQ(german.delimiter(), QStringLiteral(";"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    data::settings::CsvOptions const english;
    EXPECT_EQ(english.decimal_point(), QStringLiteral("."));
    EXPECT_EQ(english.delimiter(), QStringLiteral(","));
}

// The default delimiter is derived from the decimal point in effect, not directly from the locale:
// with a stored point, even German gets the comma instead of its semicolon.
TEST_F(CsvOptionsTest, DelimiterFollowsTheStoredDecimalPoint)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    store(QStringLiteral("CsvOptions/decimal_point"), QStringLiteral("."));
    data::settings::CsvOptions options;
    EXPECT_EQ(options.delimiter(), QStringLiteral(","));

    QSignalSpy delimiter(&options, &data::settings::CsvOptions::delimiter_changed);
    QSignalSpy decimal_point(&options, &data::settings::CsvOptions::decimal_point_changed);
    // The order matters: the delimiter is still the comma, so making the comma the decimal point
    // first would be refused as equal to it. Moving the delimiter to the semicolon frees it.
    options.set_delimiter(QStringLiteral(";"));
    options.set_decimal_point(QStringLiteral(","));
    options.set_decimal_point(QStringLiteral(","));
    // The repeated call does not signal, and changing the decimal point leaves an explicitly set
    // delimiter alone, so both counts stay at one.
    EXPECT_EQ(decimal_point.count(), 1);
    EXPECT_EQ(delimiter.count(), 1);
    EXPECT_EQ(stored(QStringLiteral("CsvOptions/decimal_point")).toString(), QStringLiteral(","));
}

// US English starts with the pair point and comma. Each call tries to give one member the
// character of the other, and both must fail without swapping, signalling or storing anything; a
// file with both roles on one character could not be split into its numbers again.
TEST_F(CsvOptionsTest, ADelimiterEqualToTheDecimalPointIsRefused)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    data::settings::CsvOptions options;
    QSignalSpy delimiter(&options, &data::settings::CsvOptions::delimiter_changed);
    QSignalSpy decimal_point(&options, &data::settings::CsvOptions::decimal_point_changed);
    options.set_decimal_point(QStringLiteral(","));
    options.set_delimiter(QStringLiteral("."));
    EXPECT_EQ(options.decimal_point(), QStringLiteral("."));
    EXPECT_EQ(options.delimiter(), QStringLiteral(","));
    EXPECT_EQ(decimal_point.count(), 0);
    EXPECT_EQ(delimiter.count(), 0);
    // An invalid QVariant means the key is absent: neither the defaults nor the refused values
    // were written.
    EXPECT_FALSE(stored(QStringLiteral("CsvOptions/decimal_point")).isValid());
    EXPECT_FALSE(stored(QStringLiteral("CsvOptions/delimiter")).isValid());
}

// Characters that make files no reader parses, characters of the numbers themselves, no character
// and several are refused in both places with their reason; the tab and any other single
// character are taken, one beyond the 16-bit range too.
TEST_F(CsvOptionsTest, CharactersThatBreakTheFileOrItsNumbersAreRefused)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // These are message ids rather than readable texts, so the comparison does not depend on a
    // translation.
    QString const breaks = QStringLiteral("app-csv-option-refused-character");
    QString const numbers = QStringLiteral("app-csv-option-number-character");
    QString const one = QStringLiteral("app-csv-option-one-character");
    // An empty refusal marks a character that must be accepted.
    struct Case {
        char const* what;
        QString character;
        QString refusal;
    };
    // Length is counted in Unicode characters, not in 16-bit units: U+1F600 takes two units but is
    // one character and is accepted, whereas two of them are refused. Digits are refused in other
    // scripts as well, as the Arabic-Indic one shows. The letter e is refused in both cases
    // because it marks an exponent, while x has no part in a number.
    for (auto const& [what, character, refusal] :
         {Case{"quote", QStringLiteral("\""), breaks}, Case{"line feed", QStringLiteral("\n"), breaks},
          Case{"carriage return", QStringLiteral("\r"), breaks}, Case{"space", QStringLiteral(" "), breaks},
          Case{"no-break space", QStringLiteral("\u00a0"), breaks}, Case{"digit 5", QStringLiteral("5"), numbers},
          Case{"digit 0", QStringLiteral("0"), numbers}, Case{"Arabic-Indic digit", QStringLiteral("\u0663"), numbers},
          Case{"minus", QStringLiteral("-"), numbers}, Case{"plus", QStringLiteral("+"), numbers},
Case{"exponent e", QStringLiteral("e"), numbers},
          Case{"exponent E", QStringLiteral("E"), numbers}, Case{"tab", QStringLiteral("\t"), QString()},
          Case{"pipe", QStringLiteral("|"), QString()}, Case{"letter x", QStringLiteral("x"), QString()},
          Case{"nothing", QString(), one}, Case{"empty", QStringLiteral(""), one},
          Case{"two semicolons", QStringLiteral(";;"), one}, Case{"pipe and tab", QStringLiteral("|\t"), one},
          Case{"letters", QStringLiteral("ab"), one},
          Case{"two surrogate pairs", QStringLiteral("\U0001F600\U0001F600"), one},
          Case{"surrogate pair", QStringLiteral("\U0001F600"), QString()}}) {
        auto const taken = refusal.isEmpty();
        data::settings::CsvOptions options;
        options.set_delimiter(character);
        EXPECT_EQ(options.delimiter() == character, taken) << what;
        // Both setters need a clean start. An accepted delimiter such as the pipe would otherwise
        // be loaded into the next object, whose decimal point would then be refused for being
        // equal to it.
        QSettings().remove(QStringLiteral("CsvOptions"));
        data::settings::CsvOptions other;
        other.set_decimal_point(character);
        EXPECT_EQ(other.decimal_point() == character, taken) << what;
        // Asking with two different partners shows that the reason comes from the character
        // itself. Neither partner occurs in the table as a single character, so the rule about
        // equal characters cannot interfere.
        EXPECT_EQ(data::settings::CsvOptions::refusal(character, QStringLiteral(".")), refusal) << what;
        EXPECT_EQ(data::settings::CsvOptions::refusal(character, QStringLiteral(";")), refusal) << what;
        QSettings().remove(QStringLiteral("CsvOptions"));
    }
    EXPECT_EQ(data::settings::CsvOptions::refusal(QStringLiteral("."), QStringLiteral(".")),
              QStringLiteral("app-csv-option-same-characters"));
}

// A language may write its numbers with signs of its own: Swedish ones with "−" and "×10^".
TEST_F(CsvOptionsTest, TheSignsOfTheLanguagesNumbersAreRefused)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // The exponent sign has several characters, and each of them is refused on its own. No options
    // object is built and no locale is passed, so the function has to consult the default locale
    // itself.
    for (auto const& character : {QStringLiteral("\u2212"), QStringLiteral("\u00d7"), QStringLiteral("^")})
        EXPECT_EQ(data::settings::CsvOptions::refusal(character, QStringLiteral(";")),
                  QStringLiteral("app-csv-option-number-character"))
            << character.toStdString();
}

// Numbers are written without group separators, so the language's group separator is free: an
// English user may write "," decimals for a spreadsheet that reads them.
TEST_F(CsvOptionsTest, TheGroupSeparatorOfTheLanguageIsTaken)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    data::settings::CsvOptions options;
    // The comma is the default delimiter in English as well as the group separator, so the
    // delimiter has to give it up before it can become the decimal point.
    options.set_delimiter(QStringLiteral(";"));
    options.set_decimal_point(QStringLiteral(","));
    EXPECT_EQ(options.decimal_point(), QStringLiteral(","));
}

// A character stored before it was refused no longer makes broken files: the language's pair
// is used again, and the log says which stored character was dropped.
TEST_F(CsvOptionsTest, AStoredRefusedCharacterGivesTheLocalesPair)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    store(QStringLiteral("CsvOptions/delimiter"), QStringLiteral("\""));
    store(QStringLiteral("CsvOptions/decimal_point"), QStringLiteral(" "));
    data::settings::CsvOptions const options;
    EXPECT_EQ(options.decimal_point(), QStringLiteral(","));
    EXPECT_EQ(options.delimiter(), QStringLiteral(";"));
}

// An empty or longer stored decimal point or delimiter is refused as the file is read: the
// language's own stands in for it, logged; an API call with one is refused and logged, and the
// options keep what they had.
TEST_F(CsvOptionsTest, NoCharacterOrSeveralAreRefusedFromTheStoreAndTheApi)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    store(QStringLiteral("CsvOptions/custom_enabled"), true);
    store(QStringLiteral("CsvOptions/decimal_point"), QString());
    store(QStringLiteral("CsvOptions/delimiter"), QStringLiteral(";;"));
    // Capturing starts before the options exist because the first two messages come from their
    // constructor.
    kivo::test::LogCapture log;
    data::settings::CsvOptions options;
    EXPECT_EQ(options.decimal_point(), QStringLiteral(","));
    EXPECT_EQ(options.delimiter(), QStringLiteral(";"));
    EXPECT_TRUE(log.contains("The stored CSV decimal point \"\" is refused, \",\" is used instead: "
                             "app-csv-option-one-character"));
    EXPECT_TRUE(log.contains("The stored CSV delimiter \";;\" is refused, \";\" is used instead: "
                             "app-csv-option-one-character"));

    // The spies are attached after construction, so they count only what the refused calls below
    // might emit.
    QSignalSpy delimiter(&options, &data::settings::CsvOptions::delimiter_changed);
    QSignalSpy decimal_point(&options, &data::settings::CsvOptions::decimal_point_changed);
    options.set_delimiter(QString());
    options.set_decimal_point(QStringLiteral(".,"));
    EXPECT_EQ(options.delimiter(), QStringLiteral(";"));
    EXPECT_EQ(options.decimal_point(), QStringLiteral(","));
    EXPECT_EQ(delimiter.count(), 0);
    EXPECT_EQ(decimal_point.count(), 0);
    // Neither the replacement on loading nor the refused call writes to the store. The semicolon
    // is in use, but the stored text remains what it was.
    EXPECT_EQ(stored(QStringLiteral("CsvOptions/delimiter")).toString(), QStringLiteral(";;")) << "left as it was";
    EXPECT_TRUE(log.contains("The CSV delimiter \"\" is refused, \";\" is kept: app-csv-option-one-character"));
    EXPECT_TRUE(log.contains("The CSV decimal point \".,\" is refused, \",\" is kept: app-csv-option-one-character"));
}

TEST_F(CsvOptionsTest, AStoredDigitGivesTheLocalesPairAndIsLogged)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    store(QStringLiteral("CsvOptions/custom_enabled"), true);
    store(QStringLiteral("CsvOptions/decimal_point"), QStringLiteral("5"));
    store(QStringLiteral("CsvOptions/delimiter"), QStringLiteral(";"));
    kivo::test::LogCapture log;
    data::settings::CsvOptions const options;
    EXPECT_EQ(options.decimal_point(), QStringLiteral("."));
    // Each character is judged by itself: only the stored 5 is replaced by the locale's point. The
    // semicolon is acceptable and is kept, although the English default would be a comma.
    EXPECT_EQ(options.delimiter(), QStringLiteral(";"));
    EXPECT_TRUE(options.custom_enabled());
    EXPECT_TRUE(log.contains("The stored CSV decimal point \"5\" is refused, \".\" is used instead: "
                             "app-csv-option-number-character"));
}

// The options are reached through a const settings object, and the pointer still allows changes.
// Their setters write to the same group a standalone object reads, so both views agree.
TEST_F(CsvOptionsTest, SettingsOwnTheOptions)
{
    data::settings::ApplicationSettings const settings;
    auto* options = settings.csv_options_raw();
    // A fatal check, because the next lines dereference the pointer.
    ASSERT_NE(options, nullptr);
    options->set_custom_enabled(true);
    options->set_delimiter(QStringLiteral("\t"));
    data::settings::CsvOptions const reread;
    EXPECT_TRUE(reread.custom_enabled());
    EXPECT_EQ(reread.delimiter(), QStringLiteral("\t"));
}

} // namespace
