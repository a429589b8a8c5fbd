#include "M3UCardLogic.h"

#include "CorvaneModels/Clipboard/Graphemes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

QString M3UCardLogic::badgeInitial(bool hasChannel, const QString &name)
{
    if (!hasChannel)
        return QStringLiteral("\u25B6");
    return Graphemes::prefix(name, 1).toUpper();
}

int M3UCardLogic::groupPickerIndex(const QStringList &groups, const QVariant &group)
{
    if (!group.isValid() || group.isNull())
        return 0;
    return int(groups.indexOf(group.toString())) + 1;
}

QString M3UCardLogic::searchPlaceholder(int channelCount)
{
    return QCoreApplication::translate("M3UChannelList", "Search ") + QLocale().toString(channelCount)
        + QCoreApplication::translate("M3UChannelList", " channels");
}
