/*
 * Checks how the persisted application settings are read, migrated and written back. A typical
 * test seeds the store through the fixture, constructs a settings object, which is when stored
 * values are read, and then compares both its getters and the raw store. Because the store
 * outlives the object, a second object built later stands for the next start of the application.
 * The parameterised suites run one such sequence over a table of stored values, covering texts
 * that are accepted, rewritten or left alone. The cases for protocol types depend on the
 * registration below having run before the tests.
 */
#include "data/settings/application_settings.h"
#include "data/settings/reader_protocol_types.h"

#include "before_tests.h"
#include "settings_fixture.h"

#include <QSignalSpy>

namespace {

using data::settings::ApplicationSettings;
using Theme = ApplicationSettings::Theme;

// The types the reader models register at start-up: Pelquin (0) and Miravex (4), whose protocols
// the application keeps, and Zorvane (1), whose it does not.
void register_reader_protocol_types()
{
    // The ids 2, 3, 5 and 17 are left out here on purpose: the tests below use some of them as
    // types without a registration. Changing a number or an offered flag changes the expected
    // lists of the known-type tests.
    data::settings::register_reader_protocol_type({.type = 0, .offered = true});
    data::settings::register_reader_protocol_type({.type = 1, .offered = false});
    data::settings::register_reader_protocol_type({.type = 4, .offered = true});
}

// The initializer does the work: it hands the function over while the program sets up its globals.
// Nothing reads the variable afterwards, hence maybe_unused.
[[maybe_unused]] bool const reader_protocol_types_registered = kivo::test::before_tests(&register_reader_protocol_types);

using ApplicationSettingsTest = SettingsTest;

// A start on an empty store must report defaults without persisting them; otherwise a later change
// of a default would not reach users who never touched the setting. The installation id is the
// exception, as it has to be the same on the next start.
TEST_F(ApplicationSettingsTest, FirstStartWritesOnlyTheInstallationId)
{
    // Declared outside the block so that the id outlives the settings object and can be compared
    // with what a later object reads.
    QUuid first_id;
    {
        ApplicationSettings const settings;
        EXPECT_EQ(settings.custom_application(), ApplicationSettings::CustomApplication::None);
        EXPECT_EQ(settings.theme(), Theme::Light);
        EXPECT_EQ(settings.telemetry_consent(), ApplicationSettings::TelemetryConsent::NoTelemetry);
        EXPECT_FALSE(settings.auto_update());
        EXPECT_EQ(settings.locale(), QLocale(QStringLiteral("en_US")));
        EXPECT_TRUE(settings.known_protocol_types().isEmpty());
        EXPECT_TRUE(settings.show_welcome_page());
        EXPECT_EQ(settings.udev_rules_acknowledged_version(), 0);
        EXPECT_TRUE(settings.preview_app());
        first_id = settings.installation_id();
    }
    EXPECT_FALSE(first_id.isNull());
    // Compares the whole key list, not just one key, so a default that slipped into the store
    // would fail here even if no test knew its name.
    EXPECT_EQ(QSettings().allKeys(), QStringList{QStringLiteral("ApplicationSettings/installation_id")});
    // The temporary is a second start: it must find the id in the store rather than generate
    // another.
    EXPECT_EQ(ApplicationSettings().installation_id(), first_id);
}

// The unreadable text is overwritten, unlike an unreadable theme or language, which stays in the
// store. Without the write, the next start would fail to read the text again and come up with yet
// another id.
TEST_F(ApplicationSettingsTest, UnreadableInstallationIdIsReplacedAndWritten)
{
    store(QStringLiteral("ApplicationSettings/installation_id"), QStringLiteral("not-a-uuid"));
    auto const id = ApplicationSettings().installation_id();
    EXPECT_FALSE(id.isNull());
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/installation_id")).toUuid(), id);
}

// The legacy key is one flat name with dots, while the slash in the new key makes QSettings place
// it in a group. Taking the value over therefore means writing a second key and removing the
// first.
TEST_F(ApplicationSettingsTest, LegacyThemeMovesIntoTheGroup)
{
    store(QStringLiteral("data.ApplicationSettings.theme"), QStringLiteral("Dark"));
    EXPECT_EQ(ApplicationSettings().theme(), Theme::Dark);
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/theme")).toString(), QStringLiteral("Dark"));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("data.ApplicationSettings.theme")));
    // By now the legacy key is gone, so this object can get Dark only from the group. It shows
    // that the migration does not have to happen twice.
    EXPECT_EQ(ApplicationSettings().theme(), Theme::Dark);
}

// Light is the default theme, so the legacy Light says nothing and must not overwrite the Dark
// already in the group. The legacy auto_update differs from its default, false, and is taken. Both
// legacy keys disappear either way.
TEST_F(ApplicationSettingsTest, LegacyValueEqualToTheDefaultLeavesTheGroupValue)
{
    store(QStringLiteral("data.ApplicationSettings.theme"), QStringLiteral("Light"));
    store(QStringLiteral("data.ApplicationSettings.auto_update"), true);
    store(QStringLiteral("ApplicationSettings/theme"), QStringLiteral("Dark"));
    ApplicationSettings const settings;
    EXPECT_EQ(settings.theme(), Theme::Dark);
    EXPECT_TRUE(settings.auto_update());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("data.ApplicationSettings.theme")));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("data.ApplicationSettings.auto_update")));
}

