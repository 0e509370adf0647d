/*
 * Sets up a simulated bench with a device manager polling it, and gives QML tests a hand on its
 * readers, on typed keys and on files. Commands to a reader go to the one attached last and do
 * nothing on an empty bench, so a test adds a reader first. File names are resolved against the
 * folder given at construction, except in the comparison with frozen fixtures. Keys are only
 * queued, so a test lets the event loop run until typing has ended.
 */
#include "test_bench.h"

#include "devices/device.h"
#include "devices/simulation/bench.h"
#include "devices/simulation/simulated_reader.h"
#include "foundation/data/persistence/zip_base_persistor.h"
#include "foundation/device/device_manager.h"
#include "foundation/util/zip_helper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include <chrono>
#include <utility>

namespace kivo::test {

using osr::devices::simulation::Bench;

namespace {

// The cast relies on the bench holding simulated readers only. The pointer carries no ownership,
// so callers use it at once and do not store it.
osr::devices::simulation::SimulatedReader* newest(Bench const& bench)
{
    auto const readers = bench.attached();
    return readers.empty() ? nullptr : static_cast<osr::devices::simulation::SimulatedReader*>(readers.back().get());
}

} // namespace

TestBench::TestBench(QString folder)
    : folder_(std::move(folder))
    , bench_(std::make_shared<Bench>())
    , manager_(std::make_shared<osr::foundation::device::DeviceManager>(
          osr::foundation::device::DeviceManager::Configuration{2, {"com.ostrel.pelquin", "com.ostrel.miravex", "com.ostrel.zorvane"}, bench_}))
{
    // Set before polling starts, so that the manager does not work with the bench's former timing.
    bench_->set_timing({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    manager_->start_polling();
}

TestBench::~TestBench() = default;

std::shared_ptr<osr::foundation::device::DeviceManager> TestBench::device_manager() const
{
    return manager_;
}

// The same bench the device manager was given, not a copy.
std::shared_ptr<Bench> TestBench::bench() const
{
    return bench_;
}

// An unknown model name adds nothing and reports nothing; commands that follow then reach the
// reader added before, if there is one.
void TestBench::add(QString const& model)
{
    if (auto const parsed = osr::devices::simulation::model_from_name(model))
        bench_->add(*parsed);
}

void TestBench::unplug_all()
{
    for (auto const& device : bench_->attached())
        bench_->unplug(static_cast<osr::devices::simulation::SimulatedReader&>(*device));
}

// The number from QML is cast unchecked, so it must be a value of DeviceFeature.
void TestBench::hold(int feature)
{
    if (auto* reader = newest(*bench_))
        reader->require_action(static_cast<osr::devices::Device::DeviceFeature>(feature));
}

void TestBench::insert()
{
    if (auto* reader = newest(*bench_))
        reader->insert();
}

void TestBench::remove()
{
    if (auto* reader = newest(*bench_))
        reader->remove();
}

void TestBench::close_connection()
{
    if (auto* reader = newest(*bench_))
        reader->close_connection();
}

void TestBench::inject_error(int code, QString const& tr_id)
{
    if (auto* reader = newest(*bench_))
        reader->inject_error(code, tr_id);
}

void TestBench::remove_feature(int feature)
{
    if (auto* reader = newest(*bench_))
        reader->remove_feature(static_cast<osr::devices::Device::DeviceFeature>(feature));
}

void TestBench::fail_next_execution(int feature, int code, QString const& tr_id)
{
    if (auto* reader = newest(*bench_))
        reader->fail_next_execution(static_cast<osr::devices::Device::DeviceFeature>(feature), code, tr_id);
}

// Returns before a key is delivered. The interval is only written into the timestamps and not
// waited for: three keys at 50 ms carry t, t+50 and t+100, though they arrive back to back.
void TestBench::queue_keys(QObject* window, QString const& keys, int interval_ms)
{
    // A count and not a flag, so that of two overlapping runs the first to finish does not end
    // typing() for the other.
    ++queued_key_runs_;
    auto time = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    for (auto const character : keys) {
        // Handles digits, tab and full stop: '7' has the digit value 7 and gives Key_0 + 7, which
        // is Key_7. A letter has the digit value -1 and would go out as the wrong key.
        auto const key = character == u'\t' ? Qt::Key_Tab : character == u'.' ? Qt::Key_Period
                                                                               : Qt::Key_0 + character.digitValue();
        for (auto const type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Made on the heap because postEvent takes ownership and deletes it after delivery.
            auto* event = new QKeyEvent(type, key, Qt::NoModifier, QString(character));
            event->setTimestamp(time);
            QCoreApplication::postEvent(window, event);
        }
        time += static_cast<quint64>(interval_ms);
    }
    // Posted after the keys, so taken after them.
    QMetaObject::invokeMethod(this, [this] { --queued_key_runs_; }, Qt::QueuedConnection);
}

bool TestBench::typing() const
{
    return queued_key_runs_ > 0;
}

QString TestBench::picture_folder() const
{
    return qEnvironmentVariable("KIVO_SETUP_PICTURES");
}

// An absolute name is taken as it stands, without the folder.
QUrl TestBench::file(QString const& name) const
{
    return QUrl::fromLocalFile(QDir(folder_).filePath(name));
}

QString TestBench::folder_path() const
{
    return folder_;
}

bool TestBench::exists(QString const& name) const
{
    return QFileInfo(QDir(folder_).filePath(name)).isFile();
}

// Gives 0 for a missing file as well as for an empty one; exists() tells them apart.
qint64 TestBench::size(QString const& name) const
{
    return QFileInfo(QDir(folder_).filePath(name)).size();
}

// A file that cannot be opened reads as an empty string.
QString TestBench::read(QString const& name) const
{
    QFile file(QDir(folder_).filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString TestBench::read_content(QString const& name) const
{
    using osr::foundation::data::persistence::ZipBasePersistor;
    auto const content = osr::foundation::util::ZipHelper::read_entry(
        QDir(folder_).filePath(name).toStdString(),
        {std::string(ZipBasePersistor::META_FILE), std::string(ZipBasePersistor::CONTENT_FILE)},
        std::string(ZipBasePersistor::CONTENT_FILE));
    return content ? QString::fromStdString(*content) : QString();
}

// Compares bytes with the fixture built into the program. When they differ or there is no such
// fixture, the text is written under the same name in the working directory, where it can be
// compared with the frozen one, and the answer is false.
bool TestBench::matches_frozen(QString const& text, QString const& name) const
{
    auto const bytes = text.toUtf8();
    QFile frozen(QStringLiteral(":/fixtures/") + name);
    if (frozen.open(QIODevice::ReadOnly) && frozen.readAll() == bytes)
        return true;
    QFile written(name);
    if (written.open(QIODevice::WriteOnly))
        written.write(bytes);
    return false;
}

void TestBench::write(QString const& name, QString const& text) const
{
    // Replaces what the file held. A failure ends the whole test program, since later steps would
    // read a file that is not there.
    QFile file(QDir(folder_).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("The test bench cannot write %s", qPrintable(name));
}

} // namespace kivo::test
