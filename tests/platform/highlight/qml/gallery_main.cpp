// Renders Gallery.qml in the light and the dark theme to PNG files, to look at the kit.
// Usage: highlight_gallery <output folder> [another gallery file]
#include "build_path.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Ostrel_HighlightPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_Highlight_FrostedGlassPlugin)

namespace {

QString built_path(char const* relative)
{
    return QString::fromStdString(kivo::test::beside_executable(relative));
}

void load_reader_font()
{
    for (auto const& file : QDir(built_path(KIVO_SOURCE_DIR "/resources/fonts")).entryInfoList({QStringLiteral("*.otf")}))
        QFontDatabase::addApplicationFont(file.filePath());
    QFont::insertSubstitution(QStringLiteral("Reader"), QStringLiteral("Inter"));
}

// Lets the window render a few frames (animations settle, effects update) before grabbing it.
QImage grab_settled(QQuickWindow& window)
{
    QEventLoop loop;
    QTimer::singleShot(700, &loop, &QEventLoop::quit);
    loop.exec();
    return window.grabWindow();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: highlight_gallery <output folder>\n");
        return 2;
    }
    QQuickStyle::setStyle(QStringLiteral("Material"));
    load_reader_font();
    // The English texts, when the catalogues have been built, so the kit's own texts read as words.
    QTranslator english;
    if (english.load(built_path(KIVO_BINARY_DIR "/src/app_en.qm")))
        QCoreApplication::installTranslator(&english);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto const gallery = argc > 2 ? QString::fromLocal8Bit(argv[2]) : built_path(GALLERY_QML);
    QQmlComponent component(&engine, QUrl::fromLocalFile(gallery));
    auto* object = component.create();
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (window == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    window->show();
    QDir const output(QString::fromLocal8Bit(argv[1]));
    for (auto const* theme : {"light", "dark"}) {
        QMetaObject::invokeMethod(window, "applyTheme", Q_ARG(QVariant, QString::fromLatin1(theme)));
        auto const path = output.filePath(QStringLiteral("gallery-%1.png").arg(QString::fromLatin1(theme)));
        if (!grab_settled(*window).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    // The window goes with the process: the tool ends here.
    return 0;
}
