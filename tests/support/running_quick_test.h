#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QQmlEngine;
class QTimer;

namespace kivo::test {

// What a Qt Quick Test program names as running above the stacks a crash or a hang prints: the
// test function, the QML file it is in, and where Qt saw the function last. Between two functions
// and after the last one, where Qt Quick Test deletes what a function left, it names the teardown
// after the function that ran last.
//
// The file is the one of the program's test files (the `-input` files, and the tst_*.qml files
// below an `-input` folder) whose TestCase has the function's case name. The place within it is
// the QML stack of the main thread, which only that thread may read, and only between two of its
// steps: it is taken there whenever the thread turns its event loop (every tenth of a second;
// while a test function waits, it waits in a loop), and named with its age. A function stuck in
// C++ code without a turn of the loop (or crashing in it) since it began leaves no stack of its
// own: then only the file is named. The signal handlers that print read what the last turn left,
// without a lock or an allocation.
class RunningQuickTest : public QObject {
    Q_OBJECT

public:
    // `files` are the `-input` arguments of the command line; `setup` the program's own setup
    // object, whose slots Qt Quick Test calls through this one.
    RunningQuickTest(QStringList const& files, QObject* setup);
    ~RunningQuickTest() override;

    // The running work's text, for `watch_for_hangs`; called in a signal handler.
    static char const* text();

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take_stack();

    QObject* setup_;
    QPointer<QQmlEngine> engine_;
    QTimer* turns_ = nullptr;
};

} // namespace kivo::test
