/*
 * Holds the application's settings in memory and mirrors changes to QSettings under one group. The
 * constructor first moves the legacy top-level keys, then reads the group, in large part through
 * the public setters. A storing setter ignores an equal value and otherwise updates the member,
 * stores it and signals, so loading a value that differs from the initial one also writes it back.
 * The welcome page flag is not stored but derived at start from the known protocol types.
 */
#include "data/settings/application_settings.h"

#include "data/settings/csv_options.h"
#include "data/settings/reader_protocol_types.h"

#include "foundation/data/common/v1/common_base.h"

#include <QMetaEnum>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

namespace data::settings {

namespace detail {

// The initial values double as the defaults: reading falls back to what a member holds, and the
// setters compare against it.
struct ApplicationSettingsPrivate {
    ApplicationSettings::CustomApplication custom_application = ApplicationSettings::CustomApplication::None;
    ApplicationSettings::Theme theme = ApplicationSettings::Theme::Light;
    bool auto_update = false;
    ApplicationSettings::TelemetryConsent telemetry_consent = ApplicationSettings::TelemetryConsent::NoTelemetry;
    QUuid installation_id;
    CsvOptions csv_options;
    QLocale locale;
    // Plain numbers rather than enumerators, since the list may hold types that have no name here;
    // known_protocol_types() filters it on the way out.
    QList<int> known_protocol_types;
    bool show_welcome_page = false;
    int udev_rules_acknowledged_version = 0;
};

} // namespace detail

namespace {

namespace stored = osr::foundation::data::common::v1;

QString const group = QStringLiteral("ApplicationSettings");
// QSettings separates groups by a slash, not a dot, so data.ApplicationSettings.theme is one
// top-level key.
QString const legacy_key_format = QStringLiteral("data.ApplicationSettings.%1");

// A decimal integer by the rules of strtol: leading blanks and a sign are accepted, anything after
// the digits is ignored; no digits or a value beyond 32 bits give nothing.
std::optional<int> leading_integer(QString const& text)
{
    auto const bytes = text.toLatin1();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a leftover ERANGE would reject a good
    // number.
    errno = 0;
    auto const value = std::strtol(bytes.constData(), &end, 10);
    // An end still at the start means that no digits were read. The INT limits matter where long
    // has 64 bits: 3000000000 raises no ERANGE there, yet does not fit an int.
    if (end == bytes.constData() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// A stored enumerator: its exact name, or a decimal number that `names_value` accepts. Anything else
// is refused so the caller keeps its value.
template <class NamesValue, class ValueOfName>
std::optional<int> enumerator_from_text(QString const& text, ValueOfName value_of_name, NamesValue names_value)
{
    if (auto const value = value_of_name(text))
        return value;
    auto const number = leading_integer(text);
    if (number && names_value(*number))
        return number;
    return std::nullopt;
}

// Gives nothing for an empty text, so a missing key leaves the caller's fallback in force.
template <class Enum>
std::optional<Enum> enum_from_text(QString const& text)
{
    auto const meta = QMetaEnum::fromType<Enum>();
    auto const value = enumerator_from_text(
        text,
        [&meta](QString const& name) -> std::optional<int> {
            // keyToValue returns -1 for an unknown name, which could also be an enumerator's
            // value; only the flag tells them apart.
            bool found = false;
            auto const value = meta.keyToValue(name.toUtf8().constData(), &found);
            return found ? std::optional(value) : std::nullopt;
        },
        [&meta](int number) { return meta.valueToKey(number) != nullptr; });
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
QString enum_name(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

// The types are stored by the names their documents store. Any readable number is kept, also one
// without a name here (a type of a newer release), so that writing the list again does not lose it.
std::optional<int> protocol_type_from_text(QString const& text)
{
    auto const type = stored::common_base_type_from_string(text.toStdString());
    return type ? std::optional(static_cast<int>(*type)) : std::nullopt;
}

QString protocol_type_text(int type)
{
    auto const name = stored::to_string(static_cast<stored::CommonBase::Type>(type));
    return name.empty() ? QString::number(type) : QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

bool is_offered(int type)
{
    auto const registered = reader_protocol_type(type);
    return registered && registered->offered;
}

// The stored language code, when it names a language. QLocale looks any other number up beyond
// the end of its tables and so lands on an arbitrary language.
std::optional<QLocale::Language> stored_language(QVariant const& value)
{
    // A missing key gives an invalid QVariant, and text such as "en" fails the conversion; both
    // end as no language.
    bool is_number = false;
    auto const code = value.toInt(&is_number);
    if (!value.isValid() || !is_number || code < QLocale::C || code > QLocale::LastLanguage)
        return std::nullopt;
    return static_cast<QLocale::Language>(code);
}

// Opens its own QSettings on each call. Objects for the same settings share their data within the
// process, so one already open, as in read_group(), sees the new value at once.
void store(QString const& key, QVariant const& value)
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(key, value);
}

template <class Enum>
void store_enum(QString const& key, Enum value)
{
    store(key, enum_name(value));
}

} // namespace

ApplicationSettings::ApplicationSettings()
    : d(std::make_unique<detail::ApplicationSettingsPrivate>())
{
    // Legacy keys go first, as their setters write the group keys that read_group() then reads.
    read_legacy_keys();
    read_group();
}

ApplicationSettings::~ApplicationSettings() = default;

// Keys an older release kept at the top level. A legacy value that differs from the initial one is
// written under its group key by the setter, and so wins over an older group value.
void ApplicationSettings::read_legacy_keys()
{
    QSettings settings;
    // Applies a legacy key if present, then removes it, so it is taken over once. An unreadable
    // enumerator falls back to the current value, and its key goes all the same.
    auto const take = [&settings](QString const& name, auto apply) {
        auto const key = legacy_key_format.arg(name);
        if (!settings.contains(key))
            return;
        apply(settings.value(key));
        settings.remove(key);
    };
    take(QStringLiteral("custom_application"), [this](QVariant const& value) {
        set_custom_application(enum_from_text<CustomApplication>(value.toString()).value_or(custom_application()));
    });
    take(QStringLiteral("theme"), [this](QVariant const& value) {
        set_theme(enum_from_text<Theme>(value.toString()).value_or(theme()));
    });
    // Legacy true over a group value of false stores true, which read_group() then finds. Legacy
    // false equals the initial value, stores nothing and leaves a group value of true in force.
    take(QStringLiteral("auto_update"), [this](QVariant const& value) { set_auto_update(value.toBool()); });
}

void ApplicationSettings::read_group()
{
    QSettings settings;
    settings.beginGroup(group);

    set_custom_application(enum_from_text<CustomApplication>(settings.value(QStringLiteral("custom_application")).toString())
                               .value_or(custom_application()));

    // A missing or unreadable id is replaced by a new one at once.
    auto const stored_id = settings.value(QStringLiteral("installation_id")).toUuid();
    d->installation_id = stored_id.isNull() ? QUuid::createUuid() : stored_id;
    if (stored_id.isNull())
        settings.setValue(QStringLiteral("installation_id"), d->installation_id);

    set_theme(enum_from_text<Theme>(settings.value(QStringLiteral("theme")).toString()).value_or(theme()));
    set_telemetry_consent(enum_from_text<TelemetryConsent>(settings.value(QStringLiteral("telemetry_consent")).toString())
                              .value_or(telemetry_consent()));
    set_auto_update(settings.value(QStringLiteral("auto_update"), auto_update()).toBool());

    // Only the language is stored, so script and territory come from Qt's defaults for it. The
    // fallback to en_US is assigned directly and thus neither stored nor signalled.
    if (auto const language = stored_language(settings.value(QStringLiteral("language"))))
        set_locale(QLocale(*language, QLocale::AnyScript, QLocale::AnyTerritory));
    else
        d->locale = QLocale(QStringLiteral("en_US"));

    // Entries that yield no type are skipped here and vanish from the store when
    // add_protocol_type() next writes the list.
    d->known_protocol_types.clear();
    for (auto const& text : settings.value(QStringLiteral("known_protocol_types")).toStringList()) {
        if (auto const type = protocol_type_from_text(text))
            d->known_protocol_types.append(*type);
    }
    d->show_welcome_page = d->known_protocol_types.isEmpty();
    d->udev_rules_acknowledged_version = settings.value(QStringLiteral("udev_rules_acknowledged_version"), 0).toInt();
}

bool ApplicationSettings::preview_app() const
{
    return true;
}

ApplicationSettings::CustomApplication ApplicationSettings::custom_application() const
{
    return d->custom_application;
}

ApplicationSettings::Theme ApplicationSettings::theme() const
{
    return d->theme;
}

bool ApplicationSettings::auto_update() const
{
    return d->auto_update;
}

QUuid ApplicationSettings::installation_id() const
{
    return d->installation_id;
}

ApplicationSettings::TelemetryConsent ApplicationSettings::telemetry_consent() const
{
    return d->telemetry_consent;
}

// Points into the private struct: it is valid as long as this object lives, and the caller must
// not delete it.
CsvOptions* ApplicationSettings::csv_options_raw() const
{
    return &d->csv_options;
}

QLocale ApplicationSettings::locale() const
{
    return d->locale;
}

// Returns a filtered copy in stored order; types that are unregistered or not offered stay in the
// member and in the store.
QList<int> ApplicationSettings::known_protocol_types() const
{
    QList<int> result;
    std::ranges::copy_if(d->known_protocol_types, std::back_inserter(result), is_offered);
    return result;
}

bool ApplicationSettings::show_welcome_page() const
{
    return d->show_welcome_page;
}

int ApplicationSettings::udev_rules_acknowledged_version() const
{
    return d->udev_rules_acknowledged_version;
}

// The pattern of the storing setters: an equal value causes neither write nor signal; otherwise
// member and store are updated before the signal, so a slot finds the new value in both.
void ApplicationSettings::set_custom_application(CustomApplication custom_application)
{
    if (custom_application == d->custom_application)
        return;
    d->custom_application = custom_application;
    store_enum(QStringLiteral("custom_application"), custom_application);
    Q_EMIT custom_application_changed();
}

void ApplicationSettings::set_theme(Theme const& theme)
{
    if (theme == d->theme)
        return;
    d->theme = theme;
    store_enum(QStringLiteral("theme"), theme);
    Q_EMIT theme_changed();
}

void ApplicationSettings::set_auto_update(bool auto_update)
{
    if (auto_update == d->auto_update)
        return;
    d->auto_update = auto_update;
    store(QStringLiteral("auto_update"), auto_update);
    Q_EMIT auto_update_changed();
}

void ApplicationSettings::set_telemetry_consent(TelemetryConsent consent)
{
    if (consent == d->telemetry_consent)
        return;
    d->telemetry_consent = consent;
    store_enum(QStringLiteral("telemetry_consent"), consent);
    Q_EMIT telemetry_consent_changed();
}

void ApplicationSettings::set_locale(QLocale const& locale)
{
    // Compares the whole locale while the store keeps the language: going from en_US to en_GB
    // signals a change but writes the same code.
    if (locale == d->locale)
        return;
    d->locale = locale;
    store(QStringLiteral("language"), static_cast<int>(locale.language()));
    Q_EMIT locale_changed();
}

// Unlike its neighbours it stores nothing; the next start decides anew in read_group().
void ApplicationSettings::set_show_welcome_page(bool show)
{
    if (show == d->show_welcome_page)
        return;
    d->show_welcome_page = show;
    Q_EMIT show_welcome_page_changed();
}

void ApplicationSettings::set_udev_rules_acknowledged_version(int version)
{
    if (version == d->udev_rules_acknowledged_version)
        return;
    d->udev_rules_acknowledged_version = version;
    store(QStringLiteral("udev_rules_acknowledged_version"), version);
    Q_EMIT udev_rules_acknowledged_version_changed();
}

// Takes the type unchecked and rewrites the whole list, including types without a name. The
// welcome page flag stays as it is for this run.
void ApplicationSettings::add_protocol_type(int type)
{
    if (d->known_protocol_types.contains(type))
        return;
    d->known_protocol_types.append(type);
    QStringList texts;
    for (auto const known : d->known_protocol_types)
        texts.append(protocol_type_text(known));
    store(QStringLiteral("known_protocol_types"), texts);
    Q_EMIT known_protocol_types_changed();
}

// Being registered is enough: a type that is not offered is added too, but known_protocol_types()
// leaves it out.
void ApplicationSettings::register_protocol_type(int type)
{
    if (reader_protocol_type(type))
        add_protocol_type(type);
}

} // namespace data::settings
