#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QUuid>

#include <memory>

namespace data::settings {

class CsvOptions;

namespace detail {
struct ApplicationSettingsPrivate;
}

// The user's application preferences, kept in group "ApplicationSettings" of the Qt settings store
// of "Ostrel"/"Kivo" (enums by name). Every change is written when it is made. One instance lives
// from start-up to shut-down; it owns the CSV options.
class ApplicationSettings : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("data/settings/csv_options.h")
    Q_PROPERTY(bool previewApp READ preview_app CONSTANT)
    Q_PROPERTY(CustomApplication custom_application READ custom_application NOTIFY custom_application_changed)
    Q_PROPERTY(Theme theme READ theme WRITE set_theme NOTIFY theme_changed)
    Q_PROPERTY(bool auto_update READ auto_update WRITE set_auto_update NOTIFY auto_update_changed)
    Q_PROPERTY(TelemetryConsent telemetryConsent READ telemetry_consent WRITE set_telemetry_consent NOTIFY
                   telemetry_consent_changed)
    Q_PROPERTY(QUuid installationId READ installation_id CONSTANT)
    Q_PROPERTY(data::settings::CsvOptions* csvOptions READ csv_options_raw CONSTANT)
    Q_PROPERTY(QLocale locale READ locale WRITE set_locale NOTIFY locale_changed)
    Q_PROPERTY(QList<int> knownProtocolTypes READ known_protocol_types NOTIFY known_protocol_types_changed)
    Q_PROPERTY(bool showWelcomePage READ show_welcome_page WRITE set_show_welcome_page NOTIFY show_welcome_page_changed)
    Q_PROPERTY(int udevRulesAcknowledgedVersion READ udev_rules_acknowledged_version WRITE
                   set_udev_rules_acknowledged_version NOTIFY udev_rules_acknowledged_version_changed)

public:
    enum class CustomApplication { None = 0, Tamberix = 1 };
    Q_ENUM(CustomApplication)
    enum class Theme { Light = 0, Dark = 1 };
    Q_ENUM(Theme)
    enum class TelemetryConsent { NoTelemetry = 0, CrashLogsOnly = 1, Full = 2 };
    Q_ENUM(TelemetryConsent)

    // Reads the store: first the legacy top-level keys (applied, then removed), then the group.
    ApplicationSettings();
    ~ApplicationSettings() override;

    [[nodiscard]] bool preview_app() const;
    [[nodiscard]] CustomApplication custom_application() const;
    [[nodiscard]] Theme theme() const;
    [[nodiscard]] bool auto_update() const;
    [[nodiscard]] QUuid installation_id() const;
    [[nodiscard]] TelemetryConsent telemetry_consent() const;
    [[nodiscard]] CsvOptions* csv_options_raw() const;
    [[nodiscard]] QLocale locale() const;
    // The stored types that the application offers, in stored order.
    [[nodiscard]] QList<int> known_protocol_types() const;
    [[nodiscard]] bool show_welcome_page() const;
    [[nodiscard]] int udev_rules_acknowledged_version() const;

    // Each setter stores, writes and signals only a changed value.
    void set_custom_application(CustomApplication custom_application);
    void set_theme(Theme const& theme);
    void set_auto_update(bool auto_update);
    void set_telemetry_consent(TelemetryConsent consent);
    // Compares whole locales but stores only the language.
    void set_locale(QLocale const& locale);
    // For this run only: at the next start the flag follows the stored types again.
    void set_show_welcome_page(bool show);
    void set_udev_rules_acknowledged_version(int version);
    // Appends a document type value (`CommonBase::Type`) not yet known and writes the list.
    void add_protocol_type(int type);

    // The welcome page's choice: Pelquin (0), Zorvane (1) or Miravex (4); other values are ignored.
    Q_INVOKABLE void register_protocol_type(int type);

Q_SIGNALS:
    void custom_application_changed();
    void theme_changed();
    void auto_update_changed();
    void telemetry_consent_changed();
    void locale_changed();
    void known_protocol_types_changed();
    void show_welcome_page_changed();
    void udev_rules_acknowledged_version_changed();

private:
    void read_legacy_keys();
    void read_group();

    std::unique_ptr<detail::ApplicationSettingsPrivate> d;
};

} // namespace data::settings
