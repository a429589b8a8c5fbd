/*
 * Checks the static LeagueTableLogic functions that turn a league row, a width or an update time
 * into what the table shows. Rows are built with few fields set and tests add the rest step by
 * step, which shows what a text does while values are missing. Separators are the one rule that
 * looks at a row together with its neighbours, so that test builds a whole table of twenty rows.
 * The footer receives the current time as an argument, which keeps its relative texts repeatable.
 */
#include "CorvanePanelUI/Cards/Football/LeagueTableLogic.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LeagueTableLogicTest {

namespace {

// The team is the same in each row, so rows built here differ only by position and zone note.
// Without a note the row belongs to no zone.
LeagueRow tableRow(qint64 position, std::optional<QString> note = std::nullopt)
{
    LeagueRow row;
    row.position = position;
    row.team = u"Rovers"_s;
    row.abbr = u"ROV"_s;
    row.zoneNote = std::move(note);
    return row;
}

} // namespace

/// The league table's columns by width, the goal difference and W-D-L texts, zone tints and
/// separators, the row's tooltip and label, and the footer.
class tst_LeagueTableLogic : public QObject
{
    Q_OBJECT

private slots:
    void columnsByWidth()
    {
        QVERIFY(!LeagueTableLogic::showsGoalDifference(149.9));
        // Both limits belong to the wider layout. From 150 up to just under 190 the goal
        // difference is shown without the record.
        QVERIFY(LeagueTableLogic::showsGoalDifference(150));
        QVERIFY(!LeagueTableLogic::showsRecord(189.9));
        QVERIFY(LeagueTableLogic::showsRecord(190));
    }

    void cellTexts()
    {
        // Zero takes a plus sign as well.
        QCOMPARE(LeagueTableLogic::goalDifferenceText(0), u"+0"_s);
        QCOMPARE(LeagueTableLogic::goalDifferenceText(7), u"+7"_s);
        QCOMPARE(LeagueTableLogic::goalDifferenceText(-3), u"-3"_s);
        LeagueRow row = tableRow(1);
        QCOMPARE(LeagueTableLogic::recordText(row), QString());
        row.wins = 20;
        row.draws = 5;
        // Wins and draws are known but losses are not. The record stays empty until all three are
        // set, rather than showing a partial one.
        QCOMPARE(LeagueTableLogic::recordText(row), QString());
        row.losses = 3;
        QCOMPARE(LeagueTableLogic::recordText(row), u"20-5-3"_s);
    }

    void zoneColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tinted");

        QTest::newRow("# and six digits") << u"#1a2B3c"_s << true;
        QTest::newRow("six digits") << u"1a2B3c"_s << true;
        QTest::newRow("five digits") << u"1a2b3"_s << false;
        QTest::newRow("seven digits") << u"1a2b3c4"_s << false;
        QTest::newRow("a letter beyond F") << u"1a2g3c"_s << false;
    }
    void zoneColor()
    {
        QFETCH(QString, text);
        QFETCH(bool, tinted);
        LeagueRow row = tableRow(1);
        row.zoneColor = text;
        QCOMPARE(LeagueTableLogic::zoneColor(row).isValid(), tinted);
        // A row that was given no colour must also yield an invalid one, the same answer as for
        // unreadable text.
        QVERIFY(!LeagueTableLogic::zoneColor(tableRow(1)).isValid());
    }

    void separators()
    {
        // Rows 1-4 one note, 5-6 another, 7-17 none, 18-20 a third.
        QList<LeagueRow> rows;
        for (int position = 1; position <= 20; ++position) {
            std::optional<QString> note;
            if (position <= 4)
                note = u"Champions League"_s;
            else if (position <= 6)
                note = u"Europa League"_s;
            else if (position >= 18)
                note = u"Relegation"_s;
            rows.append(tableRow(position, note));
        }
        QList<int> before;
        for (int index = 0; index < rows.size(); ++index) {
            // The index counts from 0 and positions from 1, hence the added one when a separator
            // is recorded.
            if (LeagueTableLogic::separatorBefore(rows, index))
                before.append(index + 1);
        }
        // A separator stands where the note differs from the row above. Row 7 gets one although it
        // has no note itself, because row 6 had one; row 1 gets none, having nothing above it.
        QCOMPARE(before, (QList<int>{5, 7, 18}));
        // Index 20 is one past the last row and must answer false instead of reading beyond the
        // list.
        QVERIFY(!LeagueTableLogic::separatorBefore(rows, 20));
    }

    void labels()
    {
        LeagueRow row = tableRow(1, u"Champions League"_s);
        row.points = 60;
        row.played = 25;
        QCOMPARE(LeagueTableLogic::toolTip(row), u"Rovers: Champions League"_s);
        QCOMPARE(LeagueTableLogic::accessibleLabel(row), u"1. Rovers, 60 points from 25 games, Champions League"_s);
        row.zoneNote.reset();
        // The name contains markers of the kind QString::arg fills in. If it were inserted before
        // the points and games, a later arg call would replace its %2 or %3, so the expected texts
        // keep them literally.
        row.team = u"Team %2 %3"_s;
        QCOMPARE(LeagueTableLogic::toolTip(row), u"Team %2 %3"_s);
        QCOMPARE(LeagueTableLogic::accessibleLabel(row), u"1. Team %2 %3, 60 points from 25 games"_s);
    }

    void footer()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        // An invalid time stands for no update yet and gives the waiting text instead of an age.
        QCOMPARE(LeagueTableLogic::footerText(QDateTime(), now), u"ESPN · updating"_s);
        // 300 seconds back is exactly 5 minutes; the wording comes from the English default locale
        // set above.
        QCOMPARE(LeagueTableLogic::footerText(now.addSecs(-300), now), u"ESPN · 5 minutes ago"_s);
        QCOMPARE(LeagueTableLogic::footerText(now.addDays(-1), now), u"ESPN · yesterday"_s);
    }
};

} // namespace LeagueTableLogicTest

QTEST_MAIN(LeagueTableLogicTest::tst_LeagueTableLogic)
#include "tst_LeagueTableLogic.moc"
