#include "loop_warnings.h"

#include <QCoreApplication>
#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QThread>
#include <QtTest/qtestcase.h>

#include <atomic>
#include <cstdio>
#include <utility>

namespace kivo::test {

namespace {

QtMessageHandler next_handler = nullptr;
std::atomic<int> outside_tests = 0;
// The warning the engine reported last, which then reaches the message handler too; on the GUI
// thread only, where the engine reports.
QString reported;

bool on_gui_thread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool is_loop_warning(QString const& message)
{
    return message.contains(QLatin1String("Binding loop detected")) || message.contains(QLatin1String("Polish loop detected"));
}

void fail(QString const& message, char const* file, int line)
{
    if (on_gui_thread() && QTest::currentTestFunction() != nullptr) {
        QTest::qFail(qPrintable(QStringLiteral("The application printed a loop warning: ") + message), file, line);
        return;
    }
    ++outside_tests;
    std::fprintf(stderr, "FAIL: a loop warning while no test function ran: %s\n", qPrintable(message));
}

void handle_message(QtMsgType type, QMessageLogContext const& context, QString const& message)
{
    if (next_handler != nullptr)
        next_handler(type, context, message);
    if (type != QtWarningMsg || !is_loop_warning(message))
        return;
    if (on_gui_thread() && std::exchange(reported, QString()) == message)
        return;
    fail(message, context.file, context.line);
}

// Qt Quick Test puts its own message handler in place as the first test case starts, which passes
// no warning on: the handler here goes back on top of it before the next event is delivered.
class HandlerOnTop : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* /*event*/) override
    {
        auto const current = qInstallMessageHandler(&handle_message);
        if (current != &handle_message)
            next_handler = current;
        return false;
    }
};

} // namespace

void fail_on_loop_warnings(QQmlEngine& engine)
{
    static HandlerOnTop on_top;
    QCoreApplication::instance()->installEventFilter(&on_top);
    on_top.eventFilter(nullptr, nullptr);
    // A binding loop reaches the engine first, also before the handler is back on top.
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](QList<QQmlError> const& warnings) {
        for (auto const& warning : warnings) {
            if (!is_loop_warning(warning.description()))
                continue;
            reported = warning.toString();
            fail(reported, warning.url().toString().toUtf8().constData(), warning.line());
        }
    });
}

int loop_warnings_outside_tests()
{
    return outside_tests;
}

} // namespace kivo::test
