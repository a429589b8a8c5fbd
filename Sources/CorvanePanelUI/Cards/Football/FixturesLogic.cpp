#include "FixturesLogic.h"

#include "CorvaneServices/Information/Football/FootballService.h"

using namespace Qt::StringLiterals;

QList<Fixture> FixturesLogic::pages(const QList<Fixture> &fixtures)
{
    return fixtures.first(std::min(fixtures.size(), maxPages));
}

FixturesLogic::Content FixturesLogic::content(int pageCount, bool loaded, bool failed)
{
    if (pageCount == 0)
        return !loaded || failed ? Content::Status : Content::NoGames;
    return pageCount == 1 ? Content::Single : Content::Pager;
}

QString FixturesLogic::noGamesText(const QString &leagueName)
{
    return tr("No %1 games in the next few days.").arg(leagueName);
}

int FixturesLogic::keptPage(const QList<Fixture> &pages, const QString &shownID)
{
    if (pages.isEmpty())
        return -1;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages.at(i).id() == shownID)
            return int(i);
    }
    return 0;
}

QString FixturesLogic::centreText(const Fixture &fixture)
{
    if (!showsScore(fixture))
        return u"VS"_s;
    return scoreText(homeGoals(fixture), awayGoals(fixture));
}

QString FixturesLogic::scoreText(int home, int away)
{
    return QString::number(home) + u'\u2013' + QString::number(away);
}

QString FixturesLogic::stateText(const Fixture &fixture, bool use24Hour)
{
    if (fixture.isLive())
        return *fixture.liveDetail;
    if (fixture.isFinished())
        return u"FT"_s;
    return FootballService::fixtureText(fixture.date, use24Hour);
}

QString FixturesLogic::venueText(const Fixture &fixture)
{
    if (!fixture.venue || fixture.venue->isEmpty())
        return {};
    return u"\u00b7 "_s + *fixture.venue;
}

QString FixturesLogic::dotLabel(const Fixture &fixture)
{
    return fixture.homeName + u" v "_s + fixture.awayName;
}

#include "moc_FixturesLogic.cpp"
