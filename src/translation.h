#pragma once

class QLocale;
class QTranslator;

// Loads the application's translation for `locale` ("app_<language>.qm" of ":/i18n") into
// `translator`; true when one was found.
bool load_translation(QTranslator& translator, QLocale const& locale);
