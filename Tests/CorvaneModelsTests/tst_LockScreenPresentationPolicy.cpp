/*
 * Checks the rules that decide what a lock screen panel may do and show: reading the locked state,
 * delegating and expanding, choosing sections with their total height, and writing media times as
 * text. Each rule is a calculation on its arguments, so the tests feed plain values and compare
 * results without a running session. The decisions build on each other in one place: the
 * delegation result is passed on as an input to the expansion rule. Sections are likewise the
 * meeting of two inputs, what the user wants and what is available.
 */
#include "CorvaneModels/LockScreen/LockScreenMediaTime.h"
#include "CorvaneModels/LockScreen/LockScreenPresentationPolicy.h"
#include "CorvaneModels/LockScreen/LockScreenSections.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace LockScreenPresentationPolicyTest {

using Preferences = LockScreenSections::Preferences;
using Availability = LockScreenSections::Availability;

class tst_LockScreenPresentationPolicy : public QObject
{
    Q_OBJECT

private slots:
    void isLocked_data();
    void isLocked();
    void delegationAndExpansion_data();
    void delegationAndExpansion();
    void defaultPreferences();
    void sections_data();
    void sections();
    void label_data();
    void label();
    void remainingLabel_data();
    void remainingLabel();
};

// The answer has three states. A missing session gives an empty optional, meaning unknown, while a
// session that is present gives true only for a real Boolean true under the key and false for
// everything else.
void tst_LockScreenPresentationPolicy::isLocked_data()
{
    QTest::addColumn<std::optional<QVariantMap>>("session");
    QTest::addColumn<std::optional<bool>>("locked");

    const QString key = QString::fromLatin1(LockScreenPresentationPolicy::screenIsLockedKey);
    using Session = std::optional<QVariantMap>;
    QTest::newRow("no session: unknown") << Session() << std::optional<bool>();
    QTest::newRow("empty session") << Session(QVariantMap()) << std::optional<bool>(false);
    QTest::newRow("other keys only") << Session(QVariantMap{{u"LockedHint"_s, true}}) << std::optional<bool>(false);
    QTest::newRow("locked") << Session(QVariantMap{{key, true}}) << std::optional<bool>(true);
    QTest::newRow("unlocked") << Session(QVariantMap{{key, false}}) << std::optional<bool>(false);
    // QVariant::toBool() would turn both the number 1 and the text "true" into true, so these two
    // rows require a check of the stored type and not a conversion.
    QTest::newRow("number 1 is not a Boolean") << Session(QVariantMap{{key, 1}}) << std::optional<bool>(false);
    QTest::newRow("text is not a Boolean") << Session(QVariantMap{{key, u"true"_s}}) << std::optional<bool>(false);
    QTest::newRow("null") << Session(QVariantMap{{key, QVariant()}}) << std::optional<bool>(false);
}

void tst_LockScreenPresentationPolicy::isLocked()
{
    QFETCH(std::optional<QVariantMap>, session);
    QFETCH(std::optional<bool>, locked);
    QCOMPARE(LockScreenPresentationPolicy::isLocked(session), locked);
}

void tst_LockScreenPresentationPolicy::delegationAndExpansion_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("delegates");
    QTest::addColumn<bool>("expands");
    QTest::addColumn<bool>("hoverExpands");

    // The panel delegates when locked and enabled; expansion then depends on that decision.
    QTest::newRow("locked, shown on the lock screen") << true << true << true << true << false;
    QTest::newRow("locked, not shown on the lock screen") << true << false << false << false << false;
    QTest::newRow("unlocked, setting on") << false << true << false << true << true;
    QTest::newRow("unlocked, setting off") << false << false << false << true << true;
}

void tst_LockScreenPresentationPolicy::delegationAndExpansion()
{
    QFETCH(bool, locked);
    QFETCH(bool, enabled);
    QFETCH(bool, delegates);
    QFETCH(bool, expands);
    QFETCH(bool, hoverExpands);

    // The computed value is passed on below, not the expected column, so the two rules are tested
    // chained together.
    const bool delegated = LockScreenPresentationPolicy::shouldDelegate(locked, enabled);
    QCOMPARE(delegated, delegates);
    QCOMPARE(LockScreenPresentationPolicy::allowsExpansion(locked, delegated), expands);
    QCOMPARE(LockScreenPresentationPolicy::expandsOnHover(locked), hoverExpands);
    // Unlocked, expansion never depends on delegation.
    if (!locked)
        QVERIFY(LockScreenPresentationPolicy::allowsExpansion(false, !delegated));
}

void tst_LockScreenPresentationPolicy::defaultPreferences()
{
    const Preferences defaults = Preferences::defaults();
    QVERIFY(defaults.media && defaults.prayer && defaults.glance);
    QVERIFY(!defaults.calendar);
    QVERIFY(defaults.prayerCard && defaults.mediaCard && defaults.lyrics);
    // Only the first four have no default of their own.
    QCOMPARE(defaults, (Preferences{.media = true, .prayer = true, .glance = true, .calendar = false}));
    QVERIFY(defaults != (Preferences{.media = true, .prayer = true, .glance = true, .calendar = false, .lyrics = false}));
}

