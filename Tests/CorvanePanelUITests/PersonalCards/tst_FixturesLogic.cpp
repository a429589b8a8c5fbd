/*
 * Checks the static FixturesLogic functions on matches built by hand: which of them become pages,
 * what the card shows for a given number of pages, where a match id leads, and the texts drawn
 * from a single match. The matches start from one fixed kick-off, shifted by whole hours, so the
 * expected day and time can be written out. The states test sets the default locale first, because
 * stateText is passed none and its expected texts are in English.
 */
#include "CorvanePanelUI/Cards/Football/FixturesLogic.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FixturesLogicTest {

namespace {

// Saturday 7 March 2026, 15:00 UTC.
const QDateTime fixturesKickOff(QDate(2026, 3, 7), QTime(15, 0), Qt::UTC);

// The full names are the short ones plus FC, which lets a test see which of the two a text uses.
// Live detail, finished, scores and venue are left untouched, so each test sets just the ones it
// is about.
Fixture fixturesMatch(const QString &home, const QString &away, qint64 hoursLater = 0)
{
    Fixture match;
    match.date = fixturesKickOff.addSecs(hoursLater * 3600);
    match.home = home;
    match.away = away;
    match.homeName = home + u" FC"_s;
    match.awayName = away + u" FC"_s;
    return match;
}

} // namespace

/// The fixtures card: its pages and what it shows without them, the page kept across a
/// refresh, and the centre and state texts of live, finished and coming matches.
class tst_FixturesLogic : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndContent()
    {
        QList<Fixture> nine;
        for (int i = 0; i < 9; ++i)
            nine.append(fixturesMatch(u"H%1"_s.arg(i), u"A%1"_s.arg(i), i));
        const QList<Fixture> pages = FixturesLogic::pages(nine);
        QCOMPARE(pages.size(), 8);
        // Nine matches, H0 to H8, give pages H0 to H7: the limit drops the last one, not the
        // first.
        QCOMPARE(pages.last().home, u"H7"_s);

        using C = FixturesLogic::Content;
        // With no matches, NoGames needs the second argument true and the third false; both false
        // or both true give Status. Once there are matches the count takes over: one gives Single,
        // and two give Pager even with both flags set.
        QCOMPARE(FixturesLogic::content(0, false, false), C::Status);
        QCOMPARE(FixturesLogic::content(0, true, false), C::NoGames);
        QCOMPARE(FixturesLogic::content(0, true, true), C::Status);
        QCOMPARE(FixturesLogic::content(1, false, false), C::Single);
        QCOMPARE(FixturesLogic::content(2, true, true), C::Pager);
        QCOMPARE(FixturesLogic::noGamesText(u"LaLiga"_s), u"No LaLiga games in the next few days."_s);
    }

    void keptPage()
    {
        QList<Fixture> pages{fixturesMatch(u"ARS"_s, u"CHE"_s), fixturesMatch(u"LIV"_s, u"EVE"_s, 1),
                             fixturesMatch(u"TOT"_s, u"WHU"_s, 2)};
        // The id is taken before the match changes. Finding the page with it afterwards shows that
        // neither the live detail nor the score is part of a match's identity.
        const QString third = pages.at(2).id();
        QCOMPARE(FixturesLogic::keptPage(pages, third), 2);
        // The third match's minute moves: it keeps its page.
        pages[2].liveDetail = u"67'"_s;
        pages[2].homeScore = 1;
        QCOMPARE(FixturesLogic::keptPage(pages, third), 2);
        // The match is gone: the first page.
        pages.removeLast();
        QCOMPARE(FixturesLogic::keptPage(pages, third), 0);
        // An empty list gives -1 rather than 0, since there is no first page to fall back to.
        QCOMPARE(FixturesLogic::keptPage({}, third), -1);
    }

    void states_data()
    {
        QTest::addColumn<std::optional<QString>>("live");
        QTest::addColumn<std::optional<bool>>("finished");
        QTest::addColumn<std::optional<qint64>>("homeScore");
        QTest::addColumn<std::optional<qint64>>("awayScore");
        QTest::addColumn<bool>("use24Hour");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("state");

        // Test data must have exactly the type of its column, so the missing score is a typed
        // empty optional and not a bare std::nullopt.
        const std::optional<qint64> none;
        QTest::newRow("coming, 24-hour clock") << std::optional<QString>() << std::optional<bool>() << none << none << true
                                               << u"VS"_s << u"Sat 15:00"_s;
        // Finished is explicitly false here and unset in the row above; both read as a coming
        // match.
        QTest::newRow("coming, 12-hour clock") << std::optional<QString>() << std::optional<bool>(false) << none << none << false
                                               << u"VS"_s << u"Sat 3:00\u202fPM"_s;
        // Once a match is live, missing scores count as 0, so the centre shows 0–0 and no longer
        // VS.
        QTest::newRow("live without scores") << std::optional<QString>(u"12'"_s) << std::optional<bool>() << none << none << true
                                             << u"0\u20130"_s << u"12'"_s;
        QTest::newRow("finished 2-1") << std::optional<QString>() << std::optional<bool>(true) << std::optional<qint64>(2)
                                      << std::optional<qint64>(1) << true << u"2\u20131"_s << u"FT"_s;
        // The live detail wins over the finished flag, so the state is 90+2' and not FT. The unset
        // away score is again read as 0, giving 3–0.
        QTest::newRow("live before finished") << std::optional<QString>(u"90+2'"_s) << std::optional<bool>(true)
                                              << std::optional<qint64>(3) << none << true << u"3\u20130"_s << u"90+2'"_s;
    }
    void states()
    {
        QFETCH(std::optional<QString>, live);
        QFETCH(std::optional<bool>, finished);
        QFETCH(std::optional<qint64>, homeScore);
        QFETCH(std::optional<qint64>, awayScore);
        QFETCH(bool, use24Hour);
        QFETCH(QString, centre);
        QFETCH(QString, state);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Fixture match = fixturesMatch(u"ARS"_s, u"CHE"_s);
        match.liveDetail = live;
        match.finished = finished;
        match.homeScore = homeScore;
        match.awayScore = awayScore;
        QCOMPARE(FixturesLogic::centreText(match), centre);
        // The goals a view counts give the same text.
        if (FixturesLogic::showsScore(match))
            QCOMPARE(FixturesLogic::scoreText(FixturesLogic::homeGoals(match), FixturesLogic::awayGoals(match)), centre);
        QString shown = FixturesLogic::stateText(match, use24Hour);
        // Locale data differ in the space before the day period; the reading is the same.
        shown.replace(u' ', u'\u202f');
        // The expected text gets the same replacement, which also changes the space after the day.
        // The comparison thus forgives the kind of space but not a missing one.
        state.replace(u' ', u'\u202f');
        QCOMPARE(shown, state);
    }

    void venue()
    {
        Fixture match = fixturesMatch(u"ARS"_s, u"CHE"_s);
        QCOMPARE(FixturesLogic::venueText(match), QString());
        // This venue is set but empty, unlike the unset one before it. Both must give no text, or
        // the separator dot would stand alone.
        match.venue = QString();
        QCOMPARE(FixturesLogic::venueText(match), QString());
        match.venue = u"Emirates Stadium"_s;
        QCOMPARE(FixturesLogic::venueText(match), u"\u00b7 Emirates Stadium"_s);
        QCOMPARE(FixturesLogic::dotLabel(match), u"ARS FC v CHE FC"_s);
    }
};

} // namespace FixturesLogicTest

QTEST_MAIN(FixturesLogicTest::tst_FixturesLogic)
#include "tst_FixturesLogic.moc"
