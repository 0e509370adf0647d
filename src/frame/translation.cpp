#include "frame/translation.h"

#include "data/settings/application_settings.h"
#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

namespace frame {

bool load_translation(QTranslator& translator, QLocale const& locale)
{
    return translator.load(locale, QStringLiteral("app"), QStringLiteral("_"), QStringLiteral(":/i18n"), QString());
}

void install_translation(QTranslator& translator, QLocale const& locale)
{
    if (!load_translation(translator, locale))
        return;
    osr::foundation::logging::detail::logger(log_c_app())
        ->info("Loaded translation: {}", translator.filePath().toStdString());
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
