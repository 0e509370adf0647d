/*
 * Turns a notification's type into fixed, untranslated English text; a value outside the enum,
 * such as 7, comes back as "7".
 */
#include "controllers/app_notification.h"

namespace controllers {

QString type_name(AppNotification::Type type)
{
    switch (type) {
    case AppNotification::Type::Error:
        return QStringLiteral("Error");
    case AppNotification::Type::Warning:
        return QStringLiteral("Warning");
    case AppNotification::Type::Info:
        return QStringLiteral("Info");
    }
    return QString::number(static_cast<int>(type));
}

} // namespace controllers
