#pragma once

#include <memory>
#include <stdexcept>

class QObject;
class QQmlEngine;
class QJSEngine;

namespace utility {

namespace detail {
// Marks `object` as owned by C++, so that no JS engine ever deletes it.
void keep_cpp_ownership(QObject* object);
} // namespace detail

// Publishes the one shared object of a class to QML as a singleton. The class derives from QObject
// first and from this base second; start-up creates it as a shared object and calls
// `register_qml_instance()`, and QML obtains it through `create` (named by the QML module's type
// registration), which hands out that same object while it lives.
template <class T>
class QmlSingleton : public std::enable_shared_from_this<T> {
public:
    // Keeps a weak reference to this object in the class's slot, replacing an earlier one.
    // Throws when the object is not held by a shared pointer.
    void register_qml_instance()
    {
        auto self = this->weak_from_this();
        if (self.expired())
            throw std::logic_error("register_qml_instance needs an object held by a shared pointer");
        instance_slot() = std::move(self);
    }

    // The QML singleton factory: the registered object, or null when none was registered or it is
    // gone. Remembers the first JS engine it is called with.
    static T* create(QQmlEngine* /*qml_engine*/, QJSEngine* js_engine)
    {
        auto const instance = instance_slot().lock();
        if (!instance)
            return nullptr;
        detail::keep_cpp_ownership(instance.get());
        if (engine_slot() == nullptr)
            engine_slot() = js_engine;
        return instance.get();
    }

    // The JS engine `create` was first called with, or null before that.
    static QJSEngine* js_engine() { return engine_slot(); }

protected:
    QmlSingleton() = default;

private:
    static std::weak_ptr<T>& instance_slot()
    {
        static std::weak_ptr<T> slot;
        return slot;
    }
    static QJSEngine*& engine_slot()
    {
        static QJSEngine* engine = nullptr;
        return engine;
    }
};

} // namespace utility
