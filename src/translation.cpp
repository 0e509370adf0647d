/*
 * Leaves the choice of file to QTranslator, which tries the locale's UI languages in order.
 */
#include "translation.h"

#include <QLocale>
#include <QTranslator>

bool load_translation(QTranslator& translator, QLocale const& locale)
{
    return translator.load(locale, QStringLiteral("app"), QStringLiteral("_"), QStringLiteral(":/i18n"), QString());
}
