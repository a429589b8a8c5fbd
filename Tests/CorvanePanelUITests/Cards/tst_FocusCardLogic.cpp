/*
 * Checks how a focus session's end, length and current time become the card's texts, dial and
 * button limits. The header is tested through a static function, while the dial tests set a
 * FocusState, attach it to a FocusCardModel and give the model a fixed time through setNow. The
 * model's progress and remaining time then go through FocusCardLogic for the arc and clock text.
 * Nothing waits for real time to pass: the tests move the clock by calling setNow again.
 */
#include "CorvanePanelUI/Cards/Focus/FocusCardLogic.h"
#include "CorvanePanelUI/Cards/Focus/FocusCardModel.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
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
        QTest::addColumn<std::optional<QDateTime>>("end");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("text");

        const QDateTime end(QDate(2026, 3, 2), QTime(15, 45, 30));
        QTest::newRow("idle, 25 minutes") << std::optional<QDateTime>() << 1500.0 << u"25M"_s;
        QTest::newRow("idle, a part minute is cut") << std::optional<QDateTime>() << 119.0 << u"1M"_s;
        // The optional has a value, but the date in it is invalid, so the length is shown: 5400 s
        // / 60 = 90M, with no hours field.
        QTest::newRow("an invalid end is idle") << std::optional(QDateTime()) << 5400.0 << u"90M"_s;
        // The end is 15:45:30; its seconds are left out and the duration plays no part.
        QTest::newRow("running: the end, hour and minute") << std::optional(end) << 1500.0 << u"3:45\u202fPM"_s;
    }
    void header()
    {
        using End = std::optional<QDateTime>;
        QFETCH(End, end);
        QFETCH(double, duration);
        QFETCH(QString, text);
        // The locale is passed in, so this test needs no default locale.
        QString shown = FocusCardModel::headerText(end, duration, QLocale(QLocale::English, QLocale::UnitedStates));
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
        // Progress is 0 here, yet the arc ends at 0.01 so that a sliver is visible.
        QTest::newRow("at the start the arc already shows") << qint64(1500) << true << 0.01 << u"25:00"_s;
        // 750 of 1500 s remain: progress is 0.5 and the clock reads 12:30.
        QTest::newRow("midway") << qint64(750) << true << 0.5 << u"12:30"_s;
        // A session 30 s past its end still counts as running until the state clears it; arc and
        // clock stop at their limits.
        QTest::newRow("past the end: full, 0:00") << qint64(-30) << true << 1.0 << u"0:00"_s;
    }
    void dial()
    {
        QFETCH(qint64, secondsToEnd);
        QFETCH(bool, running);
        QFETCH(double, arcEnd);
        QFETCH(QString, time);
        const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        FocusState state;
        state.setFocusDuration(1500);
        state.setFocusEnd(running ? std::optional(now.addSecs(secondsToEnd)) : std::nullopt);
        FocusCardModel model;
        model.setState(&state);
        model.setNow(now);
        QCOMPARE(model.isRunning(), running);
        QCOMPARE(FocusCardLogic::arcEnd(running, model.progress()), arcEnd);
        QCOMPARE(FocusCardLogic::clockText(model.remaining()), time);
        // The compact dial at the same tick.
        QCOMPARE(model.dial(), FocusDialFigures::at(state.focusEnd(), 1500, now));
    }

    // The model follows the feature's state and the view's clock.
    void modelFollowsTheStateAndTheClock()
    {
        const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        FocusState state;
        state.setFocusDuration(1500);
        FocusCardModel model;
        model.setState(&state);
        model.setNow(now);
        // The spy starts after the setup, so the setup's own changes are not counted.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        QVERIFY(!model.isRunning());
        state.setFocusEnd(now.addSecs(1500));
        QVERIFY(model.isRunning());
        QCOMPARE(model.remaining(), 1500.0);
        model.setNow(now.addSecs(750));
        QCOMPARE(model.progress(), 0.5);
        QCOMPARE(model.dial().text, FocusDialFigures::at(state.focusEnd(), 1500, now.addSecs(750)).text);
        // An invalid date stops the session just as an empty optional would.
        state.setFocusEnd(QDateTime());
        QVERIFY(!model.isRunning());
        // One signal for each step since the spy was made: the end set, the clock moved, the end
        // cleared.
        QCOMPARE(changed.count(), 3);
    }

    // The length runs from 60 to 5400 s, and both ends are strict: at 60 it can't shrink, at 61 it
    // can; at 5399 it can grow, at 5400 it can't. The model must give the same answers from its
    // state.
    void limits()
    {
        QVERIFY(!FocusCardLogic::canShorten(60));
        QVERIFY(FocusCardLogic::canShorten(61));
        QVERIFY(FocusCardLogic::canExtend(5399));
        QVERIFY(!FocusCardLogic::canExtend(5400));
        FocusState state;
        FocusCardModel model;
        model.setState(&state);
        state.setFocusDuration(60);
        QVERIFY(!model.canShorten());
        QVERIFY(model.canExtend());
        state.setFocusDuration(5400);
        QVERIFY(model.canShorten());
        QVERIFY(!model.canExtend());
    }
};

} // namespace FocusCardLogicTest

QTEST_MAIN(FocusCardLogicTest::tst_FocusCardLogic)
#include "tst_FocusCardLogic.moc"
