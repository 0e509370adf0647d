#pragma once

#include "utility/qml_singleton.h"

#include <QObject>

#include <memory>

namespace detail {
struct AppControllerPrivate;
}

// The application-wide state the user interface shows: for now whether documents are being
// migrated into the database, during which the document lists show themselves loading.
// Published to QML as the singleton "AppController".
class AppController : public QObject, public utility::QmlSingleton<AppController> {
    Q_OBJECT
    Q_PROPERTY(bool databaseMigrating READ database_migrating NOTIFY database_migrating_changed FINAL)

public:
    AppController();
    ~AppController() override;

    [[nodiscard]] bool database_migrating() const;
    // Migrations may overlap; the database is migrating until each one that began has ended.
    void begin_database_migration();
    // More ends than begins are ignored.
    void end_database_migration();

Q_SIGNALS:
    void database_migrating_changed();

private:
    std::unique_ptr<detail::AppControllerPrivate> d_;
};
