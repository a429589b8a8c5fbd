#include "FootballCardLogic.h"

#include "CorvaneModels/Information/FootballLeague.h"

#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

using namespace Qt::StringLiterals;

namespace {

FootballLeague footballLeagueOf(const QString &raw)
{
    return fromRaw<FootballLeague>(raw).value_or(FootballLeague::premierLeague);
}

} // namespace

QStringList FootballCardLogic::leagues()
{
    QStringList raws;
    for (const auto &row : EnumTable<FootballLeague>::entries)
        raws.append(QString::fromLatin1(row.raw));
    return raws;
}

QStringList FootballCardLogic::leagueNames()
{
    QStringList names;
    for (const QString &league : leagues())
        names.append(name(league));
    return names;
}

int FootballCardLogic::leagueIndex(const QString &league)
{
    return int(leagues().indexOf(league));
}

QString FootballCardLogic::name(const QString &league)
{
    return FootballLeagues::name(footballLeagueOf(league));
}

QString FootballCardLogic::headerText(const QString &league, const QString &suffix)
{
    return FootballLeagues::shortName(footballLeagueOf(league)) + u' ' + suffix;
}

QString FootballCardLogic::headerAccessibleName(const QString &league)
{
    return tr("League: %1. Switch league").arg(name(league));
}

QString FootballCardLogic::loadingText(const QString &league)
{
    return tr("Loading %1…").arg(name(league));
}

QUrl FootballCardLogic::imageSource(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    if ((scheme != u"https"_s && scheme != u"http"_s) || address.host().isEmpty())
        return {};
    return address;
}

#include "moc_FootballCardLogic.cpp"
