/*
 * Writes one text to the clipboard as a single MIME object that carries the text and the secrecy
 * hint together.
 */
#include "CorvaneFeatures/Kit/SecretClipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

void SecretClipboard::copy(const QString &text)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // No delete is needed: setMimeData() hands ownership to the clipboard.
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(u"x-kde-passwordManagerHint"_s, QByteArrayLiteral("secret"));
    clipboard->setMimeData(data);
}
