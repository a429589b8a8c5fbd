/*
 * Plays timed scripts against the banner feature on a fake clock and checks which banner is on
 * screen, when it goes and how many layout changes were asked for. The data rows hold the scripts;
 * the test feeds them step by step to a fresh fixture, which moves the clock, settles, then acts
 * or compares. The feature reads the fixture's adhan and clock-format flags through lambdas, so a
 * script can flip them midway. The other tests cover the identity of level banners and the text
 * and recognition of the prayer banner.
 */
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"

#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneModels/Prayer/PrayerTime.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemBannersFeatureTest {

namespace {

const PrayerTime asr{.name = u"Asr"_s, .value = u"15:42"_s, .scheduledAt = std::nullopt};

SystemEvent banner(const QString &title, std::optional<SystemLevelKind> level = std::nullopt)
{
    SystemEvent event;
    event.title = title;
    event.symbol = u"bell.fill"_s;
    event.levelKind = level;
    if (level)
        event.progress = 0.5;
    return event;
}

/// Plays a script of timed steps against the feature on the fake clock. A step is "<seconds>
/// <action>": an event ("volume", "brightness", "battery", "bluetooth", "now playing", "prayer"
/// from the prayer-banner helper, "fake prayer" titled like it), "adhan" (an adhan starts),
/// "clear now playing", or "?<title>" / "?-" to check the banner on screen.
struct BannerScript {
    // Declared ahead of the feature, which is built from it: members are destroyed in reverse
    // order, so the context outlives the feature.
    FeatureTestContext context;
    bool adhanPlaying = false;
    bool uses24Hour = true;
    SystemBannersFeature feature{context.context(), [this] { return adhanPlaying; }, [this] { return uses24Hour; }};
    double at = 0;
    // Showings and removals both count: a banner that appears and expires makes 2, while a level
    // step that updates the banner on screen adds none.
    int layoutCalls = 0;

    BannerScript()
    {
        QObject::connect(&context.requests, &FeatureRequests::layoutChangeRequested, [this] { ++layoutCalls; });
    }

    [[nodiscard]] const std::optional<SystemEvent> &shown() const { return feature.state()->systemEvent(); }

    void advanceTo(double seconds)
    {
        // Script times are absolute but the clock takes a difference: going from 0.8 to 2.3
        // advances 1.5. Times must not fall within a script; equal ones advance by 0.
        context.clock.advance(seconds - at);
        at = seconds;
        AsyncTestSupport::settle();
    }

    /// Empty when the step went as written, else what went wrong.
    QString run(const QString &step)
    {
        const qsizetype space = step.indexOf(u' ');
        advanceTo(step.left(space).toDouble());
        const QString action = step.mid(space + 1);
        if (action.startsWith(u'?')) {
            const QString expected = action.mid(1);
            const QString title = shown() ? shown()->title : u"-"_s;
            // Title and expectation go in through one arg call, so a percent sign in the title is
            // not taken for another placeholder.
            return title == expected ? QString() : u"at %1 s: %2 shown, %3 expected"_s.arg(at).arg(title, expected);
        }
        if (action == "volume"_L1)
            feature.showSystemEvent(banner(u"Volume"_s, SystemLevelKind::volume));
        else if (action == "brightness"_L1)
            feature.showSystemEvent(banner(u"Brightness"_s, SystemLevelKind::brightness));
        else if (action == "battery"_L1)
            feature.showSystemEvent(banner(u"Low Battery"_s));
        else if (action == "bluetooth"_L1)
            feature.showSystemEvent(banner(u"Connected"_s));
        else if (action == "now playing"_L1) {
            const SystemEvent event = banner(u"Song"_s);
            // The feature learns the id before the banner is shown. The clearing rows rely on it:
            // this banner is taken down, a Bluetooth one is left alone.
            feature.setNowPlayingEventID(event.id);
            feature.showSystemEvent(event);
        } else if (action == "prayer"_L1)
            feature.showSystemEvent(feature.makePrayerBanner(asr));
        else if (action == "fake prayer"_L1)
            feature.showSystemEvent(banner(u"Prayer time"_s));
        else if (action == "adhan"_L1)
            adhanPlaying = true;
        else if (action == "clear now playing"_L1)
            feature.clearNowPlayingBanner();
        else
            return u"unknown step "_s + step;
        return {};
    }
};

} // namespace

/// The notch's banners on their feature: one at a time, each gone after its lifetime unless a
/// newer one replaced it, level steps kept as one banner, and only the prayer's while an adhan plays.
class tst_SystemBannersFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sequences_data();
    void sequences();
    void levelStepsKeepOneIdentity();
    void prayerBannerReadsNameAndTime_data();
    void prayerBannerReadsNameAndTime();
};

