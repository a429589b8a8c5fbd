#include "RelativeTimeText.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"

QString RelativeTimeText::describe(const QDateTime &moment, const QDateTime &now)
{
    return RelativeDateText::describe(moment, now, RelativeDateText::Style::named);
}

QString RelativeTimeText::updatedText(const QDateTime &updatedAt)
{
    return updatedText(updatedAt, QDateTime::currentDateTimeUtc());
}

QString RelativeTimeText::updatedText(const QDateTime &updatedAt, const QDateTime &now)
{
    if (!updatedAt.isValid())
        return {};
    return QCoreApplication::translate("Corvane", "Updated %1").arg(describe(updatedAt, now));
}

#include "moc_RelativeTimeText.cpp"
