/*
 * Checks that the fonts and texts from the resources reach the application. The font tests judge
 * by the captured log and by the family Qt resolves. The translation tests go from loading a
 * catalogue for one locale, through installing it for a stored language, to switching languages
 * under a live QML object. Where a language has no catalogue, they expect English texts while the
 * chosen locale itself stays as it was set. Settings, the default locale and the application's
 * names are shared by the whole process, so the tests that touch the settings clear them before
 * and after.
 */
#include "data/settings/application_settings.h"
#include "frame/load_fonts.h"
#include "frame/translation.h"

#include "log_capture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

using frame::follow_locale_change;
using frame::install_translation;
using frame::load_fonts;
using frame::load_translation;
using frame::register_reader_font_family;

namespace {

TEST(Fonts, InterIsLoadedAndServesTheReaderFamily)
{
    // The capture has to exist before the fonts load, or their log lines would be missed.
    kivo::test::LogCapture log;
    load_fonts(QStringLiteral(":/fonts"));
    register_reader_font_family();
    EXPECT_TRUE(log.contains("Loaded fonts [Inter] from :/fonts/Inter-Regular.otf"));
    // The count covers both calls above, so one font too few or one unexpected warning fails the
    // test.
    EXPECT_EQ(log.texts().size(), 5U);
    // QFont only holds the family asked for; QFontInfo tells which one Qt really uses, so this
    // shows that "Reader" resolves to Inter.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Reader"))).family(), QStringLiteral("Inter"));
}

TEST(Fonts, MissingFolderLoadsAndLogsNothing)
{
    kivo::test::LogCapture log;
    load_fonts(QStringLiteral(":/qt/qml/Ostrel/NoSuchKit/fonts"));
    EXPECT_TRUE(log.texts().empty());
}

struct TranslationCase {
    QLocale locale;
    char const* check_for_update;
    friend void PrintTo(TranslationCase const& c, std::ostream* os) { *os << c.locale.name().toStdString(); }
};

class Translation : public testing::TestWithParam<TranslationCase> {};

// A language with a catalogue reads its own; one without (a settings file of a newer or an edited
// install) reads English, never the bare ids.
TEST_P(Translation, LoadsTheCataloguesOfI18n)
{
    QTranslator translator;
    ASSERT_TRUE(load_translation(translator, GetParam().locale));
    // Texts are looked up by id, which has no context, hence the null. An id without a text would
    // give an empty string here.
    EXPECT_EQ(translator.translate(nullptr, "action-check-for-update").toStdString(), GetParam().check_for_update);
}

// The first four rows have a catalogue of their own. The last three have none, and loading must
// still succeed: Italian, for example, gives "Check for Software Update".
INSTANTIATE_TEST_SUITE_P(
    Table, Translation,
    testing::Values(TranslationCase{QLocale(QStringLiteral("en_US")), "Check for Software Update"},
                    TranslationCase{QLocale(QLocale::German), "Nach Updates suchen"},
                    TranslationCase{QLocale(QStringLiteral("zh_CN")), "检查更新"},
                    TranslationCase{QLocale(QLocale::Portuguese, QLocale::Brazil), "Procurar atualizações"},
                    TranslationCase{QLocale(QLocale::Italian), "Check for Software Update"},
                    TranslationCase{QLocale(QLocale::Nheengatu), "Check for Software Update"},
                    TranslationCase{QLocale(QLocale::C), "Check for Software Update"}));

// Start-up with a stored language that has no catalogue: the texts, those filled in too, are
// English, and the settings keep the stored language until the user picks another.
TEST(Translation, AStoredLanguageWithoutCatalogueStartsInEnglish)
{
    // A default-constructed QSettings picks its store by these two names, so they are set before
    // the first one is used.
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kivo"));
    QSettings().clear();
    // The language is stored as its QLocale::Language number, and before the settings object below
    // is built, as a previous run would have left it.
    QSettings().setValue(QStringLiteral("ApplicationSettings/language"), static_cast<int>(QLocale::Italian));
    kivo::test::LogCapture log;
    data::settings::ApplicationSettings const settings;
    QTranslator translator;
    install_translation(translator, settings.locale());
    // qtTrId asks the translators installed in the application, so this also shows that
    // install_translation installed the catalogue, not just loaded it.
    EXPECT_EQ(qtTrId("database-cannot-open").arg(QStringLiteral("/data")).toStdString(),
              "Kivo cannot open its database in /data. The log names the reason.");
    EXPECT_TRUE(log.contains("Loaded translation: :/i18n/app_en.qm"));
    // Falling back to English must not write English back: both the object and the store still say
    // Italian.
    EXPECT_EQ(settings.locale().language(), QLocale::Italian);
    EXPECT_EQ(QSettings().value(QStringLiteral("ApplicationSettings/language")).toInt(), static_cast<int>(QLocale::Italian));
    QSettings().clear();
}

// The settings' locale changes while the application runs: QML texts follow without a restart.
TEST(Translation, FollowsTheSettingsLocale)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kivo"));
    QSettings().clear();
    // Following a locale change also sets the process-wide default locale; it is kept here and put
    // back at the end for the tests that follow.
    QLocale const default_locale;
    data::settings::ApplicationSettings settings;
    QTranslator translator;
    install_translation(translator, settings.locale());
    QQmlEngine engine;
    // The engine is the connection's context and is declared after the settings and the
    // translator, so it goes first and takes the connection with it before anything the lambda
    // refers to is gone.
    QObject::connect(&settings, &data::settings::ApplicationSettings::locale_changed, &engine,
                     [&] { follow_locale_change(settings, translator, engine); });
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string text: qsTrId(\"action-check-for-update\") }", QUrl());
    // The object is created once and never again, so a later change of its text can only come from
    // its binding being evaluated anew.
    std::unique_ptr<QObject> const item(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("Check for Software Update"));

    // The connection is direct within one thread, so the default locale and the text have changed
    // by the time set_locale returns, without an event loop.
    settings.set_locale(QLocale(QLocale::German));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("Nach Updates suchen"));

    // No Italian catalogue: the texts are retranslated to English, not to their ids.
    settings.set_locale(QLocale(QLocale::Italian));
    // The default locale follows the user's choice even where the texts cannot.
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    EXPECT_EQ(item->property("text").toString().toStdString(), "Check for Software Update");

    QLocale::setDefault(default_locale);
    QSettings().clear();
}

} // namespace
