/*
 * Starts the registries' deferred loads at the first swapped frame, after a time limit, or at once
 * without a window.
 */
#include "frame/first_loads.h"

#include "foundation/data/registry/data_manager_registry.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <memory>
#include <vector>

namespace frame {

namespace {

constexpr int frameless_wait_ms = 1000;

} // namespace

void start_first_loads_after_first_frame(QObject* root, std::initializer_list<osr::foundation::data::DataManagerRegistry*> registries)
{
    // A registry may be gone before the frame or the timer comes; its QPointer is then null and
    // skipped.
    std::vector<QPointer<osr::foundation::data::DataManagerRegistry>> held(registries.begin(), registries.end());
    auto const start = [held] {
        for (auto const& registry : held)
            if (registry)
                registry->start_first_loads();
    };
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (window == nullptr) {
        start();
        return;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, window, start, Qt::SingleShotConnection);
    // A frame does not cancel this timer, so `start_first_loads` can be called twice.
    QTimer::singleShot(frameless_wait_ms, window, start);
}

} // namespace frame
