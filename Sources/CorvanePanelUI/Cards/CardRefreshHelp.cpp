#include "CardRefreshHelp.h"

#include "CorvanePlatform/Localization/RelativeDateText.h"

#include <QtCore/QCoreApplication>

QString CardRefreshHelp::text(const std::optional<QDateTime> &updatedAt, bool stale, const QDateTime &now)
{
    if (!updatedAt || !updatedAt->isValid())
        return QCoreApplication::translate("Corvane", "Refresh");
    const QString ago = RelativeDateText::describe(*updatedAt, now, RelativeDateText::Style::named);
    return stale ? QCoreApplication::translate("Corvane", "Couldn't refresh. Showing data from %1.").arg(ago)
                 : QCoreApplication::translate("Corvane", "Updated %1").arg(ago);
}
