/*
 * Turns a burst of LanguageChange events into one queued callback. A watcher filters events
 * through the application object; the first one sets a flag and queues run(), and further ones are
 * ignored until run() clears the flag.
 */
#include "utility/language_change.h"

#include <QCoreApplication>
#include <QEvent>

namespace utility {

namespace {

class LanguageChangeWatcher : public QObject {
public:
    LanguageChangeWatcher(QObject* owner, std::function<void()> callback)
        : QObject(owner)
        , callback_(std::move(callback))
    {
    }
    ~LanguageChangeWatcher() override = default;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
    {
        // Cleared before the callback, so that a language change made inside it queues another
        // run.
        pending_ = false;
        if (callback_)
            callback_();
    }

    std::function<void()> callback_;
    bool pending_ = false;
};

} // namespace

void on_language_change(QObject* owner, std::function<void()> callback)
{
    auto* watcher = new LanguageChangeWatcher(owner, std::move(callback));
    // A filter on the application object sees events for other objects too, so one language change
    // can reach it many times.
    if (auto* application = QCoreApplication::instance())
        application->installEventFilter(watcher);
}

} // namespace utility
