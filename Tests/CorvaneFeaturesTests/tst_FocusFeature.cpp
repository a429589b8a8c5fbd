/*
 * Tests the focus timer on a clock that moves only when told, so periods of many minutes pass
 * without waiting. A test starts or changes a period through the feature, turns the clock with
 * advanceTo() and reads end(), which is empty when no period runs. Lengths are kept in seconds
 * from 60 to 5400, while the calls that start, set or adjust one take minutes. With the default of
 * 1500 seconds, a period started at 09:30 ends at 09:55, the time many checks rest on.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/Focus/FocusFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace FocusFeatureTest {

namespace {

/// The manual clock starts at 09:30:00 UTC on the test context's day.
QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(FeatureTestContext::origin().date(), QTime(hour, minute, second), Qt::UTC);
}

/// The feature on test parts, its next prayer `prayer` (none when invalid).
struct FocusFlow {
    // The order matters: the initializer of `feature` uses `context`, and its lambda reads
    // `prayer`, so both have to be declared above it.
    FeatureTestContext context;
    QDateTime prayer;
    // The lambda reads `prayer` when it is called, not when the flow is built, so a test can set
    // the time afterwards, as long as it does so before starting the period.
    FocusFeature feature{context.context(), [this](const QDateTime &) -> std::optional<QDateTime> {
                             return prayer.isValid() ? std::optional(prayer) : std::nullopt;
                         }};

    // Loading from a store without values leaves the defaults in place. A test that needs values
    // stored before the load cannot use this struct and builds its own feature.
    FocusFlow() { feature.load(SettingsReader(*context.settings)); }

    [[nodiscard]] std::optional<QDateTime> end() const { return feature.state()->focusEnd(); }
    [[nodiscard]] double length() const { return feature.state()->focusDuration(); }
    [[nodiscard]] std::optional<QVariant> stored(const QString &key) const { return context.settings->value(key); }
    /// Turns the clock to `date` and lets what waited for it run.
    void advanceTo(const QDateTime &date)
    {
        // The clock takes a step in seconds, not a target: from 09:30 to 09:54:59 is 1499000 ms,
        // so 1499.0. Settling afterwards matters, because an end is handled by waiting code and
        // not within the advance itself.
        context.clock.advance(static_cast<double>(context.now().msecsTo(date)) / 1000);
        AsyncTestSupport::settle();
    }
};

} // namespace

/// The focus timer on its feature: a period's end from its length and the next prayer, its end
/// on time on the manual clock, the length's changes and what they do to a running period, the
/// stored settings, and a state the views cannot write.
class tst_FocusFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsAtTheEarlierOfLengthAndPrayer_data()
    {
        // With 1500 seconds from 09:30 the length alone gives 09:55. A prayer at 09:40 wins only
        // with the option on, one at 10:30 comes too late, and an invalid date stands for no known
        // prayer.
        QTest::addColumn<bool>("atPrayer");
        QTest::addColumn<QDateTime>("prayer");
        QTest::addColumn<QDateTime>("end");

        QTest::newRow("no prayer option") << false << at(9, 40) << at(9, 55);
        QTest::newRow("prayer first") << true << at(9, 40) << at(9, 40);
        QTest::newRow("prayer later") << true << at(10, 30) << at(9, 55);
        QTest::newRow("no schedule") << true << QDateTime() << at(9, 55);
    }
    void endsAtTheEarlierOfLengthAndPrayer()
    {
        QFETCH(bool, atPrayer);
        QFETCH(QDateTime, prayer);
        QFETCH(QDateTime, end);
        FocusFlow f;
        // Length, option and prayer must be in place before toggleFocus(), which works out the end
        // as it starts the period.
        f.feature.storeFocusDuration(1500);
        f.feature.setFocusEndsAtPrayer(atPrayer);
        f.prayer = prayer;

        f.feature.toggleFocus();

        QCOMPARE(f.end(), end);
        // The prayer may shorten the period, but the stored length stays at 1500.
        QCOMPARE(f.stored(u"focusDuration"_s), std::optional<QVariant>(1500.0));
        QCOMPARE(f.stored(u"focusEndsAtPrayer"_s), std::optional<QVariant>(atPrayer));
        // Starting goes through scheduleFocus(). Storing the length and setting the option leave
        // no trace.
        QCOMPARE(f.context.traced, (QStringList{u"toggleFocus"_s, u"scheduleFocus"_s}));
    }

    void endsByItselfOnTime()
    {
        FocusFlow f;
        f.feature.toggleFocus();
        QCOMPARE(f.end(), at(9, 55));
        // One second before the end the period must still run; this catches an end that comes
        // early.
        f.advanceTo(at(9, 54, 59));
        QCOMPARE(f.end(), at(9, 55));
        f.advanceTo(at(9, 55));
        // The end is cleared from the event loop, so the check repeats for a while instead of
        // looking once.
        QTRY_COMPARE(f.end(), std::nullopt);
        QVERIFY(!f.stored(u"focusEnd"_s));
    }

    void aRestartedPeriodOutlivesTheStoppedOne()
    {
        FocusFlow f;
        f.feature.toggleFocus();
        f.advanceTo(at(9, 40));
        // The second toggle stops the period ten minutes in. Its end at 09:55 is still ahead on
        // the clock and must not touch a later period.
        f.feature.toggleFocus();
        QCOMPARE(f.end(), std::nullopt);
        f.feature.storeFocusDuration(600);
        f.feature.toggleFocus();
        // 600 seconds from 09:40.
        QCOMPARE(f.end(), at(9, 50));
        // The first period's end passes; only the new one's end stops focus.
        f.feature.scheduleFocus(at(10, 0));
        // This passes two outdated ends, 09:50 and 09:55. The period moved to 10:00 has to survive
        // both.
        f.advanceTo(at(9, 55));
        QCOMPARE(f.end(), at(10, 0));
        f.advanceTo(at(10, 0));
        QTRY_COMPARE(f.end(), std::nullopt);
    }

    void aPastEndStopsAtOnce()
    {
        FocusFlow f;
        f.feature.scheduleFocus(at(9, 0));
        // Read before the event loop runs again: the past end is set first and cleared a moment
        // later, so settling between these lines would make this check fail.
        QCOMPARE(f.end(), at(9, 0));
        QTRY_COMPARE(f.end(), std::nullopt);
    }

    void aStoredLengthLeavesTheRunningEnd()
    {
        FocusFlow f;
        f.feature.toggleFocus();
        // Storing a length only affects the next start; adjustFocus() is the call that moves a
        // running end too.
        f.feature.storeFocusDuration(300);
        QCOMPARE(f.length(), 300.0);
        QCOMPARE(f.end(), at(9, 55));
    }

    void adjustingMovesARunningEnd_data()
    {
        // Two limits show here. Sixty minutes off 1500 seconds would be negative, so the length
        // stops at 60 and the end at one second from now. At 5400 nothing can be added, so the end
        // stays too, although ten minutes were asked for.
        QTest::addColumn<double>("lengthBefore");
        QTest::addColumn<double>("endInBefore"); // seconds from now; negative for no period
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("lengthAfter");
        QTest::addColumn<double>("endInAfter");

        QTest::newRow("plus five, idle") << 1500.0 << -1.0 << 5.0 << 1800.0 << -1.0;
        QTest::newRow("plus five, running") << 1500.0 << 600.0 << 5.0 << 1800.0 << 900.0;
        QTest::newRow("minus sixty, at least a second left") << 1500.0 << 600.0 << -60.0 << 60.0 << 1.0;
        QTest::newRow("past ninety changes nothing") << 5400.0 << 600.0 << 10.0 << 5400.0 << 600.0;
    }
    void adjustingMovesARunningEnd()
    {
        QFETCH(double, lengthBefore);
        QFETCH(double, endInBefore);
        QFETCH(double, minutes);
        QFETCH(double, lengthAfter);
        QFETCH(double, endInAfter);
        FocusFlow f;
        const QDateTime now = f.context.now();
        f.feature.storeFocusDuration(lengthBefore);
        // A negative value means that no period is started, so the same test covers the idle case.
        if (endInBefore >= 0)
            f.feature.scheduleFocus(now.addSecs(qint64(endInBefore)));

        f.feature.adjustFocus(minutes);

        QCOMPARE(f.length(), lengthAfter);
        QCOMPARE(f.stored(u"focusDuration"_s), std::optional<QVariant>(lengthAfter));
        if (endInAfter >= 0)
            QCOMPARE(f.end(), std::optional(now.addSecs(qint64(endInAfter))));
        else
            QCOMPARE(f.end(), std::nullopt);
    }

    void startingClampsTheLength_data()
    {
        // Minutes outside 1 to 90 are brought to the nearest bound before they become seconds: 200
        // gives 90 * 60 = 5400.
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("seconds");

        QTest::newRow("zero is one minute") << 0.0 << 60.0;
        QTest::newRow("forty-five") << 45.0 << 2700.0;
        QTest::newRow("two hundred is ninety") << 200.0 << 5400.0;
    }
    void startingClampsTheLength()
    {
        QFETCH(double, minutes);
        QFETCH(double, seconds);
        FocusFlow f;
        const QDateTime now = f.context.now();
        // A short period is already running, so startFocus() has to replace it and not just start
        // from idle.
        f.feature.scheduleFocus(now.addSecs(30));

        f.feature.startFocus(minutes);

        QCOMPARE(f.length(), seconds);
        QCOMPARE(f.end(), std::optional(now.addSecs(qint64(seconds))));
        QCOMPARE(f.feature.focusRemaining(now), seconds);
        QCOMPARE(f.feature.focusProgress(now), 0.0);
        // Five seconds past the end the progress is still 1.0, so it does not grow beyond the full
        // bar.
        QCOMPARE(f.feature.focusProgress(now.addSecs(qint64(seconds) + 5)), 1.0);
        // The period it replaced ends nothing.
        f.advanceTo(now.addSecs(40));
        // 40 seconds in, the replaced period's end at 30 has passed, while even the shortest new
        // one still has 20 seconds to go.
        QCOMPARE(f.end(), std::optional(now.addSecs(qint64(seconds))));
    }

    void progressWithoutAPeriodIsNoneOfTheLength()
    {
        FocusFlow f;
        QCOMPARE(f.feature.focusProgress(f.context.now()), 0.0);
        // Without a period the remaining time is the full length, not zero.
        QCOMPARE(f.feature.focusRemaining(f.context.now()), 1500.0);
    }

    // The section's length (setFocusLength) and the settings' length (updateFocusDuration).
    void aNewLengthEndsTheRunningPeriod_data()
    {
        // In each row `keepsRunning` is true exactly when `seconds` equals `start`: the length is
        // limited first and then compared. Asking for 120 minutes at 5400 seconds changes nothing,
        // so the period goes on.
        QTest::addColumn<bool>("fromSettings");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("keepsRunning");

        QTest::newRow("section, half a minute is one") << false << 1500.0 << 0.5 << 60.0 << false;
        QTest::newRow("section, the same length") << false << 1500.0 << 25.0 << 1500.0 << true;
        QTest::newRow("section, past ninety") << false << 1500.0 << 120.0 << 5400.0 << false;
        QTest::newRow("section, past ninety at ninety runs on") << false << 5400.0 << 120.0 << 5400.0 << true;
        QTest::newRow("section, under a minute at one runs on") << false << 60.0 << 0.5 << 60.0 << true;
        QTest::newRow("section, thirty minutes") << false << 1500.0 << 30.0 << 1800.0 << false;
        // The two ways differ for NaN: the section takes it as the shortest length and ends the
        // period, while the settings ignore it (last row).
        QTest::newRow("section, no number is one minute") << false << 1500.0 << std::nan("") << 60.0 << false;
        QTest::newRow("settings, half a minute") << true << 1500.0 << 0.5 << 60.0 << false;
        QTest::newRow("settings, one minute") << true << 1500.0 << 1.0 << 60.0 << false;
        QTest::newRow("settings, ten minutes") << true << 1500.0 << 10.0 << 600.0 << false;
        QTest::newRow("settings, the same length") << true << 1500.0 << 25.0 << 1500.0 << true;
        QTest::newRow("settings, past ninety") << true << 1500.0 << 120.0 << 5400.0 << false;
        QTest::newRow("settings, no number changes nothing") << true << 1500.0 << std::nan("") << 1500.0 << true;
    }
    void aNewLengthEndsTheRunningPeriod()
    {
        QFETCH(bool, fromSettings);
        QFETCH(double, start);
        QFETCH(double, minutes);
        QFETCH(double, seconds);
        QFETCH(bool, keepsRunning);
        FocusFlow f;
        // The length has to be set before the toggle, so that the running period is one of `start`
        // seconds.
        f.feature.storeFocusDuration(start);
        f.feature.toggleFocus();
        // Kept for the rows where the period goes on: its end must be the very same, not one
        // worked out anew.
        const std::optional<QDateTime> running = f.end();

        if (fromSettings)
            f.feature.updateFocusDuration(minutes);
        else
            f.feature.setFocusLength(minutes);

        QCOMPARE(f.length(), seconds);
        QCOMPARE(f.stored(u"focusDuration"_s), std::optional<QVariant>(seconds));
        QCOMPARE(f.end(), keepsRunning ? running : std::nullopt);
        // An ended period's wait ends nothing later.
        f.advanceTo(at(11, 0));
        // Only the section's call is traced; the settings' call leaves no entry of that name.
        QCOMPARE(f.context.traced.contains(u"setFocusLength"_s), !fromSettings);
    }

    void theSettingsLoadWithinTheirRange_data()
    {
        // Stored lengths are held to 60 to 5400 seconds when read: 30 becomes 60 and 10000 becomes
        // 5400. A value inside the range is kept as it is, fraction included.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("length");

        QTest::newRow("absent") << QVariant() << 1500.0;
        QTest::newRow("below a minute") << QVariant(30) << 60.0;
        QTest::newRow("one minute, the card's shortest") << QVariant(60) << 60.0;
        QTest::newRow("above 5400") << QVariant(10000) << 5400.0;
        QTest::newRow("a fraction") << QVariant(2850.25) << 2850.25;
    }
    void theSettingsLoadWithinTheirRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, length);
        // Built by hand because the values have to be in the store before load() runs.
        FeatureTestContext context;
        if (stored.isValid())
            context.settings->set(u"focusDuration"_s, stored);
        context.settings->set(u"focusEndsAtPrayer"_s, true);
        // No prayer source is given; the test only loads and never starts a period.
        FocusFeature feature(context.context(), {});

        feature.load(SettingsReader(*context.settings));

        QCOMPARE(feature.state()->focusDuration(), length);
        QVERIFY(feature.state()->focusEndsAtPrayer());
        // Loading restores the length and the option but starts nothing.
        QCOMPARE(feature.state()->focusEnd(), std::nullopt);
        // Reading writes nothing back.
        QCOMPARE(context.settings->value(u"focusDuration"_s), stored.isValid() ? std::optional(stored) : std::nullopt);
    }

    void theCardsPresetIsKeptOverARestart_data()
    {
        // The one-minute preset sits right on the lower bound of the range, where a stricter limit
        // on reading would change it.
        QTest::addColumn<double>("minutes");
        QTest::newRow("1 minute") << 1.0;
        QTest::newRow("4 minutes") << 4.0;
        QTest::newRow("60 minutes") << 60.0;
    }
    void theCardsPresetIsKeptOverARestart()
    {
        QFETCH(double, minutes);
        FocusFlow f;
        f.feature.startFocus(minutes);
        QCOMPARE(f.length(), minutes * 60);

        // The next start reads the same settings file.
        FocusFeature restarted(f.context.context(), {});
        // A second feature on the same store stands for the next launch. It can only know the
        // length if startFocus() has stored it: 4 minutes come back as 240 seconds.
        restarted.load(SettingsReader(*f.context.settings));
        QCOMPARE(restarted.state()->focusDuration(), minutes * 60);
    }

    void thePrayerOptionIsStoredAtOnce()
    {
        FocusFlow f;
        // The flow has already loaded by now, so this also shows that loading writes no default.
        QVERIFY(!f.stored(u"focusEndsAtPrayer"_s));
        f.feature.setFocusEndsAtPrayer(true);
        QVERIFY(f.feature.state()->focusEndsAtPrayer());
        QCOMPARE(f.stored(u"focusEndsAtPrayer"_s), std::optional<QVariant>(true));
        f.feature.setFocusEndsAtPrayer(false);
        // Turning the option off stores false; the key is not removed.
        QCOMPARE(f.stored(u"focusEndsAtPrayer"_s), std::optional<QVariant>(false));
    }

    void theResetRestoresTheLengthAndEndsThePeriod()
    {
        FocusFlow f;
        f.feature.storeFocusDuration(600);
        // This period would end at 09:40, ten minutes after the start.
        f.feature.toggleFocus();

        f.feature.resetFocus();

        QCOMPARE(f.length(), 1500.0);
        QCOMPARE(f.end(), std::nullopt);
        // Set, not stored: the reset removes the key itself.
        QCOMPARE(f.stored(u"focusDuration"_s), std::optional<QVariant>(600.0));
        // Five minutes past the end the stopped period would have had.
        f.advanceTo(at(9, 45));
        QCOMPARE(f.end(), std::nullopt);
    }

    void anEndNotifiesOnlyWhenItChanges_data()
    {
        // A fixed date is enough, since this test uses the state alone, without feature or clock.
        const QDateTime instant(QDate(2026, 3, 1), QTime(9, 55), Qt::UTC);
        QTest::addColumn<QDateTime>("before"); // invalid for none
        QTest::addColumn<QDateTime>("written");
        QTest::addColumn<int>("notifications");

        QTest::newRow("end over none") << QDateTime() << instant << 1;
        // The second value reads 04:55 at five hours behind UTC, but QDateTime compares moments,
        // not clock readings, so nothing has changed.
        QTest::newRow("the same instant, other zone") << instant << instant.toOffsetFromUtc(-5 * 3600) << 0;
        QTest::newRow("a millisecond later") << instant << instant.addMSecs(1) << 1;
    }
    void anEndNotifiesOnlyWhenItChanges()
    {
        QFETCH(QDateTime, before);
        QFETCH(QDateTime, written);
        QFETCH(int, notifications);
        FocusState state;
        // Set before the spy exists, so this first write is not counted.
        if (before.isValid())
            state.setFocusEnd(before);
        QSignalSpy changed(&state, &FocusState::focusEndChanged);

        state.setFocusEnd(written);

        QCOMPARE(changed.count(), notifications);
    }

    void theCardAsksForTheSettingsPage()
    {
        FocusFlow f;
        // The feature opens nothing itself; it sends a request through the context, and the page
        // name travels along as the signal's first argument.
        QSignalSpy asked(&f.context.requests, &FeatureRequests::dashboardPageRequested);
        f.feature.openDashboardPage(u"Settings"_s);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toString(), u"Settings"_s);
    }

    void viewsCannotWriteTheState()
    {
        FocusFlow f;
        // 60 is an allowed length, so a value still at 1500 shows a refused write and not a
        // corrected one.
        ReadOnlyStateCheck::assignFromView(f.feature.state(), "FocusState", "state.focusDuration = 60");
        QCOMPARE(f.length(), 1500.0);
    }
};

} // namespace FocusFeatureTest

// Defines main(), so this source builds into a test program of its own.
QTEST_MAIN(FocusFeatureTest::tst_FocusFeature)
#include "tst_FocusFeature.moc"
