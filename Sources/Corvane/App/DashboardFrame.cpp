#include "DashboardFrame.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace DashboardFrame {

QString encode(const QRect &frame)
{
    return u"%1 %2 %3 %4"_s.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

std::optional<QRect> decode(const QString &text)
{
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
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

} // namespace DashboardFrame