// One legacy key with its old value and what the group holds after migration. An invalid QVariant
// in group_afterwards stands for a key that was not written.
struct LegacyCase {
    QString name;
    QVariant legacy;
    QVariant group_afterwards;
    // GoogleTest finds this friend by argument-dependent lookup and uses it to show the case in
    // its messages, instead of dumping the bytes of the struct.
    friend void PrintTo(LegacyCase const& c, std::ostream* os) { *os << c.name.toStdString() << '=' << c.legacy.toString().toStdString(); }
};

class LegacyKey : public ApplicationSettingsTest, public testing::WithParamInterface<LegacyCase> {};

// Every legacy key is removed once read; only a value that changes the setting reaches the group.
TEST_P(LegacyKey, IsTakenOverOnceAndRemoved)
{
    auto const legacy_key = QStringLiteral("data.ApplicationSettings.") + GetParam().name;
    auto const group_key = QStringLiteral("ApplicationSettings/") + GetParam().name;
    store(legacy_key, GetParam().legacy);
    // Construction alone triggers the migration; no getter is called before the store is checked.
    ApplicationSettings const settings;
    EXPECT_FALSE(QSettings().contains(legacy_key));
    // Comparing as text lets a stored bool match the text true, and an absent key matches an
    // invalid QVariant because both give an empty text.
    EXPECT_EQ(stored(group_key).toString(), GetParam().group_afterwards.toString());
}

// An enumerator is taken by its exact name or its number, and the name is what gets written: both
// Tamberix and 1 end as Tamberix. The lower-case spelling and Purple name nothing, so they are
// dropped without a trace in the group. For auto_update, true differs from the default and is
// written, while false equals it and is not.
INSTANTIATE_TEST_SUITE_P(
    Table, LegacyKey,
    testing::Values(LegacyCase{QStringLiteral("custom_application"), QStringLiteral("Tamberix"), QStringLiteral("Tamberix")},
                    LegacyCase{QStringLiteral("custom_application"), QStringLiteral("1"), QStringLiteral("Tamberix")},
                    LegacyCase{QStringLiteral("custom_application"), QStringLiteral("tamberix"), QVariant()},
                    LegacyCase{QStringLiteral("theme"), QStringLiteral("Purple"), QVariant()},
                    LegacyCase{QStringLiteral("auto_update"), QStringLiteral("true"), true},
                    LegacyCase{QStringLiteral("auto_update"), false, QVariant()}));

