/*
 * Checks the clock's time and date lines, its three settings and its source of the current time.
 * Time zone and default locale are global to the process, so a test changes them through scope
 * objects that live as long as the test function. ClockFlow fills settings in memory, then builds
 * the feature and loads it from them, the order of a launch. Setters write back into the same
 * settings, so a second ClockFlow made from those values stands for the next launch.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Clock/ClockFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace ClockFeatureTest {

namespace {

/// Sets the process's time zone for the scope, then restores it.
struct TimeZoneScope {
    QByteArray previous = qgetenv("TZ");
    explicit TimeZoneScope(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it last worked out. Without this call the new TZ value
        // might not take effect.
        tzset();
    }
    ~TimeZoneScope()
    {
        qputenv("TZ", previous);
        tzset();
    }
};

/// Sets the default locale for the scope, then restores it.
struct LocaleScope {
    // A default-constructed QLocale is the current default. Members are set up before the
    // constructor body runs, so this holds the old locale before it is replaced.
    QLocale previous;
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    // Runs as well when a failed comparison returns from the test early, so the next test does not
    // inherit the locale.
    ~LocaleScope() { QLocale::setDefault(previous); }
};

/// The feature on settings in memory holding `stored`.
struct ClockFlow {
    FeatureTestContext context;
    std::unique_ptr<ClockFeature> feature;

    explicit ClockFlow(const QVariantMap &stored = {})
    {
        // The values must be in place before load reads them below.
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            context.settings->set(entry.key(), entry.value());
        feature = std::make_unique<ClockFeature>(context.context());
        feature->load(SettingsReader(*context.settings));
    }

    // A key never written gives an invalid QVariant, which differs from QVariant(false), so a
    // stored false can be told from nothing stored.
    [[nodiscard]] QVariant stored(const QString &key) const { return context.settings->value(key).value_or(QVariant()); }
};

} // namespace

/// The clock on its feature: its lines by its three settings, in English whatever the language,
/// the settings read and stored under their keys, and a state the views cannot write.
class tst_ClockFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<bool>("utc");
        QTest::addColumn<bool>("hours24");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QString>("time");

        QTest::newRow("24-hour") << false << true << false << u"21:05"_s;
        QTest::newRow("24-hour with seconds") << false << true << true << u"21:05:09"_s;
        QTest::newRow("12-hour") << false << false << false << u"9:05 PM"_s;
        QTest::newRow("12-hour with seconds, UTC") << true << false << true << u"9:05:09 PM"_s;
    }
    void lines()
    {
        QFETCH(bool, utc);
        QFETCH(bool, hours24);
        QFETCH(bool, seconds);
        QFETCH(QString, time);
        // With the local zone at UTC, the utc column cannot change the expected hour.
        const TimeZoneScope zone("UTC");
        // The user's language plays no part.
        const LocaleScope arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
        ClockFlow f;
        f.feature->setClockUsesUTC(utc);
        f.feature->setClockUses24Hour(hours24);
        f.feature->setClockShowsSeconds(seconds);
        // Hour 21 becomes "9:05 PM" on the 12-hour clock, with no leading zero, and 11 March 2024
        // is a Monday.
        const QDateTime date(QDate(2024, 3, 11), QTime(21, 5, 9), Qt::UTC);
        QCOMPARE(f.feature->clockText(date), time);
        QCOMPARE(f.feature->clockDateText(date), u"Mon, Mar 11"_s);
    }

    void localTimeInTheZoneAndUTCTurnsAtMidnightUTC()
    {
        // 20:30 in New York is already 00:30 of the next day in UTC.
        const TimeZoneScope zone("America/New_York");
        ClockFlow f;
        // New York is on summer time at this date, four hours behind UTC: 00:30 on 12 March is
        // 20:30 on 11 March there, so both the hour and the date depend on the setting.
        const QDateTime moment(QDate(2024, 3, 12), QTime(0, 30), Qt::UTC);
        QCOMPARE(f.feature->clockText(moment), u"20:30"_s);
        QCOMPARE(f.feature->clockDateText(moment), u"Mon, Mar 11"_s);

        f.feature->setClockUsesUTC(true);
        QCOMPARE(f.feature->clockText(moment), u"00:30"_s);
        QCOMPARE(f.feature->clockDateText(moment), u"Tue, Mar 12"_s);
    }

    void settingsLoad_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("hours24");
        QTest::addColumn<bool>("utc");
        QTest::addColumn<bool>("seconds");

        QTest::newRow("nothing stored: 24-hour local time without seconds") << QVariantMap() << true << false << false;
        QTest::newRow("all three stored")
            << QVariantMap{{u"clockUses24Hour"_s, false}, {u"clockUsesUTC"_s, true}, {u"clockShowsSeconds"_s, true}}
            << false << true << true;
        // The text "no" is not read as false: the 24-hour clock stays on, its default.
        QTest::newRow("a text where a Boolean belongs gives the default")
            << QVariantMap{{u"clockUses24Hour"_s, u"no"_s}} << true << false << false;
    }
    void settingsLoad()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, hours24);
        QFETCH(bool, utc);
        QFETCH(bool, seconds);
        ClockFlow f(stored);
        QCOMPARE(f.feature->state()->clockUses24Hour(), hours24);
        QCOMPARE(f.feature->state()->clockUsesUTC(), utc);
        QCOMPARE(f.feature->state()->clockShowsSeconds(), seconds);
    }

    void eachSetterStoresItsKeyEvenUnchanged()
    {
        ClockFlow f;
        // The launch values, set again: each is written all the same.
        f.feature->setClockUses24Hour(true);
        f.feature->setClockUsesUTC(false);
        f.feature->setClockShowsSeconds(false);
        // The state did not change, so these keys can only be there because the setters write
        // without comparing first.
        QCOMPARE(f.stored(u"clockUses24Hour"_s), QVariant(true));
        QCOMPARE(f.stored(u"clockUsesUTC"_s), QVariant(false));
        QCOMPARE(f.stored(u"clockShowsSeconds"_s), QVariant(false));

        f.feature->setClockShowsSeconds(true);
        QVERIFY(f.feature->state()->clockShowsSeconds());
        QCOMPARE(f.stored(u"clockShowsSeconds"_s), QVariant(true));
        // What it stored is what the next launch reads.
        QVariantMap written;
        // Carries over every stored key, so the second feature, which has a context of its own,
        // knows only what was written.
        for (const QString &key : f.context.settings->keys())
            written.insert(key, f.stored(key));
        ClockFlow next(written);
        QVERIFY(next.feature->state()->clockShowsSeconds());
    }

    void nowIsTheApplicationsTime()
    {
        ClockFlow f;
        // The feature takes the time from the context's manual clock, so 90 seconds later is exact
        // and does not depend on the real time.
        f.context.clock.advance(90);
        QCOMPARE(f.feature->now(), FeatureTestContext::origin().addSecs(90));
    }

    void viewsCannotWriteTheState()
    {
        ClockFlow f;
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "ClockState", "state.clockShowsSeconds = true");
        // The launch value is false, so an assignment of true that got through would show here.
        QVERIFY(!f.feature->state()->clockShowsSeconds());
    }
};

} // namespace ClockFeatureTest

QTEST_MAIN(ClockFeatureTest::tst_ClockFeature)
#include "tst_ClockFeature.moc"
