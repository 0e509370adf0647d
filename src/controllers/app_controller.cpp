#include "controllers/app_controller.h"

#include "data/settings/application_settings.h"
#include "log/log_categories.h"
#include "utility/udev_rules.h"

#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "foundation/logging/logger.h"

#include <QCoreApplication>
#include <QVersionNumber>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace controllers {

namespace detail {

namespace {

QString const device_access_rules_id = QStringLiteral("device-access-rules");
QString const changes_not_saved_id = QStringLiteral("changes-not-saved");
// The reference number of the readers that switch the application to the customer variant.
QString const customer_reference_number = QStringLiteral("TBX 415");

QVersionNumber version_of(std::string const& text)
{
    return QVersionNumber::fromString(QString::fromStdString(text));
}

// The highest version among the database's writers named `application`; of equal versions the
// first. None when the application never wrote the database.
std::optional<osr::foundation::data::DatabaseModifier>
newest_modifier(std::vector<osr::foundation::data::DatabaseModifier> const& modifiers, std::string const& application)
{
    std::optional<osr::foundation::data::DatabaseModifier> newest;
    for (auto const& modifier : modifiers)
        if (modifier.name == application && (!newest || version_of(modifier.version) > version_of(newest->version)))
            newest = modifier;
    return newest;
}

QString udev_rules_message(utility::UdevRules::Status status)
{
    if (status == utility::UdevRules::Status::Outdated) {
        //% "The device access rules on this computer are outdated."
        return qtTrId("info-udev-rules-outdated-short");
    }
    //% "Some Ostrel devices may not appear in Kivo until the device access rules are installed."
    return qtTrId("info-udev-rules-missing-short");
}

AppNotification changes_not_saved_notification()
{
    return {
        //% "Your changes are not being saved."
        .message = qtTrId("notification-changes-not-saved"),
        //% "Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them."
        .extended_message = qtTrId("notification-changes-not-saved-detail"),
        .id = changes_not_saved_id,
        .type = AppNotification::Type::Error,
        .persistent = true,
    };
}

} // namespace

struct AppControllerPrivate {
    AppController* controller;
    QList<AppNotification> notifications;
    std::shared_ptr<data::settings::ApplicationSettings> settings;
    std::shared_ptr<utility::UdevRules> udev_rules;
    int features = static_cast<int>(AppController::Feature::All);
    int migrations = 0;
    bool changes_not_saved = false;

    void connect_udev_rules();
    void follow_language();
    void refresh_udev_rules_notification();
    void check_database(osr::foundation::data::Database const& database);
    void watch_customer_variant(osr::foundation::device::DeviceModel& devices);
};

void AppControllerPrivate::connect_udev_rules()
{
    QObject::connect(udev_rules.get(), &utility::UdevRules::status_changed, controller,
                     [this] { refresh_udev_rules_notification(); });
    // The user's dismissal silences the rules' notification until a newer rules version ships.
    QObject::connect(controller, &AppController::notification_closed_by_id, controller, [this](QString const& id) {
        if (id == device_access_rules_id && settings)
            settings->set_udev_rules_acknowledged_version(udev_rules->shipped_version());
    });
    refresh_udev_rules_notification();
}

// The notifications that last are raised again in a newly chosen language. Queued: the new
// language's catalogue is installed by the same change, after this controller heard of it.
void AppControllerPrivate::follow_language()
{
    QObject::connect(
        settings.get(), &data::settings::ApplicationSettings::locale_changed, controller,
        [this] {
            if (udev_rules)
                refresh_udev_rules_notification();
            if (changes_not_saved)
                controller->add_notification(changes_not_saved_notification());
        },
        Qt::QueuedConnection);
}

void AppControllerPrivate::refresh_udev_rules_notification()
{
    using Status = utility::UdevRules::Status;
    auto const status = udev_rules->status();
    auto const acknowledged = settings ? settings->udev_rules_acknowledged_version() : 0;
    if ((status != Status::Missing && status != Status::Outdated) || acknowledged >= udev_rules->shipped_version()) {
        controller->close_notification_by_id(device_access_rules_id, false);
        return;
    }
    controller->add_notification({
        .message = udev_rules_message(status),
        //% "Open the app settings and install them under Device Access."
        .extended_message = qtTrId("info-udev-rules-remedy"),
        .id = device_access_rules_id,
        .type = AppNotification::Type::Warning,
    });
}

void AppControllerPrivate::check_database(osr::foundation::data::Database const& database)
{
    std::vector<osr::foundation::data::DatabaseModifier> modifiers;
    try {
        modifiers = database.modifiers();
    } catch (std::exception const& error) {
        // The open read them: a later read that fails leaves the database's own checks to tell.
        app_log()->error("The applications that wrote the database could not be read: {}", error.what());
        return;
    }
    auto const newest = newest_modifier(modifiers, QCoreApplication::applicationName().toStdString());
    if (!newest || version_of(newest->version) <= QVersionNumber::fromString(QCoreApplication::applicationVersion()))
        return;
    controller->add_notification({
        //% "A database from a future application version has been detected."
        .message = qtTrId("notification-title-database-from-future-version"),
        //% "This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled."
        .extended_message =
            qtTrId("notification-message-database-from-future-version").arg(QString::fromStdString(newest->version)),
        .id = {},
        .type = AppNotification::Type::Warning,
    });
}

// The last reader whose reference number changed decides the variant.
void AppControllerPrivate::watch_customer_variant(osr::foundation::device::DeviceModel& devices)
{
    using Role = osr::foundation::device::DeviceModel::Role;
    QObject::connect(&devices, &QAbstractItemModel::dataChanged, controller,
                     [this](QModelIndex const&, QModelIndex const& bottom_right, QList<int> const& roles) {
                         if (!settings || !roles.contains(Role::ReferenceNumberRole))
                             return;
                         auto const customer = bottom_right.data(Role::ReferenceNumberRole)
                                               == QVariant(customer_reference_number);
                         settings->set_custom_application(customer
                                                              ? data::settings::ApplicationSettings::CustomApplication::Tamberix
                                                              : data::settings::ApplicationSettings::CustomApplication::None);
                     });
}

} // namespace detail

