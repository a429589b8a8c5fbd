#include "ClipboardCardLogic.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

QString ClipboardCardLogic::preview(const ClipboardClip &clip)
{
    static const QRegularExpression space(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    QString line = clip.text.split(space, Qt::SkipEmptyParts).join(u' ');
    if (clip.isLink()) {
        line.remove(u"https://"_s);
        line.remove(u"http://"_s);
    }
    return line;
}

QString ClipboardCardLogic::symbol(const ClipboardClip &clip, bool copied)
{
    if (copied)
        return u"checkmark"_s;
    return clip.isLink() ? u"link"_s : u"text.alignleft"_s;
}

QString ClipboardCardLogic::accessibleName(const ClipboardClip &clip)
{
    return tr("Copy %1: %2").arg(clip.isLink() ? tr("link") : tr("text"), clip.text.left(80));
}

QString ClipboardCardLogic::noMatchText(const QString &query)
{
    return tr("No copies match “%1”.").arg(query);
}

QString ClipboardCardLogic::clearMessage(int count)
{
    return tr("Removes all %1 saved copies. This can't be undone.").arg(count);
}

QString ClipboardCardLogic::ageText(const QDateTime &copiedAt, const QDateTime &now)
{
    const qint64 seconds = std::max<qint64>(0, copiedAt.secsTo(now));
    if (seconds < 1)
        return tr("now");
    if (seconds < 60)
        return tr("%1s ago").arg(seconds);
    if (seconds < 3600)
        return tr("%1m ago").arg(seconds / 60);
    if (seconds < 86400)
        return tr("%1h ago").arg(seconds / 3600);
    return tr("%1d ago").arg(seconds / 86400);
}

#include "moc_ClipboardCardLogic.cpp"
