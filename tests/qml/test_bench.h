#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace osr::devices::simulation {
class Bench;
}
namespace osr::foundation::device {
class DeviceManager;
}

namespace kivo::test {

// The simulated readers of the QML tests, as the tests reach them: readers plugged in and out by
// model name (Zorvane readers are listed too), a reader told to leave its diagnostics unanswered, files in a private folder,
// and keys that reach a window queued.
class TestBench : public QObject {
    Q_OBJECT

public:
    explicit TestBench(QString folder);
    ~TestBench() override;

    [[nodiscard]] std::shared_ptr<osr::foundation::device::DeviceManager> device_manager() const;
    [[nodiscard]] std::shared_ptr<osr::devices::simulation::Bench> bench() const;

    // Plugs in a new reader of the model ("pelquin", "miravex", ...).
    Q_INVOKABLE void add(QString const& model);
    // Unplugs every reader.
    Q_INVOKABLE void unplug_all();
    // The newest reader's next execution of the feature (a Device.DF_ value) asks the user first and
    // waits: a test holds a run at that step for as long as it needs, whatever the machine's load.
    Q_INVOKABLE void hold(int feature);
    // The cuvette or plate goes into, or comes out of, the newest reader.
    Q_INVOKABLE void insert();
    Q_INVOKABLE void remove();
    // The newest reader's connection breaks (it stays listed, closed).
    Q_INVOKABLE void close_connection();
    // The newest reader reports the error now.
    Q_INVOKABLE void inject_error(int code, QString const& tr_id);
    // The newest reader no longer offers the feature.
    Q_INVOKABLE void remove_feature(int feature);
    // The newest reader's next execution of the feature fails with the error code and text id.
    Q_INVOKABLE void fail_next_execution(int feature, int code, QString const& tr_id);
    // A file URL in the private folder, and that folder's path as a user types it.
    Q_INVOKABLE QUrl file(QString const& name) const;
    Q_INVOKABLE QString folder_path() const;
    // Whether the private folder holds a file of that name (a path below it), and its size.
    Q_INVOKABLE bool exists(QString const& name) const;
    Q_INVOKABLE qint64 size(QString const& name) const;
    // The text of a file of the private folder; empty when it cannot be read.
    Q_INVOKABLE QString read(QString const& name) const;
    // The content file's text of a document file (an exported protocol or result) of the private
    // folder; empty when it cannot be read.
    Q_INVOKABLE QString read_content(QString const& name) const;
    // Writes the text as a file of the private folder.
    Q_INVOKABLE void write(QString const& name, QString const& text) const;
    // Whether the text is, byte for byte, the frozen fixture of that name (a file of
    // tests/qml/fixtures). A text that is not is left in the working folder under that name, to
    // compare.
    Q_INVOKABLE bool matches_frozen(QString const& text, QString const& name) const;
    // Queues the keys of `keys` (digits, '.', and '\t' for Tab) for the window, typed `interval_ms`
    // apart, as a busy GUI thread finds keys typed meanwhile: all of them waiting before it turns
    // to anything it set for later, and taken in one go. typing() holds until the window took them.
    Q_INVOKABLE void queue_keys(QObject* window, QString const& keys, int interval_ms);
    Q_INVOKABLE bool typing() const;
    // The folder named by KIVO_SETUP_PICTURES, where the setup tests save pictures of the pages to
    // look at; empty when none is named.
    Q_INVOKABLE QString picture_folder() const;

private:
    QString folder_;
    std::shared_ptr<osr::devices::simulation::Bench> bench_;
    std::shared_ptr<osr::foundation::device::DeviceManager> manager_;
    int queued_key_runs_ = 0;
};

} // namespace kivo::test
