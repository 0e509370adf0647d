/*
 * Passes reads and writes straight to the application's clipboard without keeping a copy.
 */
#include "highlight/qml/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace osr::highlight::qml {

Clipboard::Clipboard(QObject* parent) : QObject(parent)
{
    // Relays changes made by other programs too, so set_text needs no signal of its own.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Clipboard::text_changed);
}

QString Clipboard::text()
{
    return QGuiApplication::clipboard()->text();
}

void Clipboard::set_text(QString const& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace osr::highlight::qml
