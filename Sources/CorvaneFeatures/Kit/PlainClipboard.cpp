/*
 * Puts text on the clipboard when a GUI application exists.
 */
#include "CorvaneFeatures/Kit/PlainClipboard.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

void PlainClipboard::copy(const QString &text)
{
    // Also returns when there is no application object, as the cast of null gives null.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