// A stored theme text, the theme it must give, and the text left in the store once a settings
// object has read it.
struct StoredEnumCase {
    QString stored;
    Theme expected;
    QString stored_afterwards;
    friend void PrintTo(StoredEnumCase const& c, std::ostream* os) { *os << '"' << c.stored.toStdString() << '"'; }
};

class StoredTheme : public ApplicationSettingsTest, public testing::WithParamInterface<StoredEnumCase> {};

// Names, and numbers that name an enumerator, are taken; anything else keeps the default and stays.
TEST_P(StoredTheme, IsAcceptedOnlyWhenItNamesAnEnumerator)
{
    store(QStringLiteral("ApplicationSettings/theme"), GetParam().stored);
    EXPECT_EQ(ApplicationSettings().theme(), GetParam().expected);
    // Reading can also write: an accepted number is replaced by the enumerator's name, while a
    // text that is not accepted stays exactly as it was.
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/theme")).toString(), GetParam().stored_afterwards);
}

// The number is read from the start of the text, allowing blanks, a sign and trailing characters,
// so " +1 px" counts as 1 and becomes Dark. Names are case-sensitive, which rules out dark. 7 is a
// number but no enumerator, and 99999999999 exceeds a 32-bit int, whose maximum is 2147483647;
// neither may wrap or be cast into some theme.
INSTANTIATE_TEST_SUITE_P(Table, StoredTheme,
                         testing::Values(StoredEnumCase{QStringLiteral("Dark"), Theme::Dark, QStringLiteral("Dark")},
                                         StoredEnumCase{QStringLiteral("1"), Theme::Dark, QStringLiteral("Dark")},
                                         StoredEnumCase{QStringLiteral(" +1 px"), Theme::Dark, QStringLiteral("Dark")},
                                         StoredEnumCase{QStringLiteral("dark"), Theme::Light, QStringLiteral("dark")},
                                         StoredEnumCase{QStringLiteral("Purple"), Theme::Light, QStringLiteral("Purple")},
                                         StoredEnumCase{QStringLiteral("7"), Theme::Light, QStringLiteral("7")},
                                         StoredEnumCase{QStringLiteral("99999999999"), Theme::Light,
                                                        QStringLiteral("99999999999")}));

// Applies the rule for numbers to another enumeration, next to a setting stored by name, to show
// that rewriting the one does not disturb the other.
TEST_F(ApplicationSettingsTest, CustomApplicationStoredAsNumberIsRewrittenByName)
{
    store(QStringLiteral("ApplicationSettings/custom_application"), QStringLiteral("1"));
    store(QStringLiteral("ApplicationSettings/telemetry_consent"), QStringLiteral("CrashLogsOnly"));
    ApplicationSettings const settings;
    EXPECT_EQ(settings.custom_application(), ApplicationSettings::CustomApplication::Tamberix);
    EXPECT_EQ(settings.telemetry_consent(), ApplicationSettings::TelemetryConsent::CrashLogsOnly);
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/custom_application")).toString(), QStringLiteral("Tamberix"));
}

// The stored list, the types the getter must report, and whether the welcome page shows. The last
// two are separate because a list can yield no known type and still switch the page off.
struct KnownTypesCase {
    QStringList stored;
    QList<int> known;
    bool welcome_page;
    friend void PrintTo(KnownTypesCase const& c, std::ostream* os) { *os << c.stored.join(',').toStdString(); }
};

class KnownProtocolTypes : public ApplicationSettingsTest, public testing::WithParamInterface<KnownTypesCase> {};

TEST_P(KnownProtocolTypes, AreFilteredToTheOfferedTypes)
{
    store(QStringLiteral("ApplicationSettings/known_protocol_types"), GetParam().stored);
    ApplicationSettings const settings;
    // The lists are compared in order, so the filter has to keep the stored sequence and must not
    // sort it.
    EXPECT_EQ(settings.known_protocol_types(), GetParam().known);
    EXPECT_EQ(settings.show_welcome_page(), GetParam().welcome_page);
}

