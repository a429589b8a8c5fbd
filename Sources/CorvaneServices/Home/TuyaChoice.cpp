/*
 * Turns an option code into a readable title and uses that title as the translation key, so
 * "white_light" is looked up as "White Light".
 */
#include "TuyaChoice.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

QString TuyaChoice::title(const QString &option)
{
    QStringList words = QString(option).replace(u'_', u' ').split(u' ');
    for (QString &word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    const QByteArray key = words.join(u' ').toUtf8();
    return QCoreApplication::translate("TuyaChoice", key.constData(), "Tuya option");
}
