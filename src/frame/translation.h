#pragma once

class QLocale;
class QQmlEngine;
class QTranslator;

namespace data::settings {
class ApplicationSettings;
}

namespace frame {

// Loads the application's translation for `locale` ("app_<language>.qm" of ":/i18n") into
// `translator`, the English one for a language that has none; true when one was found.
bool load_translation(QTranslator& translator, QLocale const& locale);

// Start-up: loads the translation for `locale` and, when there is one, logs and installs it.
void install_translation(QTranslator& translator, QLocale const& locale);

// After the settings' locale changed: makes it the default locale, reloads the translation (installed
// only when found, English standing in for a language without one) and retranslates the engine's
// texts either way.
void follow_locale_change(data::settings::ApplicationSettings const& settings, QTranslator& translator, QQmlEngine& engine);

} // namespace frame