// In the first case Zorvane (1) is filtered out and {4, 0} remains in stored order. Zorvane alone
// gives an empty list, yet the welcome page stays off, since a type was stored even though it is
// not offered; 17, a number without a name, has the same effect. Duplicates survive reading: " +4
// kinds" and Miravex give {4, 4}. Only the last list has no entry that reads as a type, so there
// the page is shown.
INSTANTIATE_TEST_SUITE_P(
    Table, KnownProtocolTypes,
    testing::Values(KnownTypesCase{{QStringLiteral("Miravex"), QStringLiteral("Zorvane"), QStringLiteral("Pelquin")},
                                   {4, 0},
                                   false},
                    KnownTypesCase{{QStringLiteral("Zorvane")}, {}, false},
                    KnownTypesCase{{QStringLiteral("4"), QStringLiteral("Undecided")}, {4}, false},
                    KnownTypesCase{{QStringLiteral(" +4 kinds"), QStringLiteral("Miravex")}, {4, 4}, false},
                    KnownTypesCase{{QStringLiteral("17")}, {}, false},
                    KnownTypesCase{{QStringLiteral("nonsense"), QStringLiteral("miravex"), QStringLiteral(""),
                                    QStringLiteral("99999999999")},
                                   {},
                                   true}));

// A type a newer release stored (a number this one has no name for) is neither offered nor lost
// when this release writes the list again; unreadable texts go with that write.
TEST_F(ApplicationSettingsTest, RegisteringKeepsStoredTypesWithoutAName)
{
    store(QStringLiteral("ApplicationSettings/known_protocol_types"),
          QStringList{QStringLiteral("17"), QStringLiteral("nonsense"), QStringLiteral("Zorvane")});
    ApplicationSettings settings;
    settings.register_protocol_type(0);
    EXPECT_EQ(settings.known_protocol_types(), QList<int>{0});
    // The new type is appended after the survivors: 17 goes back as a number because it has no
    // name here, Zorvane keeps its place, and nonsense is gone.
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/known_protocol_types")).toStringList(),
              (QStringList{QStringLiteral("17"), QStringLiteral("Zorvane"), QStringLiteral("Pelquin")}));
}

TEST_F(ApplicationSettingsTest, RegisteringAProtocolTypeWritesItOnce)
{
    ApplicationSettings settings;
    QSignalSpy changed(&settings, &ApplicationSettings::known_protocol_types_changed);
    settings.register_protocol_type(4);
    settings.register_protocol_type(4);
    settings.register_protocol_type(5);
    settings.register_protocol_type(2);
    settings.register_protocol_type(1);
    // Of the five calls, the first 4 and the final 1 each add an entry and signal. The repeated 4
    // adds nothing, and 5 and 2 are not registered types, so they are ignored.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(settings.known_protocol_types(), QList<int>{4});
    // Registering does not touch the flag of the running object. Going by the table above, a
    // stored list such as this one turns the page off for the next object.
    EXPECT_TRUE(settings.show_welcome_page());
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/known_protocol_types")).toStringList(),
              (QStringList{QStringLiteral("Miravex"), QStringLiteral("Zorvane")}));
}

TEST_F(ApplicationSettingsTest, LocaleStoresItsLanguageOnly)
{
    {
        ApplicationSettings settings;
        QSignalSpy changed(&settings, &ApplicationSettings::locale_changed);
        // The default is en_US, so the language is the same and only the territory differs. The
        // signal must still fire, which means whole locales are compared and not just the language
        // that is stored.
        settings.set_locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(settings.locale(), QLocale(QLocale::English, QLocale::UnitedKingdom));
        settings.set_locale(QLocale(QLocale::German, QLocale::Austria));
    }
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/language")).toInt(), static_cast<int>(QLocale::German));
    // The territory is lost on the way through the store: German in Austria comes back as plain
    // German with the territory Qt picks for it.
    EXPECT_EQ(ApplicationSettings().locale(), QLocale(QLocale::German));
}

