#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "DhuhrSchedule.h"
#include "ModelUnderTest.h"

#include <QtCore/QTemporaryFile>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

// Dhuhr at 09:30 is the fake clock's origin (UTC, as the tests run).

namespace AdhanBannerTest {

/// The adhan's own banner, as the system loop raises it at the prayer's minute and the notch
/// shows it.
class tst_AdhanBanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void systemLoopShowsThePrayerBanner_data();
    void systemLoopShowsThePrayerBanner();
};

void tst_AdhanBanner::systemLoopShowsThePrayerBanner_data()
{
    QTest::addColumn<double>("secondsAfterDhuhr");
    QTest::addColumn<bool>("twentyFourHour");
    QTest::addColumn<QString>("detail");
    QTest::newRow("at the prayer time, 12-hour clock") << 0.0 << false << u"Dhuhr · 9:30 AM"_s;
    QTest::newRow("60 s after, 24-hour clock") << 60.0 << true << u"Dhuhr · 09:30"_s;
}

void tst_AdhanBanner::systemLoopShowsThePrayerBanner()
{
    QFETCH(double, secondsAfterDhuhr);
    QFETCH(bool, twentyFourHour);
    QFETCH(QString, detail);

    ModelUnderTest test;
    AbstractAppModel &model = *test.model;
    model.moduleCatalogue()->state()->setEnabledModules({ModuleID::prayer});
    model.prayer()->state()->setAdhanEnabled(true);
    model.prayer()->setPrayerUses24Hour(twentyFourHour);
    // Installed audio, which plays on (the models' tests sound nothing).
    QTemporaryFile audio;
    QVERIFY(audio.open());
    audio.write("RIFF");
    audio.close();
    model.prayer()->state()->setAdhanSoundURL(QUrl::fromLocalFile(audio.fileName()));
    test.settleAndForget();
    // After the start-up refreshes, which take down a schedule no cache holds.
    model.prayer()->state()->setPrayer(dhuhrAtHalfPastNine());
    test.factory->manualClock.advance(secondsAfterDhuhr);

    // The system loop's first pass runs the adhan check at the current time.
    model.start();
    AsyncTestSupport::settle();
    QVERIFY2(model.prayer()->state()->adhanActivePrayer(), "the adhan did not start");
    QVERIFY2(model.systemBanners()->state()->systemEvent(), "no banner on screen");
    QCOMPARE(model.systemBanners()->state()->systemEvent()->title, u"Prayer time"_s);
    QCOMPARE(model.systemBanners()->state()->systemEvent()->detail, detail);
    QCOMPARE(model.systemBanners()->state()->systemEvent()->symbol, u"sun.max.fill"_s);
    QCOMPARE(model.systemBanners()->state()->systemEvent()->levelKind, std::nullopt);
    const QUuid shown = model.systemBanners()->state()->systemEvent()->id;

    // While the adhan plays its banner stays past the ordinary 4 seconds, and other banners
    // are turned away.
    SystemEvent bluetooth;
    bluetooth.title = u"Studio Headphones"_s;
    bluetooth.detail = u"Connected"_s;
    model.systemBanners()->showSystemEvent(bluetooth);
    test.factory->manualClock.advance(10);
    AsyncTestSupport::settle();
    QVERIFY(model.systemBanners()->state()->systemEvent());
    QCOMPARE(model.systemBanners()->state()->systemEvent()->id, shown);
}

} // namespace AdhanBannerTest

QTEST_MAIN(AdhanBannerTest::tst_AdhanBanner)
#include "tst_AdhanBanner.moc"