// A section is shown only when it is both wanted and available. Alone, media takes 116; with two
// row sections beside it the height is 184 and with three it is 218, so each adds 34. Without
// media, the first row section fits in the empty height of 58 and the second brings it to 92.
void tst_LockScreenPresentationPolicy::sections_data()
{
    QTest::addColumn<Preferences>("preferences");
    QTest::addColumn<Availability>("availability");
    QTest::addColumn<QList<bool>>("shown"); // media, prayer, glance, calendar
    QTest::addColumn<double>("height");

    // The four values are positional, in the order media, prayer, glance, calendar. The remaining
    // fields keep their own defaults.
    const Preferences all{true, true, true, true};
    const Availability everything{true, true, true, true};
    const Availability nothing{};

    QTest::newRow("default preferences, everything available")
        << Preferences::defaults() << everything << QList<bool>{true, true, true, false} << 184.0;
    QTest::newRow("every section") << all << everything << QList<bool>{true, true, true, true} << 218.0;
    QTest::newRow("media alone") << all << Availability{.media = true} << QList<bool>{true, false, false, false}
                                 << 116.0;
    QTest::newRow("one row section alone: same as empty") << all << Availability{.glance = true}
                                                          << QList<bool>{false, false, true, false} << 58.0;
    QTest::newRow("two row sections") << all << Availability{.prayer = true, .calendar = true}
                                      << QList<bool>{false, true, false, true} << 92.0;
    QTest::newRow("nothing available") << all << nothing << QList<bool>{false, false, false, false} << 58.0;
    // Each section here has just one of the two conditions, so an "or" in place of the "and" would
    // show both.
    QTest::newRow("wanted but unavailable, available but unwanted")
        << Preferences{.media = true, .prayer = false} << Availability{.media = false, .prayer = true}
        << QList<bool>{false, false, false, false} << 58.0;
    // The four section preferences are left out and so are false. Turning on the card fields shows
    // nothing and adds no height, even with everything available.
    QTest::newRow("deck cards do not count as sections")
        << Preferences{.prayerCard = true, .mediaCard = true, .lyrics = true} << everything
        << QList<bool>{false, false, false, false} << 58.0;
}

void tst_LockScreenPresentationPolicy::sections()
{
    QFETCH(Preferences, preferences);
    QFETCH(Availability, availability);
    QFETCH(QList<bool>, shown);
    QFETCH(double, height);

    const LockScreenSections sections(preferences, availability);
    QCOMPARE((QList<bool>{sections.media(), sections.prayer(), sections.glance(), sections.calendar()}), shown);
    // The expected value is derived from the same column, so isEmpty() cannot drift from the four
    // section flags.
    QCOMPARE(sections.isEmpty(), !shown.contains(true));
    QCOMPARE(sections.contentHeight(), height);
}

// Seconds are floored, hours appear only from 3600 on, and minutes get a leading zero only when
// hours precede them. Negative values and NaN read as zero.
void tst_LockScreenPresentationPolicy::label_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << u"0:00"_s;
    QTest::newRow("75 seconds") << 75.0 << u"1:15"_s;
    QTest::newRow("fraction floored") << 59.9 << u"0:59"_s;
    QTest::newRow("last minute of the hour") << 3599.0 << u"59:59"_s;
    QTest::newRow("one hour") << 3600.0 << u"1:00:00"_s;
    // 36125 is 10 * 3600 + 125, and 125 seconds is 2:05, so the minutes are padded to "02" after
    // the hours.
    QTest::newRow("ten hours") << 36125.0 << u"10:02:05"_s;
    QTest::newRow("negative") << -5.0 << u"0:00"_s;
    QTest::newRow("not a number") << std::nan("") << u"0:00"_s;
    // This is 2^63 - 1024, the largest double below 2^63, because doubles of that size are 1024
    // apart. It still fits a signed 64-bit integer.
    QTest::newRow("largest countable") << 9223372036854774784.0 << u"2562047788015215:13:04"_s;
    // One step further the value no longer fits a signed 64-bit integer, and converting it would
    // be undefined behaviour. It has to be caught before the conversion, and the placeholder is
    // shown instead.
    QTest::newRow("2^63 seconds") << 9223372036854775808.0 << u"--:--"_s;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << u"--:--"_s;
    // Negative infinity falls under the rule for negative values, so only positive infinity gets
    // the placeholder.
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << u"0:00"_s;
}

void tst_LockScreenPresentationPolicy::label()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(LockScreenMediaTime::label(seconds), text);
}

void tst_LockScreenPresentationPolicy::remainingLabel_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("text");

    QTest::newRow("30 of 200") << 30.0 << 200.0 << u"-2:50"_s;
    QTest::newRow("at the end") << 200.0 << 200.0 << u"-0:00"_s;
    // 200 - 250 is -50, which is shown as zero. The minus sign is a fixed prefix and does not come
    // from the number.
    QTest::newRow("past the end") << 250.0 << 200.0 << u"-0:00"_s;
    // The subtraction comes before the flooring: 3725 - 0.5 = 3724.5 becomes 3724, or 1:02:04.
    // Flooring the position first would give 1:02:05.
    QTest::newRow("hour-long track") << 0.5 << 3725.0 << u"-1:02:04"_s;
}

void tst_LockScreenPresentationPolicy::remainingLabel()
{
    QFETCH(double, position);
    QFETCH(double, duration);
    QFETCH(QString, text);
    QCOMPARE(LockScreenMediaTime::remainingLabel(position, duration), text);
}

} // namespace LockScreenPresentationPolicyTest

QTEST_GUILESS_MAIN(LockScreenPresentationPolicyTest::tst_LockScreenPresentationPolicy)
#include "tst_LockScreenPresentationPolicy.moc"