// The stored value is a QVariant so that the table can hold real integers as well as texts.
struct StoredLanguageCase {
    QVariant stored;
    QLocale expected;
    friend void PrintTo(StoredLanguageCase const& c, std::ostream* os) { *os << '"' << c.stored.toString().toStdString() << '"'; }
};

class StoredLanguage : public ApplicationSettingsTest, public testing::WithParamInterface<StoredLanguageCase> {};

// A stored number that names no language must not pick some other language at random: it counts
// as unreadable, so the application starts in English and the value is left as it was.
TEST_P(StoredLanguage, IsTakenOnlyWhenItNamesALanguage)
{
    store(QStringLiteral("ApplicationSettings/language"), GetParam().stored);
    EXPECT_EQ(ApplicationSettings().locale(), GetParam().expected);
    // Even an accepted value is not rewritten here, in contrast to the theme, where a number turns
    // into a name.
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/language")), GetParam().stored);
}

// Only numbers are understood, as an integer or as text such as 42; the name French is not. Zero
// is QLocale::AnyLanguage and so names no language, and -1, the value just past LastLanguage and
// 99999 fall outside the enumeration. These all lead to en_US.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredLanguage,
    testing::Values(StoredLanguageCase{static_cast<int>(QLocale::French), QLocale(QLocale::French)},
                    StoredLanguageCase{QStringLiteral("42"), QLocale(static_cast<QLocale::Language>(42))},
                    StoredLanguageCase{QStringLiteral("French"), QLocale(QStringLiteral("en_US"))},
                    StoredLanguageCase{0, QLocale(QStringLiteral("en_US"))},
                    StoredLanguageCase{-1, QLocale(QStringLiteral("en_US"))},
                    StoredLanguageCase{static_cast<int>(QLocale::LastLanguage) + 1, QLocale(QStringLiteral("en_US"))},
                    StoredLanguageCase{99999, QLocale(QStringLiteral("en_US"))}));

TEST_F(ApplicationSettingsTest, WelcomePageChoiceLastsForThisRunOnly)
{
    {
        ApplicationSettings settings;
        QSignalSpy changed(&settings, &ApplicationSettings::show_welcome_page_changed);
        settings.set_show_welcome_page(false);
        settings.set_show_welcome_page(false);
        // The second call repeats the value already set and must stay silent.
        EXPECT_EQ(changed.count(), 1);
    }
    // The choice was not written, and the store holds no known types, so a new object shows the
    // page again.
    EXPECT_TRUE(ApplicationSettings().show_welcome_page());
}

TEST_F(ApplicationSettingsTest, SettersWriteAndSignalOnlyChanges)
{
    {
        ApplicationSettings settings;
        QSignalSpy theme(&settings, &ApplicationSettings::theme_changed);
        QSignalSpy udev(&settings, &ApplicationSettings::udev_rules_acknowledged_version_changed);
        // Light is already the current value, so this call must not signal; the single theme
        // signal counted below belongs to the change to Dark.
        settings.set_theme(Theme::Light);
        settings.set_theme(Theme::Dark);
        settings.set_udev_rules_acknowledged_version(1);
        settings.set_auto_update(true);
        settings.set_telemetry_consent(ApplicationSettings::TelemetryConsent::Full);
        EXPECT_EQ(theme.count(), 1);
        EXPECT_EQ(udev.count(), 1);
    }
    // A fresh object has nothing but the store to read from, so these checks prove that the
    // setters wrote their values and did not merely cache them.
    ApplicationSettings const reread;
    EXPECT_EQ(reread.theme(), Theme::Dark);
    EXPECT_EQ(reread.udev_rules_acknowledged_version(), 1);
    EXPECT_TRUE(reread.auto_update());
    EXPECT_EQ(reread.telemetry_consent(), ApplicationSettings::TelemetryConsent::Full);
    EXPECT_EQ(stored(QStringLiteral("ApplicationSettings/telemetry_consent")).toString(), QStringLiteral("Full"));
}

} // namespace
