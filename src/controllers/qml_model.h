#pragma once

#include <QObject>

#include <memory>

namespace controllers {

namespace detail {

// Deletes a model handed to QML in a later turn of the event loop: QML may read a replaced model
// until it has taken in the change signal. At shut-down, when no event loop will come, at once.
struct ReleaseLater {
    bool now = false;
    void operator()(QObject* object) const
    {
        if (now)
            delete object;
        else
            object->deleteLater();
    }
};

template<class T>
using QmlModel = std::unique_ptr<T, ReleaseLater>;

} // namespace detail

} // namespace controllers
