#include "build_path.h"
#include "quick_tests.h"
#include "test_outcome.h"

#include "foundation/stacks/stack_printer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)

// The kit runs as in the application: Material style, the module compiled in under qrc:/qt/qml,
// numbers in a fixed locale so the expected texts hold on any machine.
class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("kivoSourceDir"), QString::fromStdString(kivo::test::beside_executable(KIVO_SOURCE_DIR)));
        engine->rootContext()->setContextProperty(QStringLiteral("scratchFolder"), scratch_folder());
    }

private:
    // A folder of the file dialog's tests: "run.csv", "protocol.kvp", "notes.txt", "fake.png" (no
    // picture), "picture.png" and the folder "sub".
    QUrl scratch_folder()
    {
        QDir const folder(scratch_.path());
        folder.mkpath(QStringLiteral("sub"));
        for (auto const* name : {"run.csv", "protocol.kvp", "notes.txt", "fake.png"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("The file dialog's test folder cannot be written");
        }
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        if (!picture.save(folder.filePath(QStringLiteral("picture.png"))))
            qFatal("The file dialog's test picture cannot be written");
        return QUrl::fromLocalFile(scratch_.path());
    }

    QTemporaryDir scratch_;
};

int main(int argc, char** argv)
{
    osr::foundation::stacks::print_stack_on_fatal_signal();
    Setup setup;
    auto const run = kivo::test::run_quick_tests(argc, argv, "highlight", &setup);
    return kivo::test::test_exit_status(run.failed, run.skipped);
}

#include "quick_test_main.moc"
