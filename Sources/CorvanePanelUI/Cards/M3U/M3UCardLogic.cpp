/*
 * Computes the card's badge letter, group picker entries and search placeholder as stateless
 * functions of their arguments.
 */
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

int M3UCardLogic::groupPickerIndex(const QStringList &groups, bool grouped, const QString &title)
{
    if (!grouped)
        return 0;
    // indexOf gives -1 for an unknown title, which lands on row 0; the first group lands on row 1,
    // below the entry groupChoices puts in front.
    return int(groups.indexOf(title)) + 1;
}

QStringList M3UCardLogic::groupChoices(const QStringList &groups)
{
    return QStringList{QCoreApplication::translate("M3UChannelList", "All groups")} + groups;
}

QString M3UCardLogic::searchPlaceholder(int channelCount)
{
    return QCoreApplication::translate("M3UChannelList", "Search ") + QLocale().toString(channelCount)
        + QCoreApplication::translate("M3UChannelList", " channels");
}

#include "moc_M3UCardLogic.cpp"
