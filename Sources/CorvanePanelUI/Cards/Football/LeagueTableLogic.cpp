#include "LeagueTableLogic.h"

#include "CorvanePlatform/Localization/RelativeDateText.h"
#include "CorvaneSharedUI/Colors/LyricColorHex.h"

using namespace Qt::StringLiterals;

QString LeagueTableLogic::goalDifferenceText(double difference)
{
    const qint64 value = qint64(difference);
    return value >= 0 ? u"+"_s + QString::number(value) : QString::number(value);
}

QString LeagueTableLogic::recordText(const LeagueRow &row)
{
    if (!row.wins || !row.draws || !row.losses)
        return {};
    return u"%1-%2-%3"_s.arg(*row.wins).arg(*row.draws).arg(*row.losses);
}

QColor LeagueTableLogic::zoneColor(const LeagueRow &row)
{
    if (!row.zoneColor)
        return {};
    return LyricColorHex::parse(*row.zoneColor).value_or(QColor());
}

bool LeagueTableLogic::separatorBefore(const QList<LeagueRow> &rows, int index)
{
    if (index <= 0 || index >= rows.size())
        return false;
    return separatorBetween(rows.at(index - 1), rows.at(index));
}

bool LeagueTableLogic::separatorBetween(const LeagueRow &previous, const LeagueRow &row)
{
    return row.zoneNote != previous.zoneNote;
}

QString LeagueTableLogic::toolTip(const LeagueRow &row)
{
    return row.zoneNote ? row.team + u": "_s + *row.zoneNote : row.team;
}

QString LeagueTableLogic::accessibleLabel(const LeagueRow &row)
{
    QString label = tr("%1. %2, %3 points from %4 games")
                        .arg(QString::number(row.position), row.team, QString::number(row.points), QString::number(row.played));
    if (row.zoneNote)
        label += u", "_s + *row.zoneNote;
    return label;
}

QString LeagueTableLogic::footerText(const QDateTime &updatedAt)
{
    return footerText(updatedAt, QDateTime::currentDateTimeUtc());
}

QString LeagueTableLogic::footerText(const QDateTime &updatedAt, const QDateTime &now)
{
    if (!updatedAt.isValid())
        return u"ESPN · "_s + tr("updating");
    return u"ESPN · "_s + RelativeDateText::describe(updatedAt, now, RelativeDateText::Style::named);
}

#include "moc_LeagueTableLogic.cpp"
