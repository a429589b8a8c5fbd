#include "AccessRoleLabel.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

QString AccessRoleLabel::label(const QString &code)
{
    QString rest = code;
    rest.remove(u"CAN_"_s).remove(u"_GLOBAL"_s);
    QStringList words = rest.split(u'_', Qt::SkipEmptyParts);
    for (QString &word : words)
        word = word.left(1) + word.mid(1).toLower();
    return words.join(u' ');
}
