/*
 * Resolves a source name to a path, reads that file whole as UTF-8 and publishes the result. A
 * source set before the component is complete is only recorded; componentComplete() does the first
 * read, and later changes read at once, blocking the caller. Each signal fires only when its value
 * really changes.
 */
#include "highlight/qml/text_loader.h"

#include "highlight/qml/log_category.h"

#include "foundation/logging/logger.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtQml/qqml.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlfile.h>

namespace osr::highlight::qml {

void TextLoader::set_source(QString const& source)
{
    if (source == source_)
        return;
    source_ = source;
    Q_EMIT source_changed();
    if (complete_)
        load();
}

void TextLoader::componentComplete()
{
    complete_ = true;
    load();
}

QString TextLoader::resolved_path() const
{
    if (source_.startsWith(QLatin1String(":/")))
        return source_;
    QUrl const url(source_);
    if (!url.isRelative())
        return QQmlFile::urlToLocalFileOrQrc(url);
    // An object without a QML context has no directory to resolve against, so its relative name
    // goes straight to the resource root.
    if (auto const* context = qmlContext(this)) {
        auto const beside = QQmlFile::urlToLocalFileOrQrc(context->resolvedUrl(url));
        if (!beside.isEmpty() && QFileInfo::exists(beside))
            return beside;
    }
    return QStringLiteral(":/") + source_;
}

void TextLoader::load()
{
    QString text;
    if (!source_.isEmpty()) {
        QFile file(resolved_path());
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
        else
            foundation::logging::detail::logger(log_c_highlight())
                ->warn("Cannot read the text of {}: {}", source_.toStdString(), file.errorString().toStdString());
    }
    // An empty or unreadable source arrives here with an empty text, which clears what an earlier
    // source had loaded.
    if (text == text_)
        return;
    text_ = text;
    Q_EMIT text_changed();
}

} // namespace osr::highlight::qml
