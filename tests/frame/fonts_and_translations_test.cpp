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
    kivo::test::LogCapture log;
    load_fonts(QStringLiteral(":/fonts"));
    register_reader_font_family();
    EXPECT_TRUE(log.contains("Loaded fonts [Inter] from :/fonts/Inter-Regular.otf"));
    EXPECT_EQ(log.texts().size(), 5U);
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
    bool loads;
    char const* check_for_update;
    friend void PrintTo(TranslationCase const& c, std::ostream* os) { *os << c.locale.name().toStdString(); }
};

class Translation : public testing::TestWithParam<TranslationCase> {};

TEST_P(Translation, LoadsTheCataloguesOfI18n)
{
    QTranslator translator;
    ASSERT_EQ(load_translation(translator, GetParam().locale), GetParam().loads);
    if (GetParam().loads) {
        EXPECT_EQ(translator.translate(nullptr, "action-check-for-update"),
                  QString::fromUtf8(GetParam().check_for_update));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Translation,
                         testing::Values(TranslationCase{QLocale(QStringLiteral("en_US")), true,
                                                         "Check for Software Update"},
                                         TranslationCase{QLocale(QLocale::German), true, "Nach Updates suchen"},
                                         TranslationCase{QLocale(QStringLiteral("zh_CN")), true, "检查更新"},
                                         TranslationCase{QLocale(QLocale::Portuguese, QLocale::Brazil), true,
                                                         "Procurar atualizações"},
                                         TranslationCase{QLocale(QLocale::Italian), false, ""}));

// The settings' locale changes while the application runs: QML texts follow without a restart.
TEST(Translation, FollowsTheSettingsLocale)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kivo"));
    QSettings().clear();
    QLocale const default_locale;
    data::settings::ApplicationSettings settings;
    QTranslator translator;
    install_translation(translator, settings.locale());
    QQmlEngine engine;
    QObject::connect(&settings, &data::settings::ApplicationSettings::locale_changed, &engine,
                     [&] { follow_locale_change(settings, translator, engine); });
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string text: qsTrId(\"action-check-for-update\") }", QUrl());
    std::unique_ptr<QObject> const item(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("Check for Software Update"));

    settings.set_locale(QLocale(QLocale::German));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("Nach Updates suchen"));

    // No Italian catalogue: no translator stays installed, the texts are retranslated to their ids.
    settings.set_locale(QLocale(QLocale::Italian));
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("action-check-for-update"));

    QLocale::setDefault(default_locale);
    QSettings().clear();
}

} // namespace
