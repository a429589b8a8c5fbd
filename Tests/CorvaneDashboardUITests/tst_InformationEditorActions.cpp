#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/QuickLaunch/QuickLaunchFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "DesktopEntryTree.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace InformationEditorActionsTest {

// The weather section's place and unit actions and the quick-launch section's picker, on a real
// model over fakes.
class tst_InformationEditorActions : public QObject
{
    Q_OBJECT

private slots:
    void unitsStoreWithoutAFetch()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        WeatherFeature *weather = model.features()->weather();

        weather->changeWeatherUnits(false);
        QVERIFY(!model.defaults().contains(u"weatherUsesFahrenheit"_s));
        weather->changeWeatherUnits(true);

        QVERIFY(weather->state()->weatherUsesFahrenheit());
        QCOMPARE(model.defaults().value(u"weatherUsesFahrenheit"_s), QVariant(true));
        QCOMPARE(test.count(u"refreshWeather"_s), 0);
    }

    void savingThePlaceTrimsStoresAndFetches()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        WeatherFeature *weather = model.features()->weather();

        // Typed text stays a draft of the section until saved.
        QVERIFY(!model.defaults().contains(u"weatherCity"_s));
        weather->saveWeatherLocation(u"  Kuala Lumpur "_s, u" Malaysia\n"_s);

        QCOMPARE(weather->state()->weatherCity(), u"Kuala Lumpur"_s);
        QCOMPARE(weather->state()->weatherCountry(), u"Malaysia"_s);
        QCOMPARE(model.defaults().string(u"weatherCity"_s), std::optional<QString>(u"Kuala Lumpur"_s));
        QCOMPARE(model.defaults().string(u"weatherCountry"_s), std::optional<QString>(u"Malaysia"_s));
        QCOMPARE(test.count(u"refreshWeather"_s), 1);
    }

    void currentLocationSwitch_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("operations");
        QTest::newRow("on asks for the place") << false << true << QStringList{u"requestCurrentLocation"_s};
        QTest::newRow("off refreshes prayer times and weather")
            << true << false << QStringList{u"refreshPrayer"_s, u"refreshWeather"_s};
        QTest::newRow("on again does nothing") << true << true << QStringList();
    }

    void currentLocationSwitch()
    {
        QFETCH(bool, start);
        QFETCH(bool, on);
        QFETCH(QStringList, operations);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        model.location()->state()->setUseCurrentLocation(start);
        model.location()->state()->setLocationStatus(u"Location unavailable."_s);
        model.prayer()->state()->setPrayerUpdatedAt(QDateTime::currentDateTimeUtc());
        test.settleAndForget();

        model.features()->location()->switchCurrentLocation(on);

        QCOMPARE(model.location()->state()->useCurrentLocation(), on);
        for (const QString &operation : {u"requestCurrentLocation"_s, u"refreshPrayer"_s, u"refreshWeather"_s})
            QCOMPARE(test.count(operation) > 0, operations.contains(operation));
        if (operations.isEmpty()) {
            QVERIFY(!model.defaults().contains(u"useCurrentLocation"_s));
            QVERIFY(model.prayer()->state()->prayerUpdatedAt());
            return;
        }
        QCOMPARE(model.defaults().value(u"useCurrentLocation"_s), QVariant(on));
        QVERIFY(!model.prayer()->state()->prayerUpdatedAt());
        if (!on)
            QCOMPARE(model.location()->state()->locationStatus(), std::nullopt);
    }

    // The model hands the feature the desktop's file panel; the entries it takes or refuses
    // are the feature's tests.
    void aChosenEntryIsPinnedThroughTheDesktopPanel()
    {
        DesktopEntryTree tree({{u"home/applications/org.example.Mail.desktop"_s, "[Desktop Entry]\nName=Mail\nExec=mail\n"}});
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        QuickLaunchFeature *quickLaunch = model.features()->quickLaunch();
        QList<FilePanel> asked;
        ImageConverterService::setPanelRunner([&](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            asked.append(panel);
            co_return QUrl::fromLocalFile(tree.path(u"home/applications/org.example.Mail.desktop"_s));
        });

        quickLaunch->chooseQuickLaunchApplication();

        QTRY_COMPARE(asked.size(), 1);
        ImageConverterService::setPanelRunner({});
        QCOMPARE(asked.first().mimeTypes, QStringList{u"application/x-desktop"_s});
        const QList<QuickLaunchApp> pinned{{.name = u"Mail"_s, .bundleID = u"org.example.Mail"_s}};
        QTRY_COMPARE(quickLaunch->state()->quickLaunchApps(), pinned);
        QVERIFY(model.defaults().data(u"quickLaunchApps"_s).value_or(QByteArray()).contains("org.example.Mail"));
    }
};

} // namespace InformationEditorActionsTest

QTEST_MAIN(InformationEditorActionsTest::tst_InformationEditorActions)
#include "tst_InformationEditorActions.moc"
