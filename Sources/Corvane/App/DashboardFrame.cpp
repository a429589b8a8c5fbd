#include "DashboardFrame.h"

#include <QtCore/QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DashboardFrame {

namespace {

const QString maximizedWord = u"maximized"_s;

} // namespace

QString encode(const QRect &frame, bool maximized)
{
    const QString text = u"%1 %2 %3 %4"_s.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    return maximized ? text + u' ' + maximizedWord : text;
}

bool decodeMaximized(const QString &text)
{
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    return parts.size() == 5 && parts.last() == maximizedWord && decode(text);
}

std::optional<QRect> decode(const QString &text)
{
    QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() == 5 && parts.last() == maximizedWord)
        parts.removeLast();
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

QRect initialFrame(const std::optional<QRect> &saved, const QList<QRect> &screens)
{
    if (saved && saved->width() >= minimumSize.width() && saved->height() >= minimumSize.height()) {
        for (const QRect &screen : screens) {
            if (screen.contains(*saved))
                return *saved;
        }
    }
    QRect frame(QPoint(0, 0), defaultSize);
    if (!screens.isEmpty())
        frame.moveCenter(screens.first().center());
    return frame;
}

QRect keptWithin(const QRect &frame, const QRect &area)
{
    if (area.isEmpty())
        return frame;
    QRect kept(frame.topLeft(), frame.size().boundedTo(area.size()));
    kept.moveLeft(std::clamp(kept.left(), area.left(), area.left() + area.width() - kept.width()));
    kept.moveTop(std::clamp(kept.top(), area.top(), area.top() + area.height() - kept.height()));
    return kept;
}

} // namespace DashboardFrame
