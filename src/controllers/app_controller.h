#pragma once

#include "controllers/app_notification.h"
#include "utility/qml_singleton.h"

#include <QList>
#include <QObject>

#include <cstddef>
#include <memory>

namespace data::settings {
class ApplicationSettings;
}
namespace osr::foundation::data {
class Database;
class DataManagerRegistry;
}
namespace osr::foundation::device {
class DeviceManager;
}
namespace utility {
class UdevRules;
}

namespace controllers {

namespace detail {
struct AppControllerPrivate;
}

// The application-wide state the user interface shows: the notifications at the top of the
// workspace, the switchable features, whether documents are being migrated into the database
// (the document lists then show themselves loading), and the settings. It raises notifications
// of its own: a database last written by a newer version of the application, and missing or
// outdated device-access rules; and it switches the customer variant by the readers' reference
// numbers. Published to QML as the singleton "AppController". GUI thread only.
class AppController : public QObject, public utility::QmlSingleton<AppController> {
    Q_OBJECT
    Q_MOC_INCLUDE("data/settings/application_settings.h")
    Q_PROPERTY(QList<controllers::AppNotification> notifications READ notifications NOTIFY notifications_changed FINAL)
    Q_PROPERTY(data::settings::ApplicationSettings* settings READ settings_ptr CONSTANT FINAL)
    Q_PROPERTY(bool databaseMigrating READ database_migrating NOTIFY database_migrating_changed FINAL)
    Q_PROPERTY(bool changesNotSaved READ changes_not_saved NOTIFY changes_not_saved_changed FINAL)

public:
    enum class Feature { None = 0, Protocols = 1, All = -1 };
    Q_ENUM(Feature)

    // The database and the device manager are used while constructing only. Each service may be
    // missing (tests, tools): its part is then left out.
    explicit AppController(std::shared_ptr<osr::foundation::data::Database> const& database = {},
                           std::shared_ptr<osr::foundation::device::DeviceManager> const& device_manager = {},
                           std::shared_ptr<data::settings::ApplicationSettings> settings = {},
                           std::shared_ptr<utility::UdevRules> udev_rules = {});
    ~AppController() override;

    // Adds the notification at the end, or replaces the shown one with the same (non-empty) id in
    // place.
    void add_notification(AppNotification notification);
    [[nodiscard]] QList<AppNotification> notifications() const;

    [[nodiscard]] int features() const;
    Q_INVOKABLE bool hasFeature(AppController::Feature feature) const;
    void setFeatureEnabled(Feature feature, bool enabled);

    [[nodiscard]] data::settings::ApplicationSettings* settings_ptr() const;

    [[nodiscard]] bool database_migrating() const;
    // Migrations may overlap; the database is migrating until each one that began has ended.
    void begin_database_migration();
    // More ends than begins are ignored.
    void end_database_migration();

    // Whether changes of documents wait because they cannot be written (a full disk, a collection
    // that could not be read): the workspace then shows a notice that stays until they are saved,
    // and quitting asks first.
    [[nodiscard]] bool changes_not_saved() const;
    void set_changes_not_saved(bool not_saved);
    // Changes are not saved while writes of either registry's documents fail.
    void follow_unsaved_changes(osr::foundation::data::DataManagerRegistry const& protocols,
                                osr::foundation::data::DataManagerRegistry const& assays);

public Q_SLOTS:
    // A position past the end is ignored. Closing a notification with an id announces the id.
    void close_notification(std::size_t index);
    // An empty or unknown id is ignored; `notify` announces the id.
    void close_notification_by_id(QString const& id, bool notify = true);
    // A warning a service asks for by its id (the plate-warning service); the service withdraws
    // it with close_notification_by_id(id, false) and hears of the user's dismissal through
    // notification_closed_by_id.
    void add_warning(QString const& id, QString const& message, QString const& extended_message);

Q_SIGNALS:
    void notifications_changed();
    void notification_closed_by_id(QString id);
    void database_migrating_changed();
    void changes_not_saved_changed();

private:
    std::unique_ptr<detail::AppControllerPrivate> d_;
};

} // namespace controllers