AppController::AppController(std::shared_ptr<osr::foundation::data::Database> const& database,
                             std::shared_ptr<osr::foundation::device::DeviceManager> const& device_manager,
                             std::shared_ptr<data::settings::ApplicationSettings> settings,
                             std::shared_ptr<utility::UdevRules> udev_rules)
    : d_(std::make_unique<detail::AppControllerPrivate>(
          detail::AppControllerPrivate{.controller = this, .settings = std::move(settings), .udev_rules = std::move(udev_rules)}))
{
    if (d_->udev_rules)
        d_->connect_udev_rules();
    if (d_->settings)
        d_->follow_language();
    if (database)
        d_->check_database(*database);
    if (device_manager)
        d_->watch_customer_variant(device_manager->device_model());
}

AppController::~AppController() = default;

void AppController::add_notification(AppNotification notification)
{
    app_log()->debug("Adding AppNotification:\nMessage: \t{}\nExtended:\t{}\nType:\t{}", notification.message.toStdString(),
                notification.extended_message.toStdString(), type_name(notification.type).toStdString());
    auto const same_id = std::ranges::find_if(d_->notifications, [&notification](AppNotification const& shown) {
        return !notification.id.isEmpty() && shown.id == notification.id;
    });
    if (same_id != d_->notifications.end())
        *same_id = std::move(notification);
    else
        d_->notifications.append(std::move(notification));
    Q_EMIT notifications_changed();
}

QList<AppNotification> AppController::notifications() const
{
    return d_->notifications;
}

void AppController::close_notification(std::size_t index)
{
    if (index >= static_cast<std::size_t>(d_->notifications.size()))
        return;
    auto const id = d_->notifications.takeAt(static_cast<qsizetype>(index)).id;
    Q_EMIT notifications_changed();
    if (!id.isEmpty())
        Q_EMIT notification_closed_by_id(id);
}

void AppController::close_notification_by_id(QString const& id, bool notify)
{
    if (id.isEmpty())
        return;
    auto const shown =
        std::ranges::find_if(d_->notifications, [&id](AppNotification const& notification) { return notification.id == id; });
    if (shown == d_->notifications.end())
        return;
    d_->notifications.erase(shown);
    Q_EMIT notifications_changed();
    if (notify)
        Q_EMIT notification_closed_by_id(id);
}

void AppController::add_warning(QString const& id, QString const& message, QString const& extended_message)
{
    add_notification({.message = message, .extended_message = extended_message, .id = id, .type = AppNotification::Type::Warning});
}

int AppController::features() const
{
    return d_->features;
}

bool AppController::hasFeature(Feature feature) const
{
    auto const bits = static_cast<int>(feature);
    if (bits == 0)
        return d_->features == 0;
    return (d_->features & bits) == bits;
}

void AppController::setFeatureEnabled(Feature feature, bool enabled)
{
    auto const bits = static_cast<int>(feature);
    d_->features = enabled ? (d_->features | bits) : (d_->features & ~bits);
}

data::settings::ApplicationSettings* AppController::settings_ptr() const
{
    return d_->settings.get();
}

bool AppController::database_migrating() const
{
    return d_->migrations > 0;
}

void AppController::begin_database_migration()
{
    if (++d_->migrations == 1)
        Q_EMIT database_migrating_changed();
}

bool AppController::changes_not_saved() const
{
    return d_->changes_not_saved;
}

void AppController::set_changes_not_saved(bool not_saved)
{
    if (not_saved == d_->changes_not_saved)
        return;
    d_->changes_not_saved = not_saved;
    if (not_saved) {
        app_log()->error("Changes of documents cannot be saved: they wait, and are written once the database takes them");
        add_notification(detail::changes_not_saved_notification());
    } else {
        app_log()->info("Changes of documents are saved again");
        close_notification_by_id(detail::changes_not_saved_id, false);
    }
    Q_EMIT changes_not_saved_changed();
}

void AppController::follow_unsaved_changes(osr::foundation::data::DataManagerRegistry const& protocols,
                                           osr::foundation::data::DataManagerRegistry const& assays)
{
    auto const update = [this, &protocols, &assays] {
        set_changes_not_saved(protocols.store_failing() || assays.store_failing());
    };
    for (auto const* registry : {&protocols, &assays})
        connect(registry, &osr::foundation::data::DataManagerRegistry::store_failing_changed, this, update);
    update();
}

void AppController::end_database_migration()
{
    if (d_->migrations == 0)
        return;
    if (--d_->migrations == 0)
        Q_EMIT database_migrating_changed();
}

} // namespace controllers
