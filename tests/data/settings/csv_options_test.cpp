#include "data/settings/application_settings.h"
#include "data/settings/csv_options.h"

#include "settings_fixture.h"

#include <QSignalSpy>

namespace {

using CsvOptionsTest = SettingsTest;

TEST_F(CsvOptionsTest, DefaultsFollowTheDefaultLocale)
{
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

TEST_F(CsvOptionsTest, DelimiterFollowsTheStoredDecimalPoint)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    store(QStringLiteral("CsvOptions/decimal_point"), QStringLiteral("."));
    data::settings::CsvOptions options;
    EXPECT_EQ(options.delimiter(), QStringLiteral(","));

    QSignalSpy delimiter(&options, &data::settings::CsvOptions::delimiter_changed);
    QSignalSpy decimal_point(&options, &data::settings::CsvOptions::decimal_point_changed);
    options.set_delimiter(QStringLiteral(";"));
    options.set_decimal_point(QStringLiteral(","));
    options.set_decimal_point(QStringLiteral(","));
    EXPECT_EQ(decimal_point.count(), 1);
    EXPECT_EQ(delimiter.count(), 1);
    EXPECT_EQ(stored(QStringLiteral("CsvOptions/decimal_point")).toString(), QStringLiteral(","));
}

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
    EXPECT_FALSE(stored(QStringLiteral("CsvOptions/decimal_point")).isValid());
    EXPECT_FALSE(stored(QStringLiteral("CsvOptions/delimiter")).isValid());
}

// Characters that make files no reader parses are refused in both places, with the reason; the
// tab and any other character are taken.
TEST_F(CsvOptionsTest, CharactersThatBreakTheFileAreRefused)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        char const* what;
        QString character;
        bool taken;
    };
    for (auto const& [what, character, taken] :
         {Case{"quote", QStringLiteral("\""), false}, Case{"line feed", QStringLiteral("\n"), false},
          Case{"carriage return", QStringLiteral("\r"), false}, Case{"space", QStringLiteral(" "), false},
          Case{"no-break space", QStringLiteral("\u00a0"), false}, Case{"tab", QStringLiteral("\t"), true},
          Case{"pipe", QStringLiteral("|"), true}}) {
        data::settings::CsvOptions options;
        options.set_delimiter(character);
        EXPECT_EQ(options.delimiter() == character, taken) << what;
        QSettings().remove(QStringLiteral("CsvOptions"));
        data::settings::CsvOptions other;
        other.set_decimal_point(character);
        EXPECT_EQ(other.decimal_point() == character, taken) << what;
        EXPECT_EQ(data::settings::CsvOptions::refusal(character, QStringLiteral(".")).isEmpty(), taken) << what;
        QSettings().remove(QStringLiteral("CsvOptions"));
    }
    EXPECT_EQ(data::settings::CsvOptions::refusal(QStringLiteral("\""), QStringLiteral(".")),
              QStringLiteral("app-csv-option-refused-character"));
    EXPECT_EQ(data::settings::CsvOptions::refusal(QStringLiteral("."), QStringLiteral(".")),
              QStringLiteral("app-csv-option-same-characters"));
}

// A character stored before it was refused no longer makes broken files.
TEST_F(CsvOptionsTest, AStoredRefusedCharacterGivesTheLocalesPair)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    store(QStringLiteral("CsvOptions/delimiter"), QStringLiteral("\""));
    store(QStringLiteral("CsvOptions/decimal_point"), QStringLiteral(" "));
    data::settings::CsvOptions const options;
    EXPECT_EQ(options.decimal_point(), QStringLiteral(","));
    EXPECT_EQ(options.delimiter(), QStringLiteral(";"));
}

TEST_F(CsvOptionsTest, SettingsOwnTheOptions)
{
    data::settings::ApplicationSettings const settings;
    auto* options = settings.csv_options_raw();
    ASSERT_NE(options, nullptr);
    options->set_custom_enabled(true);
    options->set_delimiter(QStringLiteral("\t"));
    data::settings::CsvOptions const reread;
    EXPECT_TRUE(reread.custom_enabled());
    EXPECT_EQ(reread.delimiter(), QStringLiteral("\t"));
}

} // namespace
