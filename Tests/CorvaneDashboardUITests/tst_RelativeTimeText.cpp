/*
 * Checks the phrase for times on both sides of a fixed UTC noon, and for no time at all.
 */
#include "CorvaneDashboardUI/Shared/RelativeTimeText.h"

#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace RelativeTimeTextTest {

/// The "Updated" phrase of a source footer, in English, measured from a fixed moment.
class tst_RelativeTimeText : public QObject
{
    Q_OBJECT

private slots:
    void updatedText_data()
    {
        QTest::addColumn<qint64>("offset"); // seconds from now; negative is past
        QTest::addColumn<QString>("text");

        // 320 seconds are 5 minutes and 20 seconds; the remainder is dropped, not rounded up.
        QTest::newRow("a few minutes ago") << qint64(-5 * 60 - 20) << u"Updated 5 minutes ago"_s;
        QTest::newRow("one minute ago") << qint64(-61) << u"Updated 1 minute ago"_s;
        QTest::newRow("seconds ago") << qint64(-30) << u"Updated 30 seconds ago"_s;
        QTest::newRow("this moment") << qint64(0) << u"Updated now"_s;
        QTest::newRow("hours ago") << qint64(-3 * 3600 - 50) << u"Updated 3 hours ago"_s;
        // 26 hours before noon on 14 March is 10:00 on 13 March, so the phrase names the day
        // instead of counting hours.
        QTest::newRow("a day ago, named") << qint64(-26 * 3600) << u"Updated yesterday"_s;
        QTest::newRow("days ago") << qint64(-3 * 86400) << u"Updated 3 days ago"_s;
        QTest::newRow("in the future, not clamped") << qint64(2 * 3600 + 10) << u"Updated in 2 hours"_s;
    }

    void updatedText()
    {
        QFETCH(qint64, offset);
        QFETCH(QString, text);
        // Passing `now` explicitly keeps the expected phrases independent of the clock and of the
        // machine's time zone.
        const QDateTime now(QDate(2026, 3, 14), QTime(12, 0), QTimeZone::utc());
        QCOMPARE(RelativeTimeText::updatedText(now.addSecs(offset), now), text);
    }

    void absentTimeHasNoPhrase()
    {
        // A default QDateTime is invalid and gives an empty string, without even the "Updated"
        // prefix.
        QCOMPARE(RelativeTimeText::updatedText(QDateTime()), QString());
    }
};

} // namespace RelativeTimeTextTest

QTEST_MAIN(RelativeTimeTextTest::tst_RelativeTimeText)
#include "tst_RelativeTimeText.moc"
