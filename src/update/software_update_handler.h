#pragma once

#include <QObject>

#include <memory>

namespace update {

class AbstractUpdater;

// What the user interface sees of software updates: the update status and the check. It forwards
// `refresh` and `execute` to the platform's updater and re-emits its status changes.
class SoftwareUpdateHandler : public QObject {
    Q_OBJECT
    Q_PROPERTY(UpdateStatus status READ status NOTIFY statusChanged)

public:
    enum UpdateStatus {
        NoUpdateAvailable = 0, // initial; the last check found no update
        UpdateAvailable = 1,
        CheckInProgress = 2,
        Error = 3, // the last check was aborted with an error
    };
    Q_ENUM(UpdateStatus)

    // Takes the platform's process-wide updater.
    explicit SoftwareUpdateHandler(QObject* parent = nullptr);
    explicit SoftwareUpdateHandler(std::shared_ptr<AbstractUpdater> updater, QObject* parent = nullptr);
    ~SoftwareUpdateHandler() override;

    [[nodiscard]] UpdateStatus status() const;

public Q_SLOTS:
    void refresh(bool silent);
    void refresh();
    void execute();

Q_SIGNALS:
    void statusChanged(update::SoftwareUpdateHandler::UpdateStatus status);

private:
    std::shared_ptr<AbstractUpdater> updater_;
};

} // namespace update
