/*
 * Gives FixturePages one list of matches and then another, and listens to modelReset and
 * dataChanged to tell an update in place from a new layout. In the refresh test the spies are
 * attached after the first setFixtures, so they count only what the second call did. The other
 * tests cover the limit of eight pages and the lookups by position and by id, including positions
 * out of range and an empty list.
 */
#include "CorvanePanelUI/Cards/Football/FixturePages.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FixturePagesTest {

namespace {

// The hours are added to a fixed 15:00 UTC, which gives matches distinct kick-offs. The home score
// stays unset unless passed, so calling this again with a score yields the same match after a
// goal.
Fixture pagesMatch(const QString &home, const QString &away, qint64 hoursLater, std::optional<qint64> homeScore = {})
{
    Fixture match;
    match.date = QDateTime(QDate(2026, 3, 7), QTime(15, 0), Qt::UTC).addSecs(hoursLater * 3600);
    match.home = home;
    match.away = away;
    match.homeScore = homeScore;
    return match;
}

} // namespace

/// The fixtures pager's pages: a refresh of the same matches updates them in place, so the
/// pages on screen stay and their scores can count; any other change lays them out anew.
class tst_FixturePages : public QObject
{
    Q_OBJECT

private slots:
    void refreshes_data()
    {
        QTest::addColumn<QList<Fixture>>("before");
        QTest::addColumn<QList<Fixture>>("after");
        QTest::addColumn<bool>("laidOutAnew");
        QTest::addColumn<int>("rowsChanged");

        const Fixture ars = pagesMatch(u"ARS"_s, u"CHE"_s, 0), liv = pagesMatch(u"LIV"_s, u"EVE"_s, 1);
        const Fixture arsScored = pagesMatch(u"ARS"_s, u"CHE"_s, 0, 1);
        const Fixture tot = pagesMatch(u"TOT"_s, u"WHU"_s, 2);
        QTest::newRow("a goal in the same matches: that page in place")
            << QList<Fixture>{ars, liv} << QList<Fixture>{arsScored, liv} << false << 1;
        QTest::newRow("the same matches unchanged: nothing") << QList<Fixture>{ars, liv} << QList<Fixture>{ars, liv} << false << 0;
        QTest::newRow("a match added: anew") << QList<Fixture>{ars, liv} << QList<Fixture>{ars, liv, tot} << true << 0;
        QTest::newRow("a match gone: anew") << QList<Fixture>{ars, liv} << QList<Fixture>{liv} << true << 0;
        // The order and a score change together here. The reset covers both, so no dataChanged may
        // follow it.
        QTest::newRow("the order changed: anew") << QList<Fixture>{ars, liv} << QList<Fixture>{liv, arsScored} << true << 0;
        // The number of matches is unchanged and LIV keeps its place, so comparing sizes would not
        // be enough to notice that TOT replaced ARS.
        QTest::newRow("another match in a place: anew") << QList<Fixture>{ars, liv} << QList<Fixture>{tot, liv} << true << 0;
    }
    void refreshes()
    {
        QFETCH(QList<Fixture>, before);
        QFETCH(QList<Fixture>, after);
        QFETCH(bool, laidOutAnew);
        QFETCH(int, rowsChanged);

        FixturePages pages;
        pages.setFixtures(before);
        QSignalSpy reset(&pages, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&pages, &QAbstractItemModel::dataChanged);
        pages.setFixtures(after);
        QCOMPARE(reset.size(), laidOutAnew ? 1 : 0);
        QCOMPARE(changed.size(), rowsChanged);
        QCOMPARE(pages.pages(), after);
        QCOMPARE(pages.rowCount(), after.size());
        // Whichever way the change was announced, each row must now serve the new match under
        // MatchRole.
        for (int row = 0; row < after.size(); ++row)
            QCOMPARE(pages.data(pages.index(row), FixturePages::MatchRole).value<Fixture>(), after.at(row));
    }

    void atMostEightPages()
    {
        QList<Fixture> nine;
        for (int i = 0; i < 9; ++i)
            nine.append(pagesMatch(u"H%1"_s.arg(i), u"A%1"_s.arg(i), i));
        FixturePages pages;
        pages.setFixtures(nine);
        QCOMPARE(pages.rowCount(), 8);
        QCOMPARE(pages.pages(), nine.first(8));
        // A change past the eighth match moves no page.
        QSignalSpy reset(&pages, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&pages, &QAbstractItemModel::dataChanged);
        // Index 8 is the ninth match, the one beyond the last page.
        nine[8].homeScore = 2;
        pages.setFixtures(nine);
        QCOMPARE(reset.size() + changed.size(), 0);
        // The full list is still kept and refreshed, the ninth match's new score included, even
        // though it has no page and no signal was sent.
        QCOMPARE(pages.fixtures(), nine);
    }

    void pagesByPosition()
    {
        const Fixture ars = pagesMatch(u"ARS"_s, u"CHE"_s, 0), liv = pagesMatch(u"LIV"_s, u"EVE"_s, 1);
        FixturePages pages;
        pages.setFixtures({ars, liv});
        QCOMPARE(pages.count(), 2);
        QCOMPARE(pages.at(1), liv);
        QCOMPARE(pages.idAt(0), ars.id());
        // Positions outside the list, here one past the end and one before the start, give a
        // default match or an empty id.
        QCOMPARE(pages.at(2), Fixture());
        QCOMPARE(pages.idAt(-1), QString());
        // The match shown keeps its page through a refresh that moves it; an unknown one shows the first.
        QCOMPARE(pages.keptPage(liv.id()), 1);
        pages.setFixtures({liv, ars});
        QCOMPARE(pages.keptPage(liv.id()), 0);
        QCOMPARE(pages.keptPage(u"gone"_s), 0);
        pages.setFixtures({});
        // With no pages the answer is -1, unlike the 0 for an unknown id, so a caller can tell
        // that there is no page to show.
        QCOMPARE(pages.keptPage(liv.id()), -1);
    }
};

} // namespace FixturePagesTest

QTEST_MAIN(FixturePagesTest::tst_FixturePages)
#include "tst_FixturePages.moc"
