/*
 * Supplies the ownership call that needs QJSEngine's definition, which the template header only
 * forward-declares.
 */
#include "utility/qml_singleton.h"

#include <QJSEngine>

namespace utility::detail {

void keep_cpp_ownership(QObject* object)
{
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
}

} // namespace utility::detail