void tst_SystemBannersFeature::sequences_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("layoutCalls");

    // The step at 0.8 restarts the lifetime, which ends at 0.8 + 1.6 = 2.4, between the two
    // checks. The 2 layout calls are the first showing and the removal.
    QTest::newRow("three volume steps within a second: one banner, gone 1.6 s after the last")
        << QStringList{u"0 volume"_s, u"0.4 volume"_s, u"0.8 volume"_s, u"2.3 ?Volume"_s, u"2.41 ?-"_s} << 2;
    // The end is 0.5 + 1.6 = 2.1. The check at 1.7 falls just after the volume banner's own 1.6 s,
    // and the second showing brings the calls to 3.
    QTest::newRow("brightness after volume: its own banner, 1.6 s from its arrival")
        << QStringList{u"0 volume"_s, u"0.5 brightness"_s, u"1.7 ?Brightness"_s, u"2.0 ?Brightness"_s, u"2.11 ?-"_s}
        << 3;
    QTest::newRow("low battery replaces volume and lasts 4 s")
        << QStringList{u"0 volume"_s, u"1 battery"_s, u"2 ?Low Battery"_s, u"4.9 ?Low Battery"_s, u"5.01 ?-"_s} << 3;
    // The first banner's 4 s end at 4, the second's at 3 + 4 = 7. The check at 4.5 would find an
    // empty screen if the first timer removed whatever is shown.
    QTest::newRow("a stale timer spares the newer banner")
        << QStringList{u"0 bluetooth"_s, u"3 battery"_s, u"4.5 ?Low Battery"_s, u"6.9 ?Low Battery"_s, u"7.01 ?-"_s}
        << 3;
    QTest::newRow("a level step after another banner replaces it")
        << QStringList{u"0 bluetooth"_s, u"1 volume"_s, u"2.5 ?Volume"_s, u"2.61 ?-"_s, u"4 ?-"_s} << 3;
    QTest::newRow("adhan: Bluetooth dropped, the prayer banner outlives its 4 s")
        << QStringList{u"0 adhan"_s, u"0 prayer"_s, u"1 bluetooth"_s, u"1 ?Prayer time"_s, u"30 ?Prayer time"_s}
        << 1;
    QTest::newRow("adhan: a banner titled like the prayer's but not made by it is dropped")
        << QStringList{u"0 bluetooth"_s, u"1 adhan"_s, u"1 fake prayer"_s, u"1 ?Connected"_s} << 1;
    // Shown at 0, this banner would normally be gone after 4 s; the check at 10 proves that the
    // adhan holds it.
    QTest::newRow("adhan starting under a banner keeps it up")
        << QStringList{u"0 bluetooth"_s, u"1 adhan"_s, u"10 ?Connected"_s} << 1;
    QTest::newRow("clearing now playing under a Bluetooth banner leaves it and its timer")
        << QStringList{u"0 now playing"_s, u"1 bluetooth"_s, u"1.5 clear now playing"_s, u"4.9 ?Connected"_s,
                       u"5.01 ?-"_s}
        << 3;
    QTest::newRow("clearing the now-playing banner on screen takes it down at once")
        << QStringList{u"0 now playing"_s, u"1 clear now playing"_s, u"1 ?-"_s, u"10 ?-"_s} << 2;
}

void tst_SystemBannersFeature::sequences()
{
    QFETCH(QStringList, script);
    QFETCH(int, layoutCalls);

    BannerScript banners;
    for (const QString &step : std::as_const(script)) {
        const QString failure = banners.run(step);
        // run() hands back a text because the QTest macros only return from the function they
        // stand in. Verified here, a failure ends the script at its first bad step.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    QCOMPARE(banners.layoutCalls, layoutCalls);
}

void tst_SystemBannersFeature::levelStepsKeepOneIdentity()
{
    BannerScript banners;
    QVERIFY(banners.run(u"0 volume"_s).isEmpty());
    // Copied by value, since shown() refers into the feature's state, which the next call changes.
    const QUuid first = banners.shown()->id;
    SystemEvent louder = banner(u"Volume"_s, SystemLevelKind::volume);
    louder.progress = 0.75;
    banners.feature.showSystemEvent(louder);
    QCOMPARE(banners.shown()->id, first);
    QCOMPARE(banners.shown()->progress, std::optional<double>(0.75));
}

void tst_SystemBannersFeature::prayerBannerReadsNameAndTime_data()
{
    QTest::addColumn<bool>("use24Hour");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("detail");

    QTest::newRow("24-hour") << true << u"15:42"_s << u"Asr · 15:42"_s;
    QTest::newRow("12-hour") << false << u"15:42"_s << u"Asr · 3:42 PM"_s;
    QTest::newRow("no time: the name alone") << true << QString() << u"Asr"_s;
}

void tst_SystemBannersFeature::prayerBannerReadsNameAndTime()
{
    QFETCH(bool, use24Hour);
    QFETCH(QString, value);
    QFETCH(QString, detail);

    BannerScript banners;
    banners.uses24Hour = use24Hour;
    const SystemEvent prayer = banners.feature.makePrayerBanner(PrayerTime{.name = u"Asr"_s, .value = value});
    QCOMPARE(prayer.title, u"Prayer time"_s);
    QCOMPARE(prayer.detail, detail);
    QCOMPARE(prayer.symbol, PrayerTime::symbol(u"Asr"_s));
    QVERIFY(!prayer.levelKind && !prayer.progress && !prayer.eyebrow && !prayer.action);
    QVERIFY(banners.feature.isPrayerBanner(prayer));
    // Only the latest one made is the prayer banner.
    const SystemEvent copy = prayer.replacingID(QUuid::createUuid());
    // The copy comes from the banner just recognised, so a matching title is not enough: with
    // another id it no longer counts.
    QVERIFY(!banners.feature.isPrayerBanner(copy));
}

} // namespace SystemBannersFeatureTest

QTEST_MAIN(SystemBannersFeatureTest::tst_SystemBannersFeature)
#include "tst_SystemBannersFeature.moc"
