#include "frame/translation.h"

#include "data/settings/application_settings.h"
#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

namespace frame {

namespace {

bool load_catalogue(QTranslator& translator, QLocale const& locale)
{
    return translator.load(locale, QStringLiteral("app"), QStringLiteral("_"), QStringLiteral(":/i18n"), QString());
}

} // namespace

// A language stored by a newer or a hand-edited install may have no catalogue here; without one,
// every text would show its bare id. The English catalogue always ships, so its texts stand in.
bool load_translation(QTranslator& translator, QLocale const& locale)
{
    if (load_catalogue(translator, locale))
        return true;
    app_log()->info("No translation for {}: the English texts stand in", locale.name().toStdString());
    return load_catalogue(translator, QLocale(QLocale::English));
}

void install_translation(QTranslator& translator, QLocale const& locale)
{
    if (!load_translation(translator, locale))
        return;
    app_log()->info("Loaded translation: {}", translator.filePath().toStdString());
    QCoreApplication::installTranslator(&translator);
}

void follow_locale_change(data::settings::ApplicationSettings const& settings, QTranslator& translator, QQmlEngine& engine)
{
    QLocale::setDefault(settings.locale());
    QCoreApplication::removeTranslator(&translator);
    if (load_translation(translator, settings.locale()))
        QCoreApplication::installTranslator(&translator);
    engine.retranslate();
}

} // namespace frame
