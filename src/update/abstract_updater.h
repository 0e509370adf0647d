#pragma once

#include "update/software_update_handler.h"

#include <QObject>
#include <QString>

namespace update {

// A platform's software-update service. `refresh` starts a check (silent: in the background;
// otherwise with the platform's own user interface), `execute` the interactive update. The
// service's answers come back through the three `on_` calls, on the GUI thread.
class AbstractUpdater : public QObject {
    Q_OBJECT
    Q_PROPERTY(update::SoftwareUpdateHandler::UpdateStatus status READ status WRITE setStatus NOTIFY statusChanged)

public:
    using UpdateStatus = SoftwareUpdateHandler::UpdateStatus;

    explicit AbstractUpdater(QObject* parent = nullptr);
    ~AbstractUpdater() override;

    [[nodiscard]] UpdateStatus status() const;

public Q_SLOTS:
    void setStatus(update::SoftwareUpdateHandler::UpdateStatus status);
    virtual void refresh(bool silent) = 0;
    void refresh();
    virtual void execute() = 0;

Q_SIGNALS:
    void statusChanged(update::SoftwareUpdateHandler::UpdateStatus status);

protected:
    // The service found a valid update.
    void on_update_found();
    // The service found none.
    void on_no_update_found();
    // The service aborted the check; `error` is its own description.
    void on_check_aborted(QString const& error);

private:
    UpdateStatus status_ = SoftwareUpdateHandler::NoUpdateAvailable;
};

} // namespace update
