/*
 * Checks the texts the reminder card shows and the state its model reports. The first tests call
 * static functions of ReminderCardLogic with a fixed "now", so no result depends on when the suite
 * runs. The _data slots supply rows that Qt Test feeds one at a time to the slot of the same name.
 * The last test adds a ReminderCardModel on a ReminderState and checks that changes to the state
 * reach the model at once.
 */
#include "CorvanePanelUI/Cards/Reminder/ReminderCardLogic.h"
#include "CorvanePanelUI/Cards/Reminder/ReminderCardModel.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ReminderCardLogicTest {

namespace {

// A Tuesday afternoon in UTC, far enough from midnight that five minutes or an hour later is still
// today.
const QDateTime reminderCardNow(QDate(2026, 3, 3), QTime(15, 0), Qt::UTC);

} // namespace

/// The reminder card's lines: the countdown that never runs below zero nor grows an hours
/// field, the relative and absolute fire time, and the presets.
class tst_ReminderCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // fireLine takes no locale, so the English month and day-period texts expected below need
        // this default.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void countdown_data()
    {
        QTest::addColumn<double>("secondsLeft");
        QTest::addColumn<QString>("text");

        QTest::newRow("an hour: no hours field") << 3600.0 << u"60:00"_s;
        QTest::newRow("a second later") << 3599.0 << u"59:59"_s;
        QTest::newRow("two hours") << 7200.0 << u"120:00"_s;
        // 65.7 s is one minute and 5.7 s; the fraction is dropped, not rounded up to 1:06.
        QTest::newRow("a part second is cut") << 65.7 << u"1:05"_s;
        QTest::newRow("due") << 0.0 << u"0:00"_s;
        QTest::newRow("past, never negative") << -42.0 << u"0:00"_s;
    }
    void countdown()
    {
        QFETCH(double, secondsLeft);
        QFETCH(QString, text);
        // Passing milliseconds keeps the part second, so the cut happens in countdown and not in
        // the test.
        const QDateTime date = reminderCardNow.addMSecs(qint64(secondsLeft * 1000));
        QCOMPARE(ReminderCardLogic::countdown(date, reminderCardNow), text);
    }

    void fireLine_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("line");

        QTest::newRow("later today") << reminderCardNow.addSecs(5 * 60) << u"in 5 min. · Today, 3:05 PM"_s;
        QTest::newRow("in an hour") << reminderCardNow.addSecs(3600) << u"in 1 hr. · Today, 4:00 PM"_s;
        // 15:00 plus ten hours is 1:00 on March 4, so the full date replaces "Today".
        QTest::newRow("another day") << reminderCardNow.addSecs(10 * 3600) << u"in 10 hr. · Mar 4, 2026, 1:00 AM"_s;
        // The date is 14:59:30, and its seconds are cut to 2:59 PM.
        QTest::newRow("due: the past form") << reminderCardNow.addSecs(-30) << u"30 sec. ago · Today, 2:59 PM"_s;
    }
    void fireLine()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, line);
        QString shown = ReminderCardLogic::fireLine(date, reminderCardNow);
        // Locale data differ in the space before the day period; the reading is the same.
        shown.replace(u'\u202f', u' ');
        QCOMPARE(shown, line);
    }

    void presets()
    {
        QCOMPARE(ReminderCardLogic::presets(), (QStringList{u"+5m"_s, u"+15m"_s, u"+30m"_s, u"+1h"_s}));
        QCOMPARE(ReminderCardLogic::presetMinutes(u"+5m"_s), 5.0);
        QCOMPARE(ReminderCardLogic::presetMinutes(u"+1h"_s), 60.0);
        // A label outside the preset list gives 0 minutes; the text is not parsed as two hours.
        QCOMPARE(ReminderCardLogic::presetMinutes(u"+2h"_s), 0.0);
    }

    void idleTitleAndArmed()
    {
        QCOMPARE(ReminderCardLogic::idleTitle(QString()), u"Alarm"_s);
        QCOMPARE(ReminderCardLogic::idleTitle(u"Tea"_s), u"Tea"_s);
        QVERIFY(!ReminderCardLogic::isArmed(std::nullopt));
        QVERIFY(!ReminderCardLogic::isArmed(QDateTime()));
        QVERIFY(ReminderCardLogic::isArmed(reminderCardNow));
        // The card's model follows the feature's state as it arms and disarms.
        ReminderState state;
        ReminderCardModel model;
        model.setState(&state);
        QVERIFY(!model.armed());
        state.setReminderDate(reminderCardNow);
        QVERIFY(model.armed());
        QCOMPARE(model.date(), reminderCardNow);
        // The state holds an empty optional, which the model turns into an invalid QDateTime.
        state.setReminderDate(std::nullopt);
        QVERIFY(!model.armed());
        QVERIFY(!model.date().isValid());
    }
};

} // namespace ReminderCardLogicTest

QTEST_MAIN(ReminderCardLogicTest::tst_ReminderCardLogic)
#include "tst_ReminderCardLogic.moc"
