#include "CorvanePanelUI/Cards/Focus/FocusCardLogic.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FocusCardLogicTest {

/// What the focus card shows for the model's focus values: the header's length or end time,
/// the dial's figures at the start, midway and after the end, and the controls' limits.
class tst_FocusCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void header_data()
    {
        QTest::addColumn<QVariant>("end");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("text");

        const QDateTime end(QDate(2026, 3, 2), QTime(15, 45, 30));
        QTest::newRow("idle, 25 minutes") << QVariant() << 1500.0 << u"25M"_s;
        QTest::newRow("idle, a part minute is cut") << QVariant() << 119.0 << u"1M"_s;
        QTest::newRow("an invalid end is idle") << QVariant(QDateTime()) << 5400.0 << u"90M"_s;
        QTest::newRow("running: the end, hour and minute") << QVariant(end) << 1500.0 << u"3:45\u202fPM"_s;
    }
    void header()
    {
        QFETCH(QVariant, end);
        QFETCH(double, duration);
        QFETCH(QString, text);
        QString shown = FocusCardLogic::headerText(end, duration, QLocale(QLocale::English, QLocale::UnitedStates));
        // Locale data differ in the space before the day period; the reading is the same.
        shown.replace(u' ', u'\u202f');
        QCOMPARE(shown, text);
    }

    void dial_data()
    {
        QTest::addColumn<qint64>("secondsToEnd");
        QTest::addColumn<bool>("running");
        QTest::addColumn<double>("arcEnd");
        QTest::addColumn<QString>("time");

        QTest::newRow("idle: a full ring and the whole length") << qint64(0) << false << 1.0 << u"25:00"_s;
        QTest::newRow("at the start the arc already shows") << qint64(1500) << true << 0.01 << u"25:00"_s;
        QTest::newRow("midway") << qint64(750) << true << 0.5 << u"12:30"_s;
        QTest::newRow("past the end: full, 0:00") << qint64(-30) << true << 1.0 << u"0:00"_s;
    }
    void dial()
    {
        QFETCH(qint64, secondsToEnd);
        QFETCH(bool, running);
        QFETCH(double, arcEnd);
        QFETCH(QString, time);
        const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        const QVariant end = running ? QVariant(now.addSecs(secondsToEnd)) : QVariant();
        QCOMPARE(FocusCardLogic::isRunning(end), running);
        const double progress = FocusCardLogic::progress(end, 1500, now);
        QCOMPARE(FocusCardLogic::arcEnd(running, progress), arcEnd);
        QCOMPARE(FocusCardLogic::clockText(FocusCardLogic::remaining(end, 1500, now)), time);
    }

    void limits()
    {
        QVERIFY(!FocusCardLogic::canShorten(60));
        QVERIFY(FocusCardLogic::canShorten(61));
        QVERIFY(FocusCardLogic::canExtend(5399));
        QVERIFY(!FocusCardLogic::canExtend(5400));
    }
};

} // namespace FocusCardLogicTest

QTEST_MAIN(FocusCardLogicTest::tst_FocusCardLogic)
#include "tst_FocusCardLogic.moc"
