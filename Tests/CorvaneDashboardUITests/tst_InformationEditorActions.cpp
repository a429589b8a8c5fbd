#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace InformationEditorActionsTest {

namespace {

/// A temporary XDG data tree with desktop entries, in force while the fixture lives.
struct DesktopEntryTree {
    QTemporaryDir root;
    QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");

    DesktopEntryTree()
    {
        qputenv("XDG_DATA_HOME", root.filePath(u"home"_s).toUtf8());
        qputenv("XDG_DATA_DIRS", root.filePath(u"system"_s).toUtf8());
        write(u"home/applications/org.example.Mail.desktop"_s, "[Desktop Entry]\nName=Mail\nExec=mail\n");
        write(u"system/applications/org.example.Mail.desktop"_s, "[Desktop Entry]\nName=Old Mail\nExec=mail\n");
        write(u"system/applications/vendor/editor.desktop"_s, "[Desktop Entry]\nName=Editor\nExec=edit %F\n");
        write(u"system/applications/nameless.desktop"_s, "[Desktop Entry]\nExec=x\n");
        write(u"system/applications/gone.desktop"_s, "[Desktop Entry]\nName=Gone\nHidden=true\n");
        write(u"elsewhere/stray.desktop"_s, "[Desktop Entry]\nName=Stray\nExec=stray\n");
        write(u"system/applications/notes.txt"_s, "[Desktop Entry]\nName=Notes\n");
    }
    ~DesktopEntryTree()
    {
        qputenv("XDG_DATA_HOME", savedHome);
        qputenv("XDG_DATA_DIRS", savedDirs);
    }

    void write(const QString &relative, const QByteArray &bytes) const
    {
        const QString path = root.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    [[nodiscard]] QString path(const QString &relative) const { return root.filePath(relative); }
};

QuickLaunchApp app(const QString &name, const QString &id)
{
    QuickLaunchApp made;
    made.name = name;
    made.bundleID = id;
    return made;
}

} // namespace

// The weather section's place and unit actions and the quick-launch shelf's picker, on a real
// model over fakes.
class tst_InformationEditorActions : public QObject
{
    Q_OBJECT

private slots:
    void unitsStoreWithoutAFetch()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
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
        AppModel &model = *test.model;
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
        AppModel &model = *test.model;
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

    void desktopEntryPicker_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::newRow("the user's own entry, by its Name=")
            << u"home/applications/org.example.Mail.desktop"_s << u"Mail"_s << u"org.example.Mail"_s;
        QTest::newRow("an entry in a vendor folder") << u"system/applications/vendor/editor.desktop"_s << u"Editor"_s
                                                    << u"vendor-editor"_s;
        QTest::newRow("an entry without a name goes by its identifier")
            << u"system/applications/nameless.desktop"_s << u"nameless"_s << u"nameless"_s;
        QTest::newRow("an entry masked by the user's own") << u"system/applications/org.example.Mail.desktop"_s
                                                           << QString() << QString();
        QTest::newRow("an entry the user deleted") << u"system/applications/gone.desktop"_s << QString() << QString();
        QTest::newRow("an entry outside the applications folders") << u"elsewhere/stray.desktop"_s << QString() << QString();
        QTest::newRow("a file that is no desktop entry") << u"system/applications/notes.txt"_s << QString() << QString();
    }

    void desktopEntryPicker()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(QString, id);
        DesktopEntryTree tree;
        ModelUnderTest test;
        AppModel &model = *test.model;
        model.setQuickLaunchApps({});
        test.settleAndForget();
        QList<FilePanel> asked;
        ImageConverterService::setPanelRunner([&](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            asked.append(panel);
            co_return QUrl::fromLocalFile(tree.path(entry));
        });

        model.chooseQuickLaunchApplication();

        QTRY_COMPARE(asked.size(), 1);
        ImageConverterService::setPanelRunner({});
        QCOMPARE(asked.first().mimeTypes, QStringList{u"application/x-desktop"_s});
        if (id.isEmpty()) {
            AsyncTestSupport::settle();
            QVERIFY(model.quickLaunchApps().isEmpty());
            return;
        }
        QTRY_COMPARE(model.quickLaunchApps(), QList<QuickLaunchApp>{app(name, id)});
        QVERIFY(model.defaults().data(u"quickLaunchApps"_s).value_or(QByteArray()).contains(id.toUtf8()));
        QVERIFY(model.quickLaunchInstalled(model.quickLaunchApps().constFirst()));
    }

    void pinningKeepsFourDistinctApplications()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        model.setQuickLaunchApps({});
        test.settleAndForget();

        for (const QString &id : {u"a"_s, u"b"_s, u"a"_s, u"c"_s, u"d"_s, u"e"_s})
            model.addQuickLaunch(app(id.toUpper(), id));

        QCOMPARE(model.quickLaunchApps(), (QList<QuickLaunchApp>{app(u"A"_s, u"a"_s), app(u"B"_s, u"b"_s),
                                                                 app(u"C"_s, u"c"_s), app(u"D"_s, u"d"_s)}));
        model.features()->quickLaunchEditor()->removeQuickLaunch(u"b"_s);
        model.addQuickLaunch(app(u"E"_s, u"e"_s));
        QCOMPARE(model.quickLaunchApps().constLast(), app(u"E"_s, u"e"_s));
        QCOMPARE(model.quickLaunchApps().size(), 4);
    }
};

} // namespace InformationEditorActionsTest

QTEST_MAIN(InformationEditorActionsTest::tst_InformationEditorActions)
#include "tst_InformationEditorActions.moc"
