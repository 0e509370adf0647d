#pragma once

#include "update/abstract_updater.h"

#include <memory>

namespace update {

// The updater on Linux, where the system's package manager installs Kivo's updates: a check
// always finds no update, answered from the event loop on the GUI thread like a real service's,
// and there is no interactive update to start.
class PackageManagedUpdater : public AbstractUpdater {
    Q_OBJECT

public:
    // The process-wide instance.
    static std::shared_ptr<PackageManagedUpdater> instance();

    explicit PackageManagedUpdater(QObject* parent = nullptr);
    ~PackageManagedUpdater() override;

    void refresh(bool silent) override;
    void execute() override;
};

} // namespace update
