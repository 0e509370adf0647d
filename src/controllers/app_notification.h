#pragma once

#include <QMetaType>
#include <QString>

namespace controllers {

// One notification of the list at the top of the workspace. Notifications with an id are one of a
// kind: a newer one with the same id replaces the shown one in place.
class AppNotification {
    Q_GADGET
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString extended_message MEMBER extended_message)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(AppNotification::Type type MEMBER type)
    Q_PROPERTY(bool persistent MEMBER persistent)

public:
    enum class Type { Error = 0, Warning = 1, Info = 2 };
    Q_ENUM(Type)

    // One line.
    QString message;
    // Shown when the user expands the notification; may be empty.
    QString extended_message;
    // Empty for a notification that is not one of a kind.
    QString id;
    Type type = Type::Info;
    // Shown for as long as what it tells of lasts, without a button that dismisses it: its raiser
    // withdraws it by its id.
    bool persistent = false;

    friend bool operator==(AppNotification const&, AppNotification const&) = default;
};

// "Error", "Warning", "Info"; another value as its number.
QString type_name(AppNotification::Type type);

} // namespace controllers
